#include "game/ui/UI_UpgradeProgress.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/Saturating.hpp"
#include "game/ui/ItemIcons.hpp"

namespace game {
namespace {

// After an upgrade the panel hides its button for half a second of show; the
// player gets it back just after.
constexpr float kButtonBackAfter = 0.6f;

void SetText(const engine::Handle<engine::Label>& handle, const std::string& text) {
  engine::Label* label = handle.Get();
  if (label != nullptr && label->Text() != text) label->SetText(text);
}

// A label's parent is its price tag: shown only while the price is not free.
void ShowTag(const engine::Handle<engine::Label>& handle, int count) {
  engine::Label* label = handle.Get();
  if (label == nullptr) return;
  const std::string text = std::to_string(count);
  if (label->Text() != text) label->SetText(text);
  if (engine::Transform* tag = label->GetTransform().Parent()) {
    if (tag->GetSceneObject().ActiveSelf() != (count > 0))
      tag->GetSceneObject().SetActive(count > 0);
  }
}

engine::Label* GemTag(engine::SceneObject& button, const char* name, engine::Vector2 position,
                      std::string_view icon) {
  engine::World& world = button.GetWorld();
  engine::SceneObject* tag = world.CreateObject(name, &button.GetTransform());
  auto* rect = tag->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({170.0f, 64.0f});
  rect->SetAnchoredPosition(position);
  engine::SceneObject* pic = world.CreateObject("Icon", &tag->GetTransform());
  auto* picRect = pic->AddComponent<engine::RectTransform>();
  picRect->SetSizeDelta({56.0f, 56.0f});
  picRect->SetAnchoredPosition({-55.0f, 0.0f});
  auto* image = pic->AddComponent<engine::Image>();
  image->SetSprite(ItemIcons::Get(icon));
  image->SetRaycastTarget(false);
  engine::SceneObject* text = world.CreateObject("Count", &tag->GetTransform());
  auto* textRect = text->AddComponent<engine::RectTransform>();
  textRect->SetSizeDelta({110.0f, 64.0f});
  textRect->SetAnchoredPosition({30.0f, 0.0f});
  auto* label = text->AddComponent<engine::Label>();
  label->SetText("0");
  label->SetFontSize(46.0f);
  label->SetColor(engine::Color(0.96f, 0.93f, 0.88f, 1.0f));
  label->SetAlignment(engine::TextAlignment::Left);
  label->SetRaycastTarget(false);
  tag->SetActive(false);
  return label;
}

}  // namespace

void UI_UpgradeProgress::BuildGemTags() {
  CustomButton* button = button_enhance.Get();
  if (button == nullptr) return;
  engine::SceneObject& o = button->GetSceneObject();
  for (engine::Label* label : o.GetComponentsInChildren<engine::Label>(true)) {
    if (label->GetSceneObject().Name() != "Caption") continue;
    txt_caption = label;
    // Up a little, to make room for the gem prices below it.
    if (auto* rect = label->GetSceneObject().GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.0f, 30.0f));
    }
  }
  txt_blue = GemTag(o, "PriceBlue", {-250.0f, -48.0f}, "ore_blue");
  txt_green = GemTag(o, "PriceGreen", {-75.0f, -48.0f}, "ore_green");
}

void UI_UpgradeProgress::Awake() {
  if (inst_) {
    engine::Log::Warning("a second upgrade progression; this one stays idle");
    return;
  }
  inst_ = this;
  if (!so_progression) engine::Log::Error("upgrade progression: no balance asset");
  if (CustomButton* button = button_enhance.Get()) {
    // Added after the panel's own listener: it runs once the panel has
    // counted the press, spent coins and red ore and started any upgrade.
    button->OnClick().AddListener(this, [this] { OnPress(); });
  }
  if (UI_UpgradeManager* panel = ui_UpgradeManager.Get()) {
    panel->ev_pickaxeChange.AddListener(this, [this](int) { liveDirty_ = true; });
  }
  // Nothing to put in play until the player presses or a save is restored:
  // the record chosen on the command line stays in force.
  liveDirty_ = false;
}

void UI_UpgradeProgress::OnDestroy() {
  if (inst_.Get() == this) inst_.Reset();
}

int UI_UpgradeProgress::UpgradeCount() const {
  const UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  return panel != nullptr ? panel->upgradeCount : 0;
}

int UI_UpgradeProgress::PickaxeIndex() const {
  const UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  return panel != nullptr ? panel->pickaxeIndex : 0;
}

const ItemPrice* UI_UpgradeProgress::CurrentPrice() const {
  return so_progression ? so_progression->GetPrice(UpgradeCount(), enhanceCount_) : nullptr;
}

bool UI_UpgradeProgress::IsMaxed() const { return CurrentPrice() == nullptr; }

int UI_UpgradeProgress::Held(int itemIndex) const {
  engine::Handle<UI_ItemCount>& slot = counters_[static_cast<std::size_t>(itemIndex - 1)];
  if (!slot) {
    // Looked up once and kept: the gate asks every frame.
    for (UI_ItemCount* counter : engine::FindObjectsOfType<UI_ItemCount>(true)) {
      if (counter->itemIndex == itemIndex) slot = counter;
    }
  }
  const UI_ItemCount* counter = slot.Get();
  return counter != nullptr ? counter->currentCount : 0;
}

bool UI_UpgradeProgress::CanAfford() const {
  const ItemPrice* price = CurrentPrice();
  if (price == nullptr) return false;
  for (int item = 1; item <= 4; ++item) {
    if (price->Of(item) > 0 && Held(item) < price->Of(item)) return false;
  }
  return true;
}

