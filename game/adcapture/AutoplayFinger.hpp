#pragma once
// A built-in player for demos, captures and soak runs: a finger that touches
// the field near a living block, follows blocks while it holds, moves on to the
// next one when its block breaks, and lifts now and then as a person would.
// It feeds the world's input like a touch screen does (press, moves, release),
// so everything downstream runs exactly as for a real finger. Its choices come
// from its own stream, seeded from engine::Random, so a seeded run replays.
//
// Given the upgrade buttons and the progression, it also shops between
// touches, as a player does: whenever the next press is affordable it taps the
// upgrade button, taps enhance while it can pay, and closes the panel. It
// never starts a touch on UI, so it taps buttons only when it means to.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Random.hpp"
#include "engine/math/Vector.hpp"
#include "game/field/BlockCont.hpp"
#include "game/ui/CustomButton.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"

namespace game {

class AutoplayFinger : public engine::Component {
 public:
  // Seconds one touch lasts, and the pause between touches.
  float holdMin = 2.5f;
  float holdMax = 7.0f;
  float restMin = 0.2f;
  float restMax = 0.7f;
  // Finger speed in screen heights per second, and the hand's tremor in pixels.
  float speed = 0.9f;
  float wobble = 14.0f;
  // Blocks behind this share of the screen's height (under the counter bar) are left alone.
  float topMargin = 0.12f;
  // Shopping: all four set, or the finger only mines.
  engine::Handle<UI_UpgradeProgress> progress;
  engine::Handle<CustomButton> button_open;
  engine::Handle<CustomButton> button_enhance;
  engine::Handle<CustomButton> button_close;
  float tapGap = 0.45f;  // seconds between shopping taps, a person's pace

  bool IsHolding() const { return holding_; }
  const engine::Vector2& Position() const { return position_; }
  // The block the finger is heading for, or null.
  BlockCont* Target() const { return target_.Get(); }

  void Awake() override;
  // After every update: the input fed here is the next frame's.
  void LateUpdate() override;
  // A finger that goes away lifts first, so the pointer is never left held.
  void OnDisable() override;

 private:
  // The screen point of a block's foot, if it is alive, shown and on screen.
  bool ScreenPointOf(const BlockCont& block, engine::Vector2& out) const;
  // One of the few living blocks nearest `from` (any living block when `from` is null).
  BlockCont* PickTarget(const engine::Vector2* from);
  void Press();
  void Hold(float dt);
  void Release();
  // Between touches: true while shopping takes the finger.
  bool Shop(float dt);
  // A press on the button's centre now, released on the next frame.
  void TapButton(const CustomButton& button);
  bool OverUi(engine::Vector2 point) const;

  engine::RandomStream random_;
  engine::Handle<BlockCont> target_;
  engine::Vector2 position_{0.0f};
  engine::Vector2 tremor_{0.0f};
  engine::Vector2 tremorGoal_{0.0f};
  float phaseLeft_ = 0.0f;  // rest or hold time left
  float retargetLeft_ = 0.0f;
  bool holding_ = false;
  bool tapDown_ = false;   // a shopping tap is pressed; released next frame
  float shopWait_ = 0.0f;  // until the next shopping tap
  engine::Vector2 tapAt_{0.0f};
};

}  // namespace game
