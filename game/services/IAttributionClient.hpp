#pragma once
// What the game asks of an install-attribution service: an instance for a key,
// and connecting that instance. Neither call blocks or reports a result.
#include <memory>
#include <string_view>

namespace game {

class IAttributionInstance {
 public:
  virtual ~IAttributionInstance() = default;
  virtual void Connect() = 0;
};

class IAttributionClient {
 public:
  virtual ~IAttributionClient() = default;
  // Never null: a client that cannot serve the key hands out an instance whose
  // Connect does nothing, so callers need no checks.
  virtual std::shared_ptr<IAttributionInstance> GetInstance(std::string_view key) = 0;
  // Main-thread housekeeping once a frame (reporting what a worker did); cheap.
  virtual void Poll() {}
};

}  // namespace game
