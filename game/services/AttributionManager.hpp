#pragma once
// Connects the install-attribution client on the scene's first frame and again
// each time the application comes back from the background; going to the
// background does nothing.
//
// The keys are content, not code: the scene fills SDK_KEY and SDK_KEY_iOS from
// the service settings (ServiceSettings), which come from the environment or a
// settings file outside the repository. A key is a credential: it goes to the
// client and nowhere else, never to the log or the trace.
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/services/IAttributionClient.hpp"

namespace game {

class AttributionManager : public engine::Component {
 public:
  std::string SDK_KEY;
  std::string SDK_KEY_iOS;  // kept with the scene; nothing reads it
  std::string select_SDK_KEY;
  // The instance of the last connect; none before the first.
  std::shared_ptr<IAttributionInstance> instance;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void AttributionConnect();

 private:
  friend struct AttributionManagerAccess;
  // For a platform callback: 3 connects the last instance again, any other
  // value does nothing (as does 3 before any connect).
  void connectIOS(int i);
};

}  // namespace game
