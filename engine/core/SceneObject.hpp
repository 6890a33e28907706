#pragma once
// A node of the scene: name, active flag, layer, transform and components.
// Created and owned by a World; refer to one from elsewhere with a Handle.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentCast.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class World;

class SceneObject final : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Sets the layer on this object and everything below it.
  void SetLayerRecursively(int layer);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return *world_; }

  // Adds a component. Outside a scene or template build its Awake and OnEnable
  // run before this returns (if the object is active).
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool late = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    Attach(std::move(owned), update, late);
    return raw;
  }

  // First component that is a T (a class or an interface).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children()) {
      if (T* t = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t != nullptr; t = t->Parent()) {
      if (T* c = t->GetSceneObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  bool KeepOnLoad() const { return keepOnLoad_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.Children()) {
      child->GetSceneObject().CollectInChildren(out, includeInactive);
    }
  }

  World* world_;
  // The flags go ahead of the transform's matrices, in the object's first lines,
  // which walks over many objects (is it active?) touch anyway.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepOnLoad_ = false;
  bool beingDestroyed_ = false;
  std::uint32_t storeSlot_ = 0;
  std::string name_;
  Transform transform_;
  // After the transform: components go first when the object is torn down.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
