/*
 * Insets a stretched rectangle at both ends by half the screen height beyond 16:9 of its width.
 * SetLimit works from the screen size at the moment of the call, so a later resize needs another
 * call. ClearLimit zeroes the offsets rather than restoring earlier ones.
 */
#include "zubkit/toolkit/ZubCanvasLimitter.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Zubkit {

bool ZubCanvasLimitter::writeLog = false;

namespace {

// A cap of 0 is a real cap and removes the inset.
float Capped(float inset, float cap) { return cap >= 0.0f && inset > cap ? cap : inset; }

}  // namespace

void ZubCanvasLimitter::SetLimit() {
  engine::RectTransform* rect = GetSceneObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    engine::Log::Warning("ZubCanvasLimitter on '", GetSceneObject().Name(),
                         "': no RectTransform to inset");
    return;
  }
  const engine::Vector2Int screen = GetWorld().ScreenSize();
  const float width = static_cast<float>(screen.x);
  const float height = static_cast<float>(screen.y);
  // On 1080x2400 the band is 1920 tall, leaving 240 pixels per end; a screen no taller than the
  // band is clamped to 0.
  const float excessPixels = std::max((height - width / 9.0f * 16.0f) * 0.5f, 0.0f);
  // Offsets are in canvas units: a 540-pixel-wide window shows each unit as half a pixel.
  const engine::Canvas* canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  // On 540x1200 at scale 0.5, 120 pixels become 240 units.
  const float excess = excessPixels / scale;
  // Caps are in the same units as the offsets they bound.
  float lower = excess;
  float upper = excess;
  if (limitMax) {
    lower = Capped(excess, limitMax->top);
    upper = Capped(excess, limitMax->bottom);
  }
  rect->SetOffsetMin({0.0f, lower});
  rect->SetOffsetMax({0.0f, -upper});
}

void ZubCanvasLimitter::ClearLimit() {
  engine::Log::Info("CanvasLimitter.ClearLimit");
  if (engine::RectTransform* rect = GetSceneObject().GetComponent<engine::RectTransform>()) {
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

}  // namespace Zubkit
