#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Local values are stored; world values (matrix, rotation, lossy scale) are
// cached. A change of local values or of the parent marks the transform and
// everything below it stale, stopping at a stale one (below a stale transform
// everything is stale already), and a stale transform recomputes from its
// parent's cache when next read. So a read costs nothing while nothing above
// moved, and moving a parent costs one visit per descendant, once per frame.
//
// Version() changes whenever the world values may have changed; readers that
// keep derived data (physics shapes, say) compare it to skip the unmoved.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class SceneObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return *owner_; }

  // Local values, relative to the parent.
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
  }
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& r) {
    localRotation_ = glm::normalize(r);
    Changed();
  }
  Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = Euler(degrees);
    Changed();
  }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Changed();
  }

  // World values.
  Vector3 Position() const { return Vector3(LocalToWorldMatrix()[3]); }
  void SetPosition(const Vector3& p);
  const Quaternion& Rotation() const {
    Refresh();
    return worldRotation_;
  }
  void SetRotation(const Quaternion& r);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  // Product of the scales up the hierarchy (exact without skew).
  const Vector3& LossyScale() const {
    Refresh();
    return lossyScale_;
  }

  Vector3 Forward() const { return Rotation() * vec3::forward; }
  Vector3 Right() const { return Rotation() * vec3::right; }
  Vector3 Up() const { return Rotation() * vec3::up; }

  Matrix4x4 LocalMatrix() const;
  const Matrix4x4& LocalToWorldMatrix() const {
    Refresh();
    return world_;
  }
  // Changes whenever the world values may have; equal values mean unmoved.
  std::uint32_t Version() const {
    Refresh();
    return version_;
  }
  // Kept beside the world matrix and dropped with it: tweens and UI raycasts
  // ask a parent for it many times a frame while the parent stays put.
  const Matrix4x4& WorldToLocalMatrix() const {
    Refresh();
    if (!inverseValid_) {
      worldInverse_ = glm::inverse(world_);
      inverseValid_ = true;
    }
    return worldInverse_;
  }
  Vector3 TransformPoint(const Vector3& p) const { return MultiplyPoint(LocalToWorldMatrix(), p); }
  Vector3 InverseTransformPoint(const Vector3& p) const {
    return MultiplyPoint(WorldToLocalMatrix(), p);
  }
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = vec3::up) {
    LookAt(target.Position(), worldUp);
  }

  // Hierarchy. With worldPositionStays the world pose is kept across the change.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform& other) const;
  // On a root: the world's hierarchy version when something in this tree last
  // changed parents, order or (for the UI) what takes raycasts. Caches of tree
  // walks below one root compare it, so a change in another tree leaves them be.
  std::uint64_t TreeStamp() const { return treeStamp_; }

 private:
  friend class World;
  void DetachFromParent();
  // Marks this transform and its descendants stale.
  void Changed();
  void Refresh() const {
    if (stale_) Recompute();
  }
  void Recompute() const;

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  // Read by every walk that asks whether something moved: kept beside the
  // parent pointer, ahead of the matrices.
  mutable bool stale_ = true;  // the world cache below needs recomputing
  mutable bool inverseValid_ = false;
  std::uint32_t version_ = 0;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};

  // The world cache; valid while !stale_.
  mutable Matrix4x4 world_{1.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vector3 lossyScale_{1.0f};
  std::uint64_t treeStamp_ = 0;
  // The world matrix's inverse, made on first ask and valid while inverseValid_;
  // last, since only a few transforms (parents of moving ones) are asked for it.
  mutable Matrix4x4 worldInverse_{1.0f};
};

}  // namespace engine
