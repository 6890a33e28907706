#include "engine/core/SceneObject.hpp"

#include "engine/core/World.hpp"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActiveInHierarchy(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* child : transform_.Children()) child->GetSceneObject().SetLayerRecursively(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate) {
  Component* c = component.get();
  c->owner_ = this;
  c->hasUpdate_ = hasUpdate;
  c->hasLateUpdate_ = hasLateUpdate;
  components_.push_back(std::move(component));
  world_->OnComponentAdded(*c);
}

}  // namespace engine
