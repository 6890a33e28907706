/*
 * Tests the pool that launches item icons towards the HUD counters, together with the item table
 * and icon pictures it draws on. A call to the pool launches its first icon at once and the rest
 * one per frame, each with a sound, reusing idle icons before building new ones. PoolScene
 * supplies the counters, sounds and an icon template, and its helpers count icons built, icons
 * busy and sounds playing. Tests step the world between calls because bursts, flights and
 * destruction all unfold over frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/async/AsyncScheduler.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/ItemIcons.hpp"
#include "game/ui/UI_PoolManager.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

const Vector3 kBase{540.0f, 900.0f, 0.0f};
// These repeat the places PoolScene gives its first two counters, x = 120 and x = 120 + 240, and
// have to change with them.
const Vector3 kCoinCounter{120.0f, 1820.0f, 0.0f};
const Vector3 kRedCounter{360.0f, 1820.0f, 0.0f};

// Items 1 to 3 only: 4 has a counter but no catalogue row.
constexpr const char* kCatalogue = R"({"itemData": [
  {"itemIndex": 1, "itemName": "Coin", "icon": "coin"},
  {"itemIndex": 2, "itemName": "Red ore", "icon": "ore_red"},
  {"itemIndex": 2, "itemName": "Shadowed", "icon": "ore_green"},
  {"itemIndex": 3, "icon": "ore_blue"}
]})";

constexpr const char* kSounds = R"({"SoundData_BGM": [],
  "SoundData_SE": [{"index": 10, "clip": "item_get"}]})";

// The HUD canvas: counters as targets, a top layer for the icons, the pool and a sound manager.
struct PoolScene {
  TestWorld t;
  UI_PoolManager* pool = nullptr;
  SoundManager* sound = nullptr;
  SceneObject* top = nullptr;
  std::vector<SceneObject*> counters;
  // Raised by the template below for each icon really built, so a reused icon shows up as no
  // change.
  int iconsBuilt = 0;

  PoolScene() {
    t.world.BuildScene([&](World& w) {
      SceneObject* soundObject = w.CreateObject("Sound");
      sound = soundObject->AddComponent<SoundManager>();
      sound->mSO_SoundData =
          std::make_shared<const SO_SoundData>(Assets::LoadText<SO_SoundData>(kSounds));
      sound->SetupMixer(w);

      SceneObject* canvas = w.CreateObject("Canvas");
      // The scene does not assign the pool's CG, so the pool has to find this group on its own
      // object.
      canvas->AddComponent<CanvasGroup>();
      for (int i = 0; i < 5; ++i) {
        SceneObject* c = w.CreateObject("Counter" + std::to_string(i + 1), &canvas->GetTransform());
        // Counters stand 240 units apart from x = 120 to 1080, so an icon sent to the wrong one
        // lands far outside the tolerance.
        c->GetTransform().SetPosition({120.0f + 240.0f * static_cast<float>(i), 1820.0f, 0.0f});
        counters.push_back(c);
      }
      top = w.CreateObject("ForceTop", &canvas->GetTransform());

      pool = canvas->AddComponent<UI_PoolManager>();
      pool->so_Item = std::make_shared<const SO_Item>(Assets::LoadText<SO_Item>(kCatalogue));
      pool->moveTarget_coin = counters[0];
      pool->moveTarget_red = counters[1];
      pool->moveTarget_blue = counters[2];
      pool->moveTarget_green = counters[3];
      pool->moveTarget_gem = counters[4];
      pool->parent_forceTop = top;
      // The template captures this scene, so the scene has to stay where it is for as long as the
      // pool can build icons.
      pool->pf_moveItemIcon = {"ItemIcon", [this](SceneObject& root) {
                                 ++iconsBuilt;
                                 auto* unit = root.AddComponent<UI_MoveItemCont>();
                                 unit->image_icon = root.AddComponent<Image>();
                                 unit->positionRange = 150.0f;
                                 unit->moveRate = 1.0f;
                                 unit->isMoveEndNotActive = true;
                               }};
    });
    t.Step();
  }

  int SoundsPlaying() const {
    int n = 0;
    // A slot in the list can be empty, so it is checked before it is asked.
    for (const auto& s : sound->SEsources) n += (s && s->IsPlaying()) ? 1 : 0;
    return n;
  }
  int Busy() const {
    int n = 0;
    for (const auto& u : pool->pool_moveItemCont) n += u->isActive() ? 1 : 0;
    return n;
  }
  // Uses at(), so asking for an icon not yet launched throws instead of reading past the end.
  UI_MoveItemCont* Unit(std::size_t i) const { return pool->pool_moveItemCont.at(i).Get(); }
};

}  // namespace

TEST(SO_Item, FindsTheFirstRowAndRejectsUnknownIcons) {
  const SO_Item so = Assets::LoadText<SO_Item>(kCatalogue);
  ASSERT_NE(so.GetItemData(2), nullptr);
  // Two rows share index 2; the later one, Shadowed, must not be found.
  EXPECT_EQ(so.GetItemData(2)->itemName, "Red ore");
  EXPECT_EQ(so.GetItemData(2)->icon, ItemIcons::Get("ore_red"));
  // The row for item 3 leaves its name out: that loads as an empty name, whereas an unknown icon
  // fails the whole load.
  EXPECT_EQ(so.GetItemData(3)->itemName, "");
  EXPECT_EQ(so.GetItemData(4), nullptr);
  try {
    Assets::LoadText<SO_Item>(R"({"itemData": [{"itemIndex": 1, "icon": "ruby"}]})",
                              "SO_Item.json");
    ADD_FAILURE() << "an unknown icon loaded";
  } catch (const AssetError& e) {
    // The message has to name the file, the path to the field and the bad value, so a data error
    // can be found from the log.
    EXPECT_NE(std::string(e.what()).find("SO_Item.json: /itemData/0/icon: unknown value 'ruby'"),
              std::string::npos)
        << e.what();
  }
}

TEST(ItemIcons, EachIconIsARoundedOpaqueShapeOnClear) {
  for (std::string_view name : ItemIcons::Names()) {
    const SpriteRef sprite = ItemIcons::Get(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(ItemIcons::Get(name), sprite) << name;  // drawn once
    const auto tex = ItemIcons::GetTexture(sprite->texture);
    ASSERT_NE(tex, nullptr) << name;
    EXPECT_EQ(tex->Width(), ItemIcons::kSize);
    // The fixed 96 ties kSize down too, and the corner and centre points below rely on it.
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 96, 96}));
    EXPECT_EQ(tex->GetPixel32(0, 95).a, 0) << name;     // corners clear
    EXPECT_EQ(tex->GetPixel32(48, 48).a, 255) << name;  // solid middle
  }
  EXPECT_EQ(ItemIcons::Get("gem"), nullptr);
  EXPECT_EQ(ItemIcons::GetTexture("coin"), nullptr);  // by texture name, not icon name
  // The coin reads as gold, the ores as their colours.
  const auto colourAt = [](const char* name) {
    // Samples near the middle, inside the shape, where the colour is the icon's own; the margins
    // below test the hue and leave the exact shade free.
    return ItemIcons::GetTexture(ItemIcons::Get(name)->texture)->GetPixel(40, 40);
  };
  const Color coin = colourAt("coin");
  EXPECT_GT(coin.r, coin.b + 0.4f);
  EXPECT_GT(coin.g, coin.b + 0.3f);
  EXPECT_GT(colourAt("ore_red").r, colourAt("ore_red").g + 0.4f);
  EXPECT_GT(colourAt("ore_blue").b, colourAt("ore_blue").r + 0.4f);
  EXPECT_GT(colourAt("ore_green").g, colourAt("ore_green").r + 0.3f);
}

TEST(UI_PoolManager, BurstLaunchesOneIconPerFrameWithItsSound) {
  PoolScene s;
  s.pool->Set_GetItemIcon_Coin_AtPosition(1, kBase, 3);
  ASSERT_EQ(s.pool->pool_moveItemCont.size(), 1u);  // the first at once
  EXPECT_EQ(s.SoundsPlaying(), 1);
  s.t.Step();
  EXPECT_EQ(s.pool->pool_moveItemCont.size(), 2u);
  EXPECT_EQ(s.SoundsPlaying(), 2);
  s.t.Step();
  EXPECT_EQ(s.pool->pool_moveItemCont.size(), 3u);
  EXPECT_EQ(s.SoundsPlaying(), 3);
  // Extra frames show that the burst stops at three and does not run on.
  s.t.Step(3);
  EXPECT_EQ(s.pool->pool_moveItemCont.size(), 3u);
  EXPECT_EQ(s.SoundsPlaying(), 3);

  for (std::size_t i = 0; i < 3; ++i) {
    UI_MoveItemCont* unit = s.Unit(i);
    // Icons hang under the top layer and not under the counter they fly to.
    EXPECT_EQ(unit->GetTransform().Parent(), &s.top->GetTransform());
    EXPECT_EQ(unit->image_icon->GetSprite(), ItemIcons::Get("coin"));
  }
  s.t.StepSeconds(1.6f);  // the last (launched 2 frames late, held 0.2 s) is shrinking
  EXPECT_NEAR(glm::length(s.Unit(2)->GetTransform().Position() - kCoinCounter), 0.0f, 1e-3f);
  s.t.StepSeconds(0.3f);
  EXPECT_EQ(s.Busy(), 0);
}

// The loot counted stays whole (the block raises it); what shows it is capped
// per burst and in all, and every burst still ends.
TEST(UI_PoolManager, HugeBurstsShowOnlyAFewIconsAndEnd) {
  struct Case {
    int bursts, count, built;
  };
  // The first case tests the cap on one huge burst, the second the cap across bursts: 20 x 30 asks
  // for 600 icons at once.
  const Case cases[] = {
      {1, INT_MAX, UI_PoolManager::kMaxIconsPerBurst},
      {20, 30, UI_PoolManager::kMaxIcons},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bursts << " x " << c.count);
    PoolScene s;
    // All bursts start in the same frame, so none has finished and freed its icons before the next
    // one asks.
    for (int i = 0; i < c.bursts; ++i) s.pool->Set_GetItemIcon_Coin_AtPosition(1, kBase, c.count);
    // At one icon per frame a capped burst is done within this many frames, with 30 to spare.
    s.t.Step(UI_PoolManager::kMaxIconsPerBurst + 30);
    EXPECT_EQ(s.iconsBuilt, c.built);
    s.t.StepSeconds(6.0f);  // the last one's stagger, flight and shrink
    EXPECT_EQ(s.Busy(), 0);
    EXPECT_EQ(s.iconsBuilt, c.built) << "the bursts are over";
  }
}

TEST(UI_PoolManager, IdleIconsAreReusedBeforeNewOnes) {
  PoolScene s;
  s.pool->Set_GetItemIcon_Coin_AtPosition(1, kBase, 3);
  // Long enough for all three icons to land, shrink and become idle, which the next line makes
  // sure of.
  s.t.StepSeconds(2.5f);
  ASSERT_EQ(s.Busy(), 0);
  // Remembers the objects themselves, so the checks below can tell a reused icon from a new one in
  // the same slot.
  const std::vector<UI_MoveItemCont*> before{s.Unit(0), s.Unit(1), s.Unit(2)};

  // A burst in flight holds units 0 and 1; the next takes 2 first, then makes one.
  s.pool->Set_GetItemIcon_Coin_AtPosition(2, kBase, 2);
  s.t.Step(2);
  EXPECT_EQ(s.iconsBuilt, 3);
  s.pool->Set_GetItemIcon_Coin_AtPosition(3, kBase, 2);
  // No frame has passed since the call: the first icon of a burst is launched inside it, here with
  // the one idle unit.
  EXPECT_TRUE(before[2]->isActive());
  EXPECT_EQ(before[2]->image_icon->GetSprite(), ItemIcons::Get("ore_blue"));
  EXPECT_EQ(s.iconsBuilt, 3);
  s.t.Step();
  // The second icon of this burst finds the other units still in flight, so the pool grows by one.
  EXPECT_EQ(s.iconsBuilt, 4);
  EXPECT_EQ(s.pool->pool_moveItemCont.size(), 4u);
  EXPECT_EQ(s.Unit(0), before[0]);
  EXPECT_EQ(s.Unit(0)->image_icon->GetSprite(), ItemIcons::Get("ore_red"));
  EXPECT_EQ(s.Busy(), 4);
}

TEST(UI_PoolManager, NothingToShowSpawnsAndPlaysNothing) {
  struct Case {
    int item;
    int count;
  };
  // No count; an index without counter (0, 5; the gem has no index); a counter without a row.
  for (const Case c : {Case{1, 0}, Case{1, -2}, Case{0, 3}, Case{5, 3}, Case{4, 3}}) {
    PoolScene s;
    s.pool->Set_GetItemIcon_Coin_AtPosition(c.item, kBase, c.count);
    s.t.Step(4);
    EXPECT_TRUE(s.pool->pool_moveItemCont.empty()) << c.item << " x " << c.count;
    EXPECT_EQ(s.SoundsPlaying(), 0) << c.item << " x " << c.count;
    // A burst that shows nothing must not even touch the sound manager.
    EXPECT_FALSE(s.sound->isSEPlayed);
  }
}

// The target is read at each launch and not once per burst. The first icon goes out inside the
// call and heads for the old place; the second goes out a frame later, after the move.
TEST(UI_PoolManager, EachIconAimsAtWhereItsCounterIsWhenLaunched) {
  PoolScene s;
  s.pool->Set_GetItemIcon_Coin_AtPosition(2, kBase, 2);
  const Vector3 moved{700.0f, 1600.0f, 0.0f};
  s.counters[1]->GetTransform().SetPosition(moved);
  s.t.StepSeconds(1.45f);  // both have arrived, neither has shrunk away
  EXPECT_NEAR(glm::length(s.Unit(0)->GetTransform().Position() - kRedCounter), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(s.Unit(1)->GetTransform().Position() - moved), 0.0f, 1e-3f);
}

// The first pool stays the shared instance. The extra component is removed, but its object and the
// other components on it must survive.
TEST(UI_PoolManager, SecondPoolRemovesOnlyItsComponent) {
  PoolScene s;
  SceneObject* other = s.t.world.CreateObject("Canvas (2)");
  other->AddComponent<CanvasGroup>();
  UI_PoolManager* second = other->AddComponent<UI_PoolManager>();
  int secondTicks = 0;
  // Added before the second pool is removed, so a loop that had started on it anyway would be
  // counted.
  second->ev_asyncLateUpdate.AddListener([&] { ++secondTicks; });
  s.t.Step(3);
  EXPECT_EQ(UI_PoolManager::Inst(), s.pool);
  EXPECT_EQ(other->GetComponent<UI_PoolManager>(), nullptr);
  EXPECT_NE(other->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_EQ(secondTicks, 0);
}

// The event comes from a routine that ends with deactivation and is not started again on
// reactivation.
TEST(UI_PoolManager, LateUpdateEventEndsForGoodOnDeactivation) {
  PoolScene s;
  int ticks = 0;
  s.pool->ev_asyncLateUpdate.AddListener([&] { ++ticks; });
  s.t.Step(4);
  EXPECT_EQ(ticks, 4);
  // Taken while the pool's routine runs. One fewer at the end shows that it was really ended and
  // not just silenced.
  const std::size_t routines = s.t.world.Service<AsyncScheduler>().RoutineCount();

  s.pool->GetSceneObject().SetActive(false);
  s.t.Step(3);
  s.pool->GetSceneObject().SetActive(true);
  s.t.Step(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(s.t.world.Service<AsyncScheduler>().RoutineCount(), routines - 1);
}

TEST(UI_PoolManager, SetAlphaTweensOnlyAChange) {
  PoolScene s;
  TweenManager& tweens = s.t.world.Service<TweenManager>();
  ASSERT_TRUE(s.pool->CG);
  // The group is already fully opaque, so asking for 1 must not start a tween that would change
  // nothing.
  s.pool->Set_Alpha(1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_FALSE(tweens.IsTweening(*s.pool->CG.Get()));

  s.pool->Set_Alpha(0.0f);
  EXPECT_TRUE(tweens.IsTweening(*s.pool->CG.Get()));
  // Six frames are 0.1 s, which must fall inside the fade; the 0.2 s after it must be enough to
  // end it.
  s.t.Step(6);
  const float midway = s.pool->CG->Alpha();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  s.t.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(s.pool->CG->Alpha(), 0.0f);
}

TEST(UI_PoolManager, BurstStopsWhenThePoolGoes) {
  PoolScene s;
  s.pool->Set_GetItemIcon_Coin_AtPosition(1, kBase, 5);
  s.t.Step();
  s.t.world.Destroy(s.pool);  // gone at the end of the next frame, which still launches one
  s.t.Step(6);
  // One icon in the call, one in the frame before the destruction and one in the frame that
  // carries it out: three of the five asked for.
  EXPECT_EQ(s.iconsBuilt, 3);
  EXPECT_EQ(UI_PoolManager::Inst(), nullptr);
  s.t.StepSeconds(2.0f);  // the icons already out finish their flight on their own
}
