/*
 * Hands out a new instance for whatever key is asked, one whose Connect writes a debug line and
 * sends nothing.
 */
#include "game/services/OffAttributionClient.hpp"

#include "engine/core/Log.hpp"

namespace game {
namespace {

class OffInstance final : public IAttributionInstance {
 public:
  void Connect() override { engine::Log::Debug("attribution off: connect not sent"); }
};

}  // namespace

std::shared_ptr<IAttributionInstance> OffAttributionClient::GetInstance(std::string_view /*key*/) {
  return std::make_shared<OffInstance>();
}

}  // namespace game
