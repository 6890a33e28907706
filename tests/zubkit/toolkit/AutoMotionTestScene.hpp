#pragma once
// Helpers for the self-moving toolkit components' tests: objects built the way
// a scene builds them (fields set inside a template build, before Awake and
// OnEnable run) on the headless fixture, and small scripts that move their
// object each frame as other game code would.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/TweenManager.hpp"
#include "tests/support/TestWorld.hpp"

namespace toolkit_test {

// An object named `name` at local `position` under `parent`, filled by `build`.
inline engine::SceneObject* Build(testing_support::TestWorld& t, const std::string& name,
                                  const engine::Vector3& position,
                                  const std::function<void(engine::SceneObject&)>& build,
                                  engine::Transform* parent = nullptr) {
  engine::Template tmpl{name, [&](engine::SceneObject& o) {
                          o.GetTransform().SetLocalPosition(position);
                          if (build) build(o);
                        }};
  return t.world.Instantiate(tmpl, parent);
}

// The same with one component C, configured before any hook runs.
template <class C>
C* Spawn(testing_support::TestWorld& t, const engine::Vector3& position,
         const std::function<void(C&)>& configure = {}, engine::Transform* parent = nullptr) {
  C* component = nullptr;
  Build(
      t, "mover", position,
      [&](engine::SceneObject& o) {
        component = o.AddComponent<C>();
        if (configure) configure(*component);
      },
      parent);
  return component;
}

// Moves its object by `step` (local position) every frame.
class Pusher : public engine::Component {
 public:
  explicit Pusher(engine::Vector3 step) : step_(step) {}
  void Update() override {
    engine::Transform& tr = GetTransform();
    tr.SetLocalPosition(tr.LocalPosition() + step_);
  }

 private:
  engine::Vector3 step_;
};

// Runs `each` in its Update, every frame.
class Script : public engine::Component {
 public:
  explicit Script(std::function<void(engine::Transform&)> each) : each_(std::move(each)) {}
  void Update() override { each_(GetTransform()); }

 private:
  std::function<void(engine::Transform&)> each_;
};

inline bool IsFinite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline std::string Str(const engine::Vector3& v) {
  std::ostringstream os;
  os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return os.str();
}

// Every axis within `tolerance`; prints both vectors when not.
inline ::testing::AssertionResult Near(const engine::Vector3& actual,
                                       const engine::Vector3& expected, float tolerance = 1e-4f) {
  const engine::Vector3 d = glm::abs(actual - expected);
  if (IsFinite(actual) && d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Str(actual) << " is not " << Str(expected) << " (+-"
                                       << tolerance << ")";
}

// Same orientation within `degrees`.
inline ::testing::AssertionResult Near(const engine::Quaternion& actual,
                                       const engine::Quaternion& expected, float degrees) {
  const float angle = engine::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations " << Str(engine::ToEuler(actual)) << " and "
                                       << Str(engine::ToEuler(expected)) << " are " << angle
                                       << " degrees apart";
}

inline int ActiveTweens(testing_support::TestWorld& t) {
  return t.world.Service<engine::TweenManager>().ActiveCount();
}

}  // namespace toolkit_test
