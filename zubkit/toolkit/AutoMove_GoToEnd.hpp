#pragma once
// Sends its object from where it is to an end point, with one position tween,
// whenever the object is enabled (or once, on creation); it can loop.
//
// With ResetOnEachEnable the object first goes back to the home saved at its
// first enable, so every enable replays the same trip. Disabling completes a
// finite trip (the object is left at the end) and kills an endless one, which
// could never complete and would otherwise run on unseen and pile up under the
// next enable's tween. The tween targets the scene object and dies with it.
//
// An end point that cannot be had (PositionMode 0 with no EndTransform) or a
// speed-based move at no speed logs one warning per component and moves nothing.
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "zubkit/toolkit/AutoMoves.hpp"

namespace Zubkit {

class AutoMove_GoToEnd : public engine::Component {
 public:
  // Run on every enable; when false, run once on creation.
  bool OnEachEnable = true;
  // On every enable, first put the object back at its saved home.
  bool ResetOnEachEnable = true;
  // Seconds before the trip starts; only used when greater than 0.
  float DelaySec = 0.0f;
  AutoMoves::Position PositionMode = AutoMoves::Position::Transformの数値を使う;
  // Whose transform gives the end point when PositionMode is 0.
  engine::Handle<engine::SceneObject> EndTransform;
  // The end point when PositionMode is 1.
  engine::Vector3 EndPosition{0.0f};
  // Seconds (of one loop); units per second when SetSpeedBased.
  float Duration = 0.3f;
  // Empty: the tween library's default ease.
  std::optional<engine::Ease> Ease;
  // 1: the end point is an offset from where the trip starts.
  AutoMoves::Relative RelativeMode = AutoMoves::Relative::この数値で上書きする;
  // Local (parent) space instead of world space, for every point read or written.
  bool IsLocal = true;
  bool SetSpeedBased = false;
  // How many times the trip plays, each from the start (0 and 1: once; -1: forever).
  int LoopNum = 0;
  engine::UpdateType UpdateType = engine::UpdateType::Normal;
  // Ignore the time scale.
  bool IsIndependentUpdate = false;
  // The last tween started.
  engine::Tween t;
  // Home, saved at the first enable.
  std::optional<engine::Vector3> SavePosition;

  bool SetRelative() const { return RelativeMode == AutoMoves::Relative::この数値を加算する; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartMove();

  bool warnedNoEnd_ = false;
  bool warnedNoSpeed_ = false;
};

}  // namespace Zubkit
