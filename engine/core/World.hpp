#pragma once
// The world: every scene object, the frame loop and the per-frame state (time,
// input, randomness, screen). One world is current at a time; the static
// accessors (Time, Input, Random, Scenes, ...) read the current one.
//
// One frame, Step(dt):
//   1. input for the frame; time advances
//   2. Start of components first enabled since the last frame
//   3. Update of every component, then the Update point (async, normal tweens)
//   4. LateUpdate of every component, then the LateUpdate point (late tweens),
//      then the PostLateUpdate point
//   5. deferred destroys, then a requested scene load
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Rect.hpp"

namespace engine {

// Base of the engine services a world owns (tween manager, async scheduler,
// physics scene, ...). Created on first use, destroyed with the world after
// every object is gone.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

struct ScreenInsets {
  float top = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

  // --- Objects ---------------------------------------------------------------
  // With a parent, the object is made in the parent's world (this one or another).
  SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
  SceneObject* Instantiate(const Template& tmpl, const Vector3& position,
                           const Quaternion& rotation, Transform* parent = nullptr);
  // Deferred to the end of the frame; the object keeps running until then.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // Destroys right away: for tools and tests, never from inside the object's own hooks.
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);
  // Keeps the object's root across scene loads.
  void DontDestroyOnLoad(SceneObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : all_) {
      if (!Findable(c, includeInactive)) continue;
      if (T* t = ComponentCast<T>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : all_) {
      if (!Findable(c, includeInactive)) continue;
      if (T* t = ComponentCast<T>(c)) out.push_back(t);
    }
    return out;
  }
  SceneObject* Find(std::string_view name) const;

  const std::vector<Transform*>& RootTransforms() const { return roots_; }
  std::vector<Transform*>& MutableRootTransforms() { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  // --- Frame -----------------------------------------------------------------
  void Step(float dt);
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return paused_; }

  TimeState& GetTime() { return time_; }
  InputState& GetInput() { return input_; }
  RandomStream& GetRandom() { return random_; }
  SceneManager& GetScenes() { return scenes_; }
  FrameLoop& GetFrameLoop() { return loop_; }
  Vector2Int ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vector2Int size) { screenSize_ = size; }
  // Pixels along each edge that a notch, a status bar or a home indicator
  // covers; layout keeps touch targets and text out of them.
  const ScreenInsets& SafeAreaInsets() const { return safeInsets_; }
  void SetSafeAreaInsets(const ScreenInsets& insets) { safeInsets_ = insets; }
  // The screen minus its insets, in pixels (origin bottom-left).
  Rect SafeArea() const;
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // The service of type S, created on first use. Both it and FindService look
  // it up by a small number per service type: hashing the type's name costs
  // more than the tween, coroutine or UI query that usually asks.
  template <class S>
  S& Service() {
    const std::size_t slot = ServiceSlot<S>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot] != nullptr) {
      return static_cast<S&>(*serviceSlots_[slot]);
    }
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = &ref;
    ownedServices_.push_back(std::move(owned));
    return ref;
  }
  template <class S>
  S* FindService() const {
    const std::size_t slot = ServiceSlot<S>();
    return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
  }

  // --- Called by SceneObject, Component, Transform and SceneManager -----------
  void OnComponentAdded(Component& c);
  void OnComponentEnabledChanged(Component& c);
  void RefreshActiveInHierarchy(SceneObject& object);
  void OnParentChanged(SceneObject& object);
  // Counts changes of parents and sibling order anywhere in the world, for
  // caches of tree walks (a canvas's raycast targets). A change at `at` also
  // stamps the root of at's tree (Transform::TreeStamp).
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  void HierarchyChanged(Transform& at) { at.Root().treeStamp_ = ++hierarchyVersion_; }
  void DestroyAllNotKept();
  void BuildScene(const SceneBuilder& builder);

 private:
  // The world a new child of `parent` belongs to: the parent's, or this one for a root.
  World* HomeOf(Transform* parent);
  static bool Findable(const Component* c, bool includeInactive) {
    return c != nullptr && !c->destroyed_ && (includeInactive || c->owner_->ActiveInHierarchy());
  }
  bool HooksSuspended() const { return suspendDepth_ > 0; }
  void Activate(Component& c);
  void Deactivate(Component& c);
  void ApplyHierarchyActive(SceneObject& object, bool parentActive);
  void CatchUpTree(SceneObject& object);
  void NotifyDisableTree(SceneObject& object);
  void NotifyDestroyTree(SceneObject& object);
  void MarkBeingDestroyed(SceneObject& object);
  void FreeTree(SceneObject& object);
  void RemoveFromLists(Component& c);
  void RunStarts();
  void ProcessDestroys();
  void CompactLists();

  TimeState time_;
  InputState input_;
  RandomStream random_;
  SceneManager scenes_;
  FrameLoop loop_;
  Vector2Int screenSize_{1080, 1920};
  ScreenInsets safeInsets_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Transform*> roots_;
  // Components in creation order; destroyed entries are nulled and compacted later.
  std::vector<Component*> all_;
  std::vector<Component*> updates_;
  std::vector<Component*> lates_;
  std::vector<Component*> startQueue_;
  std::size_t listHoles_ = 0;  // nulls left in all_ (and so in updates_ and lates_) by removals
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::uint64_t nextCreationOrder_ = 1;
  int suspendDepth_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;

  template <class S>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = nextServiceSlot_.fetch_add(1);
    return slot;
  }
  static inline std::atomic<std::size_t> nextServiceSlot_{0};

  std::vector<WorldService*> serviceSlots_;  // by ServiceSlot<S>(), null where not made
  std::vector<std::unique_ptr<WorldService>> ownedServices_;  // in creation order
};

// Free functions on the current world, for game code.
inline SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr) {
  return World::Current().Instantiate(tmpl, parent);
}
inline SceneObject* Instantiate(const Template& tmpl, const Vector3& position,
                                const Quaternion& rotation, Transform* parent = nullptr) {
  return World::Current().Instantiate(tmpl, position, rotation, parent);
}
inline void Destroy(SceneObject* object) { World::Current().Destroy(object); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DontDestroyOnLoad(SceneObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

// The screen the world is shown on, in pixels.
namespace Screen {
inline int Width() { return World::Current().ScreenSize().x; }
inline int Height() { return World::Current().ScreenSize().y; }
inline Rect SafeArea() { return World::Current().SafeArea(); }
}  // namespace Screen

}  // namespace engine
