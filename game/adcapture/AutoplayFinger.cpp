#include "game/adcapture/AutoplayFinger.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/field/BlockManager.hpp"

namespace game {
namespace {

// Seconds between the hand's small drifts, and how many near blocks the
// finger chooses between (a person does not always take the very nearest).
constexpr float kTremorPeriod = 0.35f;
constexpr std::size_t kNearChoices = 3;

}  // namespace

void AutoplayFinger::Awake() {
  random_.Seed(engine::Random::Stream().NextU32());
  // A first look at the field before touching it.
  phaseLeft_ = random_.Range(restMin, restMax);
}

bool AutoplayFinger::ScreenPointOf(const BlockCont& block, engine::Vector2& out) const {
  if (!block.isAlive() || !block.GetSceneObject().ActiveInHierarchy()) return false;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  const engine::Vector3 p = camera->WorldToScreenPoint(block.GetTransform().Position());
  const auto w = static_cast<float>(camera->PixelWidth());
  const auto h = static_cast<float>(camera->PixelHeight());
  if (p.z <= 0.0f || p.x < w * 0.04f || p.x > w * 0.96f || p.y < h * 0.03f ||
      p.y > h * (1.0f - topMargin)) {
    return false;
  }
  out = {p.x, p.y};
  return !OverUi(out);
}

bool AutoplayFinger::OverUi(engine::Vector2 point) const {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (events == nullptr) return false;
  // Only whether the UI comes first under the point matters, not what lies below it.
  return events->IsPointOverGraphic(point);
}

void AutoplayFinger::TapButton(const CustomButton& button) {
  const engine::RectTransform* rect = button.GetSceneObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Rect r = rect->WorldRect();
  tapAt_ = {r.center().x, r.center().y};
  GetWorld().GetInput().PointerPressed(tapAt_);
  tapDown_ = true;
  shopWait_ = tapGap;
}

bool AutoplayFinger::Shop(float dt) {
  UI_UpgradeProgress* rules = progress.Get();
  CustomButton* open = button_open.Get();
  CustomButton* enhance = button_enhance.Get();
  CustomButton* close = button_close.Get();
  if (rules == nullptr || open == nullptr || enhance == nullptr || close == nullptr) return false;
  if (tapDown_) {
    tapDown_ = false;
    GetWorld().GetInput().PointerReleased(tapAt_);
    return true;
  }
  const bool panelOpen = close->GetSceneObject().ActiveInHierarchy();
  if (!panelOpen && !rules->CanAfford()) return false;
  shopWait_ -= dt;
  if (shopWait_ > 0.0f) return true;
  if (!panelOpen) {
    TapButton(*open);
  } else if (rules->CanAfford()) {
    // After an upgrade the button comes back a moment later: wait for it.
    if (enhance->GetSceneObject().ActiveInHierarchy() && enhance->Interactable()) {
      TapButton(*enhance);
    } else {
      shopWait_ = 0.1f;
    }
  } else {
    TapButton(*close);
  }
  return true;
}

BlockCont* AutoplayFinger::PickTarget(const engine::Vector2* from) {
  const BlockManager* field = BlockManager::Inst();
  if (field == nullptr) return nullptr;
  struct Near {
    BlockCont* block = nullptr;
    float distance = std::numeric_limits<float>::max();
  };
  std::array<Near, kNearChoices> nearest{};
  std::size_t found = 0;
  int seen = 0;
  BlockCont* any = nullptr;
  for (const engine::Handle<BlockCont>& h : field->list_block) {
    BlockCont* block = h.Get();
    engine::Vector2 at;
    if (block == nullptr || !ScreenPointOf(*block, at)) continue;
    if (from == nullptr) {
      // Reservoir choice: every living block is equally likely.
      if (random_.Range(0, ++seen) == 0) any = block;
      continue;
    }
    const float d = glm::length(at - *from);
    // Keep the few nearest, sorted, without allocating.
    std::size_t slot = found < kNearChoices ? found++ : kNearChoices;
    while (slot > 0 && nearest[slot - 1].distance > d) {
      if (slot < kNearChoices) nearest[slot] = nearest[slot - 1];
      --slot;
    }
    if (slot < kNearChoices) nearest[slot] = {block, d};
  }
  if (from == nullptr) return any;
  if (found == 0) return nullptr;
  // Mostly the nearest, sometimes the next ones.
  const int pick = random_.Range(0, 3) == 0 ? random_.Range(0, static_cast<int>(found)) : 0;
  return nearest[static_cast<std::size_t>(pick)].block;
}

void AutoplayFinger::Press() {
  BlockCont* block = PickTarget(holding_ ? &position_ : nullptr);
  engine::Vector2 at;
  if (block == nullptr || !ScreenPointOf(*block, at)) {
    // Nothing to mine yet: look again shortly.
    phaseLeft_ = 0.2f;
    return;
  }
  target_ = block;
  tremor_ = tremorGoal_ = random_.InsideUnitCircle() * wobble;
  position_ = at + tremor_;
  holding_ = true;
  phaseLeft_ = random_.Range(holdMin, holdMax);
  retargetLeft_ = kTremorPeriod;
  GetWorld().GetInput().PointerPressed(position_);
}

void AutoplayFinger::Hold(float dt) {
  phaseLeft_ -= dt;
  if (phaseLeft_ <= 0.0f) {
    Release();
    return;
  }
  // The hand drifts a little around the point it aims at.
  retargetLeft_ -= dt;
  if (retargetLeft_ <= 0.0f) {
    retargetLeft_ = kTremorPeriod;
    tremorGoal_ = random_.InsideUnitCircle() * wobble;
  }
  tremor_ += (tremorGoal_ - tremor_) * std::min(1.0f, dt * 6.0f);

  BlockCont* block = target_.Get();
  engine::Vector2 goal;
  if (block == nullptr || !ScreenPointOf(*block, goal)) {
    // The block broke (or left the screen): on to the nearest one.
    block = PickTarget(&position_);
    target_ = block;
    if (block == nullptr || !ScreenPointOf(*block, goal)) goal = position_ - tremor_;
  }
  goal += tremor_;
  const float step = speed * static_cast<float>(engine::Screen::Height()) * dt;
  const engine::Vector2 d = goal - position_;
  const float len = glm::length(d);
  position_ = len <= step ? goal : position_ + d * (step / len);
  GetWorld().GetInput().PointerMoved(position_);
}

void AutoplayFinger::Release() {
  if (!holding_) return;
  holding_ = false;
  target_.Reset();
  GetWorld().GetInput().PointerReleased(position_);
  phaseLeft_ = random_.Range(restMin, restMax);
}

void AutoplayFinger::LateUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (holding_) {
    Hold(dt);
    return;
  }
  if (Shop(dt)) return;
  phaseLeft_ -= dt;
  if (phaseLeft_ <= 0.0f) Press();
}

void AutoplayFinger::OnDisable() { Release(); }

}  // namespace game
