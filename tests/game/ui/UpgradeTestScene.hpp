#pragma once
// A small scene around the upgrade panel, built the way the game scene builds
// it: an event system, the watcher (parameter records 0, 1 and 2), the hub, a
// bare sound manager, a 1080 x 1920 canvas with coin and red-ore counters,
// and the panel from BuildUpgradePanel over a three-row pickaxe table.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UpgradePanelContent.hpp"
#include "tests/support/TestWorld.hpp"

namespace upgrade_test {

inline game::PickaxeData Row(int index, const char* name, const char* icon, float pwr, float speed,
                             float area) {
  game::PickaxeData d;
  d.itemIndex = index;
  d.itemName = name;
  d.icon = game::PickaxeIcons::Get(icon);
  d.param_base_pwr = pwr;
  d.param_base_speed = speed;
  d.param_base_areaSize = area;
  return d;
}

inline std::shared_ptr<game::SO_PickaxeParam> ThreePickaxes() {
  auto so = std::make_shared<game::SO_PickaxeParam>();
  so->itemData = {Row(0, "Wood", "pickaxe_wood", 0.1f, 0.2f, 0.3f),
                  Row(1, "Iron", "pickaxe_iron", 0.4f, 0.5f, 0.6f),
                  Row(2, "Crystal", "pickaxe_crystal", 0.7f, 0.75f, 0.8f)};
  return so;
}

class UpgradeTestScene {
 public:
  // With `openDuringBuild` the panel is opened while the scene is built.
  explicit UpgradeTestScene(game::UpgradePanelOptions options = {},
                            std::shared_ptr<game::SO_PickaxeParam> table = ThreePickaxes(),
                            bool openDuringBuild = false)
      : pickaxes(std::move(table)) {
    t.world.SetScreenSize({1080, 1920});
    params = std::make_shared<game::SO_DebugGameParam>();
    for (int i = 0; i < 3; ++i) {
      game::DebugGameParam p;
      p.index = i;
      p.pickaxeModelIndex = i;
      params->debugGameParam.push_back(p);
    }
    t.world.BuildScene([&](engine::World& w) {
      w.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
      watcher = w.CreateObject("GameWatcher")->AddComponent<game::GameWatcher>();
      watcher->so_debugGameParam = params;
      hub = w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
      w.CreateObject("Sound")->AddComponent<game::SoundManager>();
      canvas = w.CreateObject("Canvas");
      canvas->AddComponent<engine::RectTransform>();
      canvas->AddComponent<engine::Canvas>();
      canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080.0f, 1920.0f});
      coins = AddCounter(w, 1);
      red = AddCounter(w, 2);
      panel = game::BuildUpgradePanel(*canvas, pickaxes, options);
      if (openDuringBuild) panel.manager->Init();
    });
    watcher->gameEvent.ev_ItemCountMod.AddListener(
        [this](int index, int delta) { changes.emplace_back(index, delta); });
    t.Step();
  }

  game::UI_UpgradeManager& Manager() { return *panel.manager; }
  // Gives the player items, as loot does.
  void Give(int index, int count) { watcher->gameEvent.ev_ItemCountMod.Invoke(index, count); }
  // Where a UI element sits on screen (canvas units are pixels here).
  engine::Vector2 ScreenOf(engine::Component& c) const {
    const auto* rect = c.GetSceneObject().GetComponent<engine::RectTransform>();
    return rect->WorldRect().center();
  }
  void Tap(engine::Component& c) { t.Tap(ScreenOf(c)); }
  // The price changes the panel has raised so far (negative deltas), in order.
  std::vector<std::pair<int, int>> Spent() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : changes) {
      if (c.second <= 0) out.push_back(c);
    }
    return out;
  }
  bool PriceTag2Shown() const {
    return panel.manager->tmp_itemcount2->GetTransform().Parent()->GetSceneObject().ActiveSelf();
  }

  testing_support::TestWorld t;
  std::shared_ptr<game::SO_PickaxeParam> pickaxes;
  std::shared_ptr<game::SO_DebugGameParam> params;
  game::GameWatcher* watcher = nullptr;
  game::UpdateManager* hub = nullptr;
  engine::SceneObject* canvas = nullptr;
  game::UI_ItemCount* coins = nullptr;
  game::UI_ItemCount* red = nullptr;
  game::UpgradePanel panel;
  std::vector<std::pair<int, int>> changes;  // every ev_ItemCountMod, in order

 private:
  game::UI_ItemCount* AddCounter(engine::World& w, int itemIndex) {
    engine::SceneObject* o = w.CreateObject("Counter", &canvas->GetTransform());
    o->AddComponent<engine::RectTransform>();
    auto* label = w.CreateObject("Count", &o->GetTransform())->AddComponent<engine::Label>();
    auto* counter = o->AddComponent<game::UI_ItemCount>();
    counter->itemIndex = itemIndex;
    counter->tmp_count = label;
    return counter;
  }
};

}  // namespace upgrade_test
