#pragma once
// A camera: looks along its transform's +Z (left-handed world, Y up) and maps
// world points to screen pixels (origin bottom-left, y up) and back. The screen
// is the world's ScreenSize(). Every query reads the transform afresh, so a
// camera shaken or moved by a tween needs nothing special.
//
// The renderer takes ViewMatrix() and ProjectionMatrix(): a left-handed view
// and an OpenGL clip space with depth -1..1.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Layers.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Camera : public Component {
 public:
  // The first enabled camera on an active object, in the order cameras woke;
  // null when there is none.
  static Camera* Main();
  // Every enabled camera on an active object, in the same order.
  static std::vector<Camera*> AllCameras();
  // The same into a caller's list, which keeps its capacity (per-frame use).
  static void CollectCameras(std::vector<Camera*>& out);

  void Awake() override;
  void OnDestroy() override;

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Half the view height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  LayerMask CullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
  // Cameras draw in ascending depth.
  float Depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  // x, y in pixels; z = distance in front of the camera along its forward.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // x, y in pixels; z = distance in front of the camera along its forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // A ray from the near plane through the pixel (x, y).
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }
  // Viewport space: (0,0) bottom-left to (1,1) top-right, z as above.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

 private:
  // Half extents of the view at distance 1 (perspective) or of the view box (orthographic).
  Vector2 HalfExtentsPerUnit() const;

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  LayerMask cullingMask_ = kAllLayers;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  float depth_ = 0.0f;
};

}  // namespace engine
