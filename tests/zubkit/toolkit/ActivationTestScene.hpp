#pragma once
// Shared by the activation helper tests: objects built the way a scene builds
// them (components added and fields set inside a template build, so they are in
// place before Awake and OnEnable run), a component that logs its object being
// switched on and off, a pair of animators for the state hooks, and the check
// that a broken data asset is an error naming its file and JSON path.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/anim/StateBehaviour.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TestWorld.hpp"

namespace activation_test {

inline engine::SceneObject* Build(engine::World& world, std::string name,
                                  const std::function<void(engine::SceneObject&)>& configure = {},
                                  engine::Transform* parent = nullptr) {
  const engine::Template tmpl{std::move(name), configure};
  return world.Instantiate(tmpl, parent);
}

// Logs "on:<object>" and "off:<object>" as its object is shown and hidden.
class ActiveLog : public engine::Component {
 public:
  explicit ActiveLog(std::vector<std::string>& log) : log_(log) {}
  void OnEnable() override { log_.push_back("on:" + GetSceneObject().Name()); }
  void OnDisable() override { log_.push_back("off:" + GetSceneObject().Name()); }

 private:
  std::vector<std::string>& log_;
};

// Two animators sharing one hook on their "Out" state, as copies of a state
// list share hooks; "Idle" has none.
struct HookScene {
  explicit HookScene(const std::shared_ptr<engine::StateBehaviour>& hook) {
    for (engine::ClipAnimator*& a : animators) {
      Build(t.world, "animated", [&](engine::SceneObject& o) {
        a = o.AddComponent<engine::ClipAnimator>();
        a->AddState("Idle", nullptr);
        a->AddState("Out", nullptr);
        a->AddBehaviour("Out", hook);
      });
    }
  }
  testing_support::TestWorld t;
  engine::ClipAnimator* animators[2] = {};
};

// Loads `json` as a T named `file`; expects an AssetError that names the file and `where`.
template <class T>
void ExpectAssetError(const char* json, const std::string& file, const std::string& where) {
  SCOPED_TRACE(file);
  try {
    engine::Assets::LoadText<T>(json, file);
    ADD_FAILURE() << "expected an AssetError";
  } catch (const engine::AssetError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr(file));
    EXPECT_THAT(e.what(), ::testing::HasSubstr(where));
  }
}

}  // namespace activation_test
