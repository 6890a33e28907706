#pragma once
// Behaviour attached to a scene object. The world calls the lifecycle hooks:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, at the start of the frame after it was first enabled
//   Update     every frame while active and enabled (after Start)
//   LateUpdate every frame, after every Update of the frame
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when destroyed, if Awake ran
//   OnApplicationPause(paused) when the application is paused or resumed
// Within one phase, components run in the order they were created.
#include <cstdint>

#include "engine/core/Object.hpp"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  SceneObject& GetSceneObject() const { return *owner_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // True between Awake and destruction.
  bool IsAwake() const { return awoken_; }

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* owner_ = nullptr;
  std::uint64_t creationOrder_ = 0;
  std::uint32_t allSlot_ = 0;
  std::uint32_t updateSlot_ = 0;
  std::uint32_t lateSlot_ = 0;
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;  // OnEnable ran without a matching OnDisable yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;  // hooks finished, memory about to go
};

}  // namespace engine
