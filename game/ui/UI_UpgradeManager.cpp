/*
 * Runs the upgrade panel's presses: each one is paid for, and the one that completes the count
 * also moves on to the next pickaxe. OnClick_Enhance chooses between SetEnhance, which finishes at
 * once, and SetUpgrade, a coroutine that spreads its effects over two waits. Both pay through
 * Spend, which only raises events, so the totals change in whatever listens. upgradeCount selects
 * the price and pickaxeIndex the table row; both advance by the same step, but the index does so
 * only after the first wait.
 */
#include "game/ui/UI_UpgradeManager.hpp"

#include <array>
#include <string>

#include "engine/async/Async.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/Saturating.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {
namespace {

// The cost of a single press, not of a whole upgrade: with three presses per upgrade, the first
// row takes 20 coins three times, 60 in all.
struct Price {
  int cost1;  // coins
  int cost2;  // red ore
};
// By upgradeCount 0, 1, 2.
constexpr std::array<Price, 3> kPrices = {{{20, 0}, {30, 2}, {500, 100}}};

void Restart(const engine::Handle<engine::ParticleSystem>& effect) {
  if (engine::ParticleSystem* eff = effect.Get()) {
    // Stopped first, so a quick second press plays the effect from its start.
    if (eff->IsPlaying()) eff->Stop();
    eff->Play();
  }
}

// Settles any punch still running first, so quick presses never leave the icon off its size.
void Punch(const engine::Handle<engine::Image>& icon, float strength, float duration) {
  engine::Image* image = icon.Get();
  if (image == nullptr) return;
  engine::Tweens::Kill(image->GetTransform(), true);
  engine::Tweens::PunchScale(image->GetTransform(), engine::Vector3(strength), duration, 1, 1.0f);
}

void PlaySound(int index) {
  if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(index, true);
}

}  // namespace

bool UI_UpgradeManager::PriceFor(int _upgradeCount, int& cost1, int& cost2) {
  // Out of range, both outputs are left untouched; Set_EnhanceInfo relies on this to keep the last
  // price.
  if (_upgradeCount < 0 || _upgradeCount >= static_cast<int>(kPrices.size())) return false;
  cost1 = kPrices[static_cast<std::size_t>(_upgradeCount)].cost1;
  cost2 = kPrices[static_cast<std::size_t>(_upgradeCount)].cost2;
  return true;
}

void UI_UpgradeManager::Init() {
  // Filled in before the object is activated, so anything that reacts to the panel being enabled,
  // such as UI_UpgradeGate, already reads the current price.
  Set_Init();
  GetSceneObject().SetActive(true);
  if (engine::SceneObject* button = obj_button.Get()) button->SetActive(true);
}

void UI_UpgradeManager::Close() { GetSceneObject().SetActive(false); }

void UI_UpgradeManager::Set_Init() {
  // Presses made before the panel was closed do not carry over: after two of three, reopening
  // starts again from zero.
  enhanceCount = 0;
  if (engine::SceneObject* idle = obj_idleEffect.Get()) idle->SetActive(true);
  const PickaxeData* data = so_pickaxe ? so_pickaxe->GetPickaxeData(pickaxeIndex) : nullptr;
  if (data != nullptr) {
    ShowPickaxe(*data);
    for (const engine::Handle<UI_UpgradeParamUnit>& h : paramUnits) {
      if (UI_UpgradeParamUnit* unit = h.Get()) unit->Init(*data);
    }
  } else {
    engine::Log::Warning("upgrade panel: no pickaxe ", pickaxeIndex, " in the pickaxe table");
  }
  Set_EnhanceInfo();
}

void UI_UpgradeManager::ShowPickaxe(const PickaxeData& data) {
  if (engine::Image* icon = icon_item.Get()) icon->SetSprite(data.icon);
  if (engine::Label* title = tmp_title.Get()) title->SetText(data.itemName);
}

void UI_UpgradeManager::Set_EnhanceInfo() {
  // The result is ignored on purpose. At upgradeCount 3 the call fails and the costs stay at 500
  // and 100 from count 2.
  PriceFor(upgradeCount, enhanceCost1, enhanceCost2);
  if (engine::Label* price = tmp_itemcount.Get()) price->SetText(std::to_string(enhanceCost1));
  if (engine::Label* price = tmp_itemcount2.Get()) {
    price->SetText(std::to_string(enhanceCost2));
    // The red-ore tag only when there is red ore to pay.
    if (engine::Transform* tag = price->GetTransform().Parent()) {
      tag->GetSceneObject().SetActive(enhanceCost2 > 0);
    }
  }
}