void UI_UpgradeProgress::Restore(int upgradeCount, int pickaxeIndex, int enhanceCount) {
  UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr || !so_progression) return;
  if (so_progression->GetTier(upgradeCount) == nullptr) {
    engine::Log::Warning("saved upgrade count ", upgradeCount,
                         " is not in the balance table; starting from the first pickaxe");
    upgradeCount = 0;
    pickaxeIndex = 0;
    enhanceCount = 0;
  }
  const PickaxeTier& tier = *so_progression->GetTier(upgradeCount);
  panel->upgradeCount = upgradeCount;
  panel->pickaxeIndex = pickaxeIndex;
  // A press count the tier cannot hold (the table changed) ends at its last press.
  enhanceCount_ = std::clamp(enhanceCount, 0, static_cast<int>(tier.presses.size()));
  panel->enhanceCount = enhanceCount_;
  liveDirty_ = true;
  ApplyLive();
  // A panel already open shows what it was opened with: open it again on the
  // restored pickaxe, and the next LateUpdate puts the presses back on its bars.
  if (panel->GetSceneObject().ActiveSelf()) {
    panel->Init();
    wasOpen_ = false;
  }
}

void UI_UpgradeProgress::OnPress() {
  UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr || !so_progression) return;
  // The panel counted the press already; an upgrade has moved its count on
  // and its presses back to zero.
  const bool upgraded = panel->enhanceCount == 0;
  const int tierBefore =
      upgraded ? SaturatingSub(panel->upgradeCount, panel->UpgradeAddCount()) : panel->upgradeCount;
  const ItemPrice* paid = so_progression->GetPrice(tierBefore, enhanceCount_);
  if (paid != nullptr) {
    if (GameWatcher* watcher = GameWatcher::Inst()) {
      for (int item = 3; item <= 4; ++item) {
        if (paid->Of(item) == 0) continue;
        const int delta = SaturatingNegate(paid->Of(item));
        GameTrace::Emit("itemCountMod", {{"index", item}, {"delta", delta}});
        watcher->gameEvent.ev_ItemCountMod.Invoke(item, delta);
      }
    }
  }
  enhanceCount_ = panel->enhanceCount;
  if (upgraded) sinceUpgrade_ = 0.0f;
  liveDirty_ = true;
  ShowPanelState();
}

void UI_UpgradeProgress::ApplyLive() {
  liveDirty_ = false;
  GameWatcher* watcher = GameWatcher::Inst();
  if (watcher == nullptr || !watcher->so_debugGameParam || !so_progression) return;
  const DebugGameParam* base = watcher->so_debugGameParam->GetDebugGameParam(PickaxeIndex());
  if (base == nullptr) {
    engine::Log::Warning("no game parameter record for pickaxe ", PickaxeIndex(),
                         "; enhances apply to the record in force");
    base = watcher->so_debugGameParam->GetDebugGameParam(watcher->DebugParamIndex);
    if (base == nullptr) return;
  }
  watcher->Set_LiveGameParam(so_progression->enhance.Apply(*base, enhanceCount_));
}

void UI_UpgradeProgress::ShowPanelState() {
  UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr) return;
  const ItemPrice* price = CurrentPrice();
  const PickaxeTier* tier = so_progression ? so_progression->GetTier(UpgradeCount()) : nullptr;
  const bool upgradeNext =
      tier != nullptr &&
      SaturatingAdd(enhanceCount_, 1) == static_cast<int>(tier->presses.size()) &&
      so_progression->GetTier(SaturatingAdd(UpgradeCount(), panel->UpgradeAddCount())) != nullptr;
  SetText(txt_caption, price == nullptr ? "MAX" : upgradeNext ? "UPGRADE" : "ENHANCE");
  const ItemPrice none;
  const ItemPrice& shown = price != nullptr ? *price : none;
  // The panel pays coins and red ore at its own price: keep it ours.
  panel->enhanceCost1 = shown.coin();
  panel->enhanceCost2 = shown.red();
  ShowTag(panel->tmp_itemcount, shown.coin());
  ShowTag(panel->tmp_itemcount2, shown.red());
  ShowTag(txt_blue, shown.Of(3));
  ShowTag(txt_green, shown.Of(4));
}

void UI_UpgradeProgress::LateUpdate() {
  if (inst_.Get() != this) return;
  sinceUpgrade_ += engine::Time::UnscaledDeltaTime();
  if (liveDirty_) ApplyLive();
  UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr) return;
  const bool open = panel->GetSceneObject().ActiveSelf();
  if (open && !wasOpen_) {
    // Opening starts the panel over at no presses with the pickaxe's base
    // bars; the player's presses since the last upgrade are kept here.
    panel->enhanceCount = enhanceCount_;
    const PickaxeData* data =
        panel->so_pickaxe ? panel->so_pickaxe->GetPickaxeData(panel->pickaxeIndex) : nullptr;
    for (const engine::Handle<UI_UpgradeParamUnit>& h : panel->paramUnits) {
      UI_UpgradeParamUnit* unit = h.Get();
      if (unit == nullptr || data == nullptr) continue;
      unit->paramValue = SO_PickaxeParam::ParamOf(*data, unit->paramType) +
                         unit->paramValue_enhanceDelta * static_cast<float>(enhanceCount_);
      if (engine::Image* bar = unit->image_slider.Get()) bar->SetFillAmount(unit->paramValue);
    }
  }
  wasOpen_ = open;
  if (!open) return;
  ShowPanelState();
  engine::SceneObject* button = panel->obj_button.Get();
  if (button != nullptr && !button->ActiveSelf() && sinceUpgrade_ >= kButtonBackAfter) {
    button->SetActive(true);
  }
}

}  // namespace game
