#pragma once
// Flies its object in from a start point to where it was placed, with one
// position tween, whenever the object is enabled (or once, on creation).
//
// The home (where it was placed) is saved at the first enable and restored on
// every later one, so an object disabled in mid-flight comes home to the same
// place each time; disabling completes the flight, so a disabled object always
// sits at home. The tween targets the scene object and dies with it.
//
// A start point that cannot be had (PositionMode 0 with no StartTransform) or a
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

class AutoMove_ComeHere : public engine::Component {
 public:
  // Run on every enable; when false, run once on creation.
  bool OnEachEnable = true;
  // On every enable, first put the object back at its saved home.
  bool ResetOnEachEnable = true;
  // Seconds before the flight starts; only used when greater than 0.
  float DelaySec = 0.0f;
  AutoMoves::Position PositionMode = AutoMoves::Position::Transformの数値を使う;
  // Whose transform gives the start point when PositionMode is 0.
  engine::Handle<engine::SceneObject> StartTransform;
  // The start point when PositionMode is 1.
  engine::Vector3 StartPosition{0.0f};
  // Seconds; units per second when SetSpeedBased.
  float Duration = 0.3f;
  // Empty: the tween library's default ease.
  std::optional<engine::Ease> Ease;
  // 1: the start point is an offset from the current position.
  AutoMoves::Relative RelativeMode = AutoMoves::Relative::この数値で上書きする;
  // Local (parent) space instead of world space, for every point read or written.
  bool IsLocal = true;
  bool SetSpeedBased = false;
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

  bool warnedNoStart_ = false;
  bool warnedNoSpeed_ = false;
};

}  // namespace Zubkit
