/*
 * Runs the small per-frame behaviours of a demo scene: placing UI at a 3D object's screen point,
 * fitting the camera's view to the screen, hiding a card after its exit trip, and printing a
 * countdown. Each component reads its targets through handles or lookups every time and does
 * without those that are gone. The two camera-dependent ones work in LateUpdate, after the frame's
 * updates have moved things.
 */
#include "zubkit/scenes/ToolkitGalleryParts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Camera.hpp"

namespace Zubkit::gallery {

void FollowScreenPoint::LateUpdate() {
  const engine::SceneObject* followed = target.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (followed == nullptr || camera == nullptr) return;
  const engine::Vector3 p =
      camera->WorldToScreenPoint(followed->GetTransform().Position() + worldOffset);
  // UI positions are screen pixels.
  GetTransform().SetPosition({p.x, p.y, 0.0f});
}

void FitWidthCamera::LateUpdate() {
  engine::Camera* camera = GetSceneObject().GetComponent<engine::Camera>();
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  if (camera == nullptr || w <= 0.0f || h <= 0.0f) return;
  constexpr float kPortrait = 9.0f / 16.0f;
  const float aspect = w / h;
  float fov = fieldOfView;
  if (aspect < kPortrait) {
    // Keeps the half-width seen at 9:16. With 60 degrees on a 9:20 screen: tan 30 * 0.5625 =
    // 0.325, divided by 0.45 = 0.722, which gives about 71.6 degrees.
    const float halfWidth = std::tan(engine::Mathf::Deg2Rad * fieldOfView * 0.5f) * kPortrait;
    fov = 2.0f * std::atan(halfWidth / aspect) * engine::Mathf::Rad2Deg;
  }
  camera->SetFieldOfView(fov);
}

void MoverToggle::Toggle() {
  engine::SceneObject* shown = card.Get();
  AutoMove_GoToEnd* trip = leave.Get();
  // Clicks during the exit trip are dropped, so it cannot be restarted or reversed midway.
  if (shown == nullptr || trip == nullptr || leaving_) return;
  if (!shown->ActiveSelf()) {
    shown->SetActive(true);
    if (engine::Label* l = caption.Get()) l->SetText("Send off");
  } else {
    trip->SetEnabled(true);
    leaving_ = true;
    if (engine::Label* l = caption.Get()) l->SetText("Bring in");
  }
}

void MoverToggle::Update() {
  if (!leaving_) return;
  AutoMove_GoToEnd* trip = leave.Get();
  if (trip != nullptr && trip->t.IsActive()) return;
  leaving_ = false;
  if (engine::SceneObject* shown = card.Get()) shown->SetActive(false);
  // Switched off again so that the next send-off enables it afresh.
  if (trip != nullptr) trip->SetEnabled(false);
}

void CountdownLabel::Update() {
  elapsed_ += engine::Time::DeltaTime();
  if (engine::Label* l = label.Get()) {
    char text[48];
    std::snprintf(text, sizeof text, "Gone in %.1f s", std::max(seconds - elapsed_, 0.0f));
    l->SetText(text);
  }
}

}  // namespace Zubkit::gallery