void UI_UpgradeManager::OnClick_Enhance() {
  enhanceCount = SaturatingAdd(enhanceCount, 1);
  // With upgradeDuration 3, presses one and two enhance and the third upgrades instead. A duration
  // of 1 makes every press an upgrade.
  if (enhanceCount < upgradeDuration) {
    SetEnhance();
  } else {
    engine::Async::Run(*this, SetUpgrade());
    enhanceCount = 0;
  }
}

void UI_UpgradeManager::Spend(int cost1, int cost2) {
  GameWatcher* watcher = GameWatcher::Inst();
  if (watcher == nullptr) {
    engine::Log::Warning("upgrade panel: no game watcher, nothing spent");
    return;
  }
  // Costs go out as negative counts, so a price of 20 becomes a delta of -20. Both items are
  // always reported, even when one delta is 0, as red ore is at the first price.
  const int delta1 = SaturatingNegate(cost1);
  const int delta2 = SaturatingNegate(cost2);
  GameTrace::Emit("itemCountMod", {{"index", 1}, {"delta", delta1}});
  watcher->gameEvent.ev_ItemCountMod.Invoke(1, delta1);
  GameTrace::Emit("itemCountMod", {{"index", 2}, {"delta", delta2}});
  watcher->gameEvent.ev_ItemCountMod.Invoke(2, delta2);
}

void UI_UpgradeManager::SetEnhance() {
  Punch(icon_item, 0.2f, 0.2f);
  Restart(eff_enhance);
  for (const engine::Handle<UI_UpgradeParamUnit>& h : paramUnits) {
    if (UI_UpgradeParamUnit* unit = h.Get()) unit->Set_Enhance();
  }
  GameTrace::Emit(
      "enhance",
      {{"enhanceCount", enhanceCount}, {"cost1", enhanceCost1}, {"cost2", enhanceCost2}});
  Spend(enhanceCost1, enhanceCost2);
  PlaySound(kEnhanceSound);
}

engine::Task UI_UpgradeManager::SetUpgrade() {
  if (engine::SceneObject* idle = obj_idleEffect.Get()) idle->SetActive(false);
  // Hidden before the first wait, so no further press arrives while the upgrade is under way.
  if (engine::SceneObject* button = obj_button.Get()) button->SetActive(false);
  upgradeCount = SaturatingAdd(upgradeCount, upgradeAddCount);
  if (upgradeCount == 1) Restart(eff_upgrade_1);
  if (upgradeCount == 2) Restart(eff_upgrade_2);
  // Paid at the price in force before this upgrade.
  const int paid1 = enhanceCost1;
  const int paid2 = enhanceCost2;
  GameTrace::Emit("upgrade", {{"upgradeCount", upgradeCount},
                              {"pickaxeIndex", SaturatingAdd(pickaxeIndex, upgradeAddCount)},
                              {"cost1", paid1},
                              {"cost2", paid2}});
  Spend(paid1, paid2);
  // Moves the labels to the next price only after the old one is paid: the first upgrade pays 20
  // and 0, then shows 30 and 2.
  Set_EnhanceInfo();

  co_await engine::Async::Delay(200);
  PlaySound(kUpgradeSound);
  pickaxeIndex = SaturatingAdd(pickaxeIndex, upgradeAddCount);
  // Raised before the table lookup, so listeners also hear of a number that has no row.
  ev_pickaxeChange.Invoke(pickaxeIndex);
  const PickaxeData* data = so_pickaxe ? so_pickaxe->GetPickaxeData(pickaxeIndex) : nullptr;
  if (data == nullptr) co_return;  // past the last pickaxe: the old one stays on show

  Punch(icon_item, 0.3f, 0.4f);
  ShowPickaxe(*data);
  for (const engine::Handle<UI_UpgradeParamUnit>& h : paramUnits) {
    if (UI_UpgradeParamUnit* unit = h.Get()) unit->Set_Upgrade(0.0f, *data);
  }
  if (engine::SceneObject* idle = obj_idleEffect.Get()) idle->SetActive(true);

  co_await engine::Async::Delay(300);
  // The panel stays open without its button until it is opened again.
  if (engine::SceneObject* button = obj_button.Get()) button->SetActive(false);
}

}  // namespace game
