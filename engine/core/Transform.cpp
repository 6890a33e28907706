#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 m = LocalMatrix();
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
  Quaternion r = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) r = p->localRotation_ * r;
  return r;
}

void Transform::SetRotation(const Quaternion& r) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - Position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& list =
      parent_ ? parent_->children_ : owner_->GetWorld().RootTransforms();
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& list =
      parent_ ? parent_->children_ : owner_->GetWorld().MutableRootTransforms();
  const auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  const int clamped = (index < 0 || index > static_cast<int>(list.size()))
                          ? static_cast<int>(list.size())
                          : index;
  list.insert(list.begin() + clamped, this);
}

void Transform::DetachFromParent() {
  std::vector<Transform*>& list =
      parent_ ? parent_->children_ : owner_->GetWorld().MutableRootTransforms();
  std::erase(list, this);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  const Vector3 pos = Position();
  const Quaternion rot = Rotation();
  const Vector3 scale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  } else {
    owner_->GetWorld().MutableRootTransforms().push_back(this);
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3{1.0f};
    localScale_ = Vector3{ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                          ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  owner_->GetWorld().OnParentChanged(*owner_);
}

}  // namespace engine
