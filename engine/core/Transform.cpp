#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

Matrix4x4 Transform::LocalMatrix() const {
  // T * R * S written out: the rotation's columns scaled, the position as the last column.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  Matrix4x4 m;
  m[0] = Vector4(r[0] * localScale_.x, 0.0f);
  m[1] = Vector4(r[1] * localScale_.y, 0.0f);
  m[2] = Vector4(r[2] * localScale_.z, 0.0f);
  m[3] = Vector4(localPosition_, 1.0f);
  return m;
}

void Transform::Changed() {
  ++version_;
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->Changed();
}

void Transform::Recompute() const {
  if (parent_ != nullptr) {
    parent_->Refresh();
    world_ = parent_->world_ * LocalMatrix();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    lossyScale_ = parent_->lossyScale_ * localScale_;
  } else {
    world_ = LocalMatrix();
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  stale_ = false;
  inverseValid_ = false;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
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
  const int clamped =
      (index < 0 || index > static_cast<int>(list.size())) ? static_cast<int>(list.size()) : index;
  list.insert(list.begin() + clamped, this);
  owner_->GetWorld().HierarchyChanged(*this);
}

void Transform::DetachFromParent() {
  std::vector<Transform*>& list =
      parent_ ? parent_->children_ : owner_->GetWorld().MutableRootTransforms();
  std::erase(list, this);
  // The tree it leaves changed, and it is a tree of its own now.
  if (parent_ != nullptr) owner_->GetWorld().HierarchyChanged(*parent_);
  parent_ = nullptr;
  Changed();
  owner_->GetWorld().HierarchyChanged(*this);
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
  Changed();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3{1.0f};
    SetLocalScale(Vector3{ps.x != 0 ? scale.x / ps.x : scale.x,
                          ps.y != 0 ? scale.y / ps.y : scale.y,
                          ps.z != 0 ? scale.z / ps.z : scale.z});
  }
  owner_->GetWorld().OnParentChanged(*owner_);
}

}  // namespace engine
