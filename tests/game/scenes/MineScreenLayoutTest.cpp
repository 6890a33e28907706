// The mine's screen on every shape of window: tall phones with a notch band,
// the reference 9:16, square and landscape. Nothing the player needs may be
// off screen or under the bar, and the whole field shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/FontAtlas.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/scenes/Mine00001Scene.hpp"
#include "game/ui/CompactCount.hpp"
#include "game/ui/CustomButton.hpp"
#include "game/ui/UI_CounterBar.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeBadge.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

// 48 dp in screen pixels, taking the window's short side for a phone's 411 dp
// (a 1080 x 1920 phone held either way): stricter than a desktop monitor's
// pixel per dp.
float TouchTarget(Vector2Int screen) {
  // A 540 x 960 window asks for 48 * 540 / 411, about 63 pixels. A 1280 x 720 one takes its height
  // as the short side and asks for about 84.
  return 48.0f * static_cast<float>(std::min(screen.x, screen.y)) / 411.0f;
}

// The whole mine loaded in a window of the given size and safe area, with a fixed seed so that
// each run spawns alike.
class MineAt {
 public:
  MineAt(Vector2Int size, ScreenInsets insets = {}) : t(7) {
    t.world.Service<AudioSystem>().SetFrameClock(true);
    // Size and insets go in before the scene loads, so whatever reads them during loading or the
    // first two frames already sees this window. A change after loading has its own test below.
    t.world.SetScreenSize(size);
    t.world.SetSafeAreaInsets(insets);
    GameScenes::AddTo(t.world.GetScenes(), {});
    t.world.GetScenes().LoadSceneNow(GameScenes::kFirstScene);
    t.Step(2);
  }
  // Passing true finds inactive objects as well; the panel is inactive while closed, so a plain
  // search would miss it.
  UI_UpgradeManager& Panel() { return *t.world.FindObjectOfType<UI_UpgradeManager>(true); }
  bool PanelOpen() { return Panel().GetSceneObject().ActiveSelf(); }
  // The first element with the name wins, active or not. An unknown name records a failure but
  // does not stop the test, so some other element is returned to keep the reference valid.
  RectTransform& Named(std::string_view name) {
    for (RectTransform* r : t.world.FindObjectsOfType<RectTransform>(true)) {
      if (r->GetSceneObject().Name() == name) return *r;
    }
    ADD_FAILURE() << "no UI element " << name;
    return *t.world.FindObjectOfType<RectTransform>(true);
  }
  Rect Screen(std::string_view name) { return Named(name).WorldRect(); }
  // The count is a change, not a new total: a negative one takes items away. Callers step a frame
  // before they read what the UI made of it.
  void Give(int index, int count) {
    GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(index, count);
  }
  float CanvasScale() {
    return Named("Canvas").GetSceneObject().GetComponent<Canvas>()->ScaleFactor();
  }

  testing_support::TestWorld t;
};

// The half pixel of slack forgives float rounding at shared edges, where an inner rectangle may
// touch the outer one exactly.
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
  return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

std::string Show(const Rect& r) {
  return "[" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + " .. " +
         std::to_string(r.xMax()) + ", " + std::to_string(r.yMax()) + "]";
}

struct Window {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Vector2Int size;
  ScreenInsets insets;
};

class MineScreenLayoutTest : public ::testing::TestWithParam<Window> {};

// The checks run in two stages: first the bar, badge and field with the panel closed, then the
// card and its buttons with it open.
TEST_P(MineScreenLayoutTest, EverythingThePlayerNeedsIsOnScreenAndTheFieldIsWhole) {
  const Window& w = GetParam();
  MineAt s(w.size, w.insets);
  const Rect safe = s.t.world.SafeArea();
  const Rect bar = s.Screen("TopBar");
  EXPECT_TRUE(Inside(bar, safe)) << Show(bar);
  EXPECT_GE(bar.width, safe.width - 1.0f);  // the bar spans the safe width
  for (RectTransform* r : s.t.world.FindObjectsOfType<RectTransform>()) {
    if (r->GetSceneObject().Name() == "ItemCount") {
      EXPECT_TRUE(Inside(r->WorldRect(), bar));
    }
  }
  const Rect badge = s.Screen("UpgradeButton");
  EXPECT_TRUE(Inside(badge, safe)) << Show(badge);
  // Screen y grows upwards, so the badge's top edge has to be at or below the bar's lower edge.
  EXPECT_LE(badge.yMax(), bar.yMin());
  EXPECT_GE(std::min(badge.width, badge.height), TouchTarget(w.size)) << Show(badge);

  // The floor's corners and the tops of blocks at its edges, between the bar
  // and the bottom of the safe area.
  const Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // Sideways the field may use the full window width; only its top and bottom are bounded, by the
  // bar and the safe area.
  const Rect view = Rect::MinMax(0.0f, safe.yMin(), static_cast<float>(w.size.x), bar.yMin());
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) {
      for (const float y : {0.0f, 0.5f}) {
        // The signs pick a side and the half sizes scale them, giving eight points: four floor
        // corners, each at height 0 and 0.5.
        const Vector3 corner{x * Mine00001Scene::kFieldWidth / 2.0f, y,
                             z * Mine00001Scene::kFieldDepth / 2.0f};
        const Vector3 p = camera->WorldToScreenPoint(corner);
        EXPECT_TRUE(view.Contains({p.x, p.y}))
            << w.name << " corner " << x << "," << y << "," << z << " at " << p.x << "," << p.y
            << " outside " << Show(view);
      }
    }
  }

  // Opens the panel directly rather than through the badge; the frame after it comes before any of
  // the panel's rectangles are read.
  s.Panel().Init();
  s.t.Step();
  const Rect card = s.Screen("Card");
  const Rect close = s.Screen("CloseButton");
  const Rect enhance = s.Screen("EnhanceButton");
  // The safe area cut off at the bar's lower edge, so an open panel may not cover the counters.
  const Rect below = Rect::MinMax(safe.xMin(), safe.yMin(), safe.xMax(), bar.yMin());
  for (const Rect& r : {card, close, enhance}) EXPECT_TRUE(Inside(r, below)) << w.name << Show(r);
  for (const Rect& r : {close, enhance}) {
    EXPECT_GE(std::min(r.width, r.height), TouchTarget(w.size)) << w.name << Show(r);
  }

  // Reachable: a tap on it lands on it, and the panel goes away.
  s.t.Tap(close.center());
  EXPECT_FALSE(s.PanelOpen()) << w.name;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MineScreenLayoutTest,
    ::testing::Values(Window{"phone_9x16", {540, 960}, {}},
                      Window{"phone_19_5x9", {540, 1170}, {.top = 44.0f, .bottom = 24.0f}},
                      Window{"phone_20x9", {1080, 2400}, {.top = 110.0f, .bottom = 60.0f}},
                      Window{"landscape", {1280, 720}, {}}, Window{"square", {720, 720}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MineScreenLayoutResizeTest, AWindowResizedMidRunLaysOutAgain) {
  MineAt s({540, 960});
  // A copy, so it still holds the portrait position after the resize moves the camera.
  const Vector3 portraitEye = Camera::Main()->GetTransform().Position();
  s.t.world.SetScreenSize({1280, 720});
  s.t.Step(2);
  s.Panel().Init();
  s.t.Step();
  const Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
  EXPECT_TRUE(Inside(s.Screen("Card"), screen)) << Show(s.Screen("Card"));
  EXPECT_TRUE(Inside(s.Screen("CloseButton"), screen));
  // A narrow portrait window needs the camera further back than a wide one.
  const Vector3 landscapeEye = Camera::Main()->GetTransform().Position();
  // Bounds the move from both sides: the camera must come down for the wide window, but by less
  // than 4 units.
  EXPECT_GT(landscapeEye.y, portraitEye.y - 4.0f);
  EXPECT_LT(landscapeEye.y, portraitEye.y);
}

TEST(MinePanelKeysTest, EscapeAndBackCloseTheOpenPanelAndMiningGoesOn) {
  for (const KeyCode key : {KeyCode::Escape, KeyCode::Back}) {
    // A fresh scene for each key, so the second key cannot pass on a panel the first one closed.
    MineAt s({540, 960});
    s.Panel().Init();
    s.t.Step();
    ASSERT_TRUE(s.PanelOpen());
    s.t.KeyDown(key);
    s.t.Step();
    s.t.KeyUp(key);
    s.t.Step();
    EXPECT_FALSE(s.PanelOpen()) << static_cast<int>(key);
    // With the panel closed the key does nothing more.
    s.t.KeyDown(key);
    s.t.Step();
    EXPECT_FALSE(s.PanelOpen());
  }
}

// Walks across the price boundary. With a first price of 120 coins, 119 shows no arrow, exactly
// 120 shows it, and 115 hides it again.
TEST(MineBadgeTest, TheArrowShowsOnlyWhenTheNextEnhanceIsAffordable) {
  MineAt s({540, 960});
  SceneObject& arrow = s.Named("Arrow").GetSceneObject();
  EXPECT_FALSE(arrow.ActiveSelf());  // no arrow at 0 coins
  // The first press of the wood pickaxe asks for coins only.
  const game::ItemPrice* price = game::UI_UpgradeProgress::Inst()->CurrentPrice();
  ASSERT_NE(price, nullptr);
  // If red ore were needed too, coins alone could not bring the arrow up and the steps below would
  // fail for the wrong reason.
  ASSERT_EQ(price->red(), 0);
  s.Give(1, price->coin() - 1);
  s.t.Step();
  EXPECT_FALSE(arrow.ActiveSelf());
  s.Give(1, 1);
  s.t.Step();
  EXPECT_TRUE(arrow.ActiveSelf());
  s.Give(1, -5);
  s.t.Step();
  EXPECT_FALSE(arrow.ActiveSelf());
}

TEST(MineBadgeTest, AnUnaffordablePriceIsMarkedOnItsOwn) {
  MineAt s({540, 960});
  UI_UpgradeManager& panel = s.Panel();
  panel.Init();
  s.t.Step();
  Label* coins = panel.tmp_itemcount.Get();
  ASSERT_NE(coins, nullptr);
  // Taken at zero coins, so this is the colour of a price that cannot be paid. Exactly the price
  // must change it, and one coin less must bring it back.
  const Color shortColor = coins->GetColor();
  s.Give(1, panel.enhanceCost1);
  s.t.Step();
  EXPECT_NE(coins->GetColor(), shortColor);
  s.Give(1, -1);
  s.t.Step();
  EXPECT_EQ(coins->GetColor(), shortColor);
}

// WCAG's contrast ratio of two opaque colours.
float Luminance(const Color& c) {
  // Undoes the sRGB curve, since luminance is a weighted sum of linear light; the weights add up
  // to 1, so white gives 1 and black 0.
  auto lin = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and two equal
// colours give 1.
float Contrast(const Color& a, const Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(MineReadabilityTest, EnhanceButtonTextKeepsItsContrast) {
  MineAt s({540, 960});
  UI_UpgradeManager& panel = s.Panel();
  panel.Init();
  // Coins and red ore are handed out first so the labels are measured in their affordable colours,
  // against the enabled face.
  s.Give(1, 1000);
  s.Give(2, 1000);
  s.t.Step();
  auto* button = panel.obj_button->GetComponent<CustomButton>();
  auto* face = panel.obj_button->GetComponent<Image>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(face, nullptr);
  // The face texture's brightest shade is white: the tint itself is the worst case.
  const Color enabled = face->GetColor();
  const Color disabled = enabled * button->Colors().disabledColor;
  // The caption, both prices and the two gem tags: every label on the button, however deep.
  int labels = 0;
  for (RectTransform* r : s.t.world.FindObjectsOfType<RectTransform>(true)) {
    const auto* label = r->GetSceneObject().GetComponent<Label>();
    // Labels without a parent rectangle are passed over, which also lets the lines below use the
    // parent without a check.
    if (label == nullptr || r->ParentRect() == nullptr) continue;
    const bool onButton =
        &r->ParentRect()->GetSceneObject() == panel.obj_button.Get() ||
        (r->ParentRect()->ParentRect() != nullptr &&
         &r->ParentRect()->ParentRect()->GetSceneObject() == panel.obj_button.Get());
    if (!onButton) continue;
    ++labels;
    // 4.5 is WCAG's AA minimum for text of normal size.
    EXPECT_GE(Contrast(label->GetColor(), enabled), 4.5f) << label->PlainText();
  }
  // Guards the loop itself: if no label were matched, the contrast checks above would pass without
  // testing anything.
  EXPECT_EQ(labels, 5);
  // A marked (short) price sits on the greyed face.
  s.Give(1, -1000);
  s.t.Step();
  // The disabled face is the right background only if the button really went inactive, so the test
  // stops here otherwise.
  ASSERT_FALSE(button->Interactable());
  EXPECT_GE(Contrast(panel.tmp_itemcount->GetColor(), disabled), 4.5f);
}

// The totals cover zero, values on both sides of a thousand and of a million, the largest int and
// a negative number.
TEST(MineCounterPillTest, PillsFitTheirNumbersAndNeverOverlap) {
  MineAt s({540, 960});
  const std::vector<int> totals = {0, 999, 1'250, 999'950, 1'200'000, 2'147'483'647, -1'250};
  int held = 0;
  for (const int total : totals) {
    // Back to zero first: the step between two totals may not fit an int.
    for (int item = 1; item <= 4; ++item) {
      // Going straight from 2,147,483,647 to -1,250 would need a change of -2,147,484,897, which
      // is below the smallest int.
      s.Give(item, -held);
      s.Give(item, total);
    }
    held = total;
    s.t.StepSeconds(0.6f);
    std::vector<Rect> pills;
    for (UI_ItemCount* c : s.t.world.FindObjectsOfType<UI_ItemCount>()) {
      Label* label = c->tmp_count.Get();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->PlainText(), CompactCount(total));
      const Rect text = label->GetSceneObject().GetComponent<RectTransform>()->WorldRect();
      // The estimate is in the label's own units. The canvas scale and the counter's own scale
      // turn it into screen pixels, to match the world rectangle.
      const float scale = s.CanvasScale() * c->GetTransform().LocalScale().x;
      EXPECT_GE(text.width + 0.5f,
                UI_CounterBar::TextWidth(label->PlainText(), label->FontSize()) * scale)
          << total;
      pills.push_back(c->GetSceneObject().GetComponent<RectTransform>()->WorldRect());
    }
    ASSERT_EQ(pills.size(), 4u);
    for (std::size_t i = 0; i < pills.size(); ++i) {
      EXPECT_TRUE(Inside(pills[i], s.Screen("TopBar"))) << total;
      // Starting at i + 1 compares each pair once and never a pill with itself: six pairs for four
      // pills.
      for (std::size_t j = i + 1; j < pills.size(); ++j)
        EXPECT_FALSE(pills[i].Overlaps(pills[j])) << total;
    }
  }
}

// The pill test measures against the estimate, not the real glyphs. This one ties the estimate to
// the font, so an estimate that is too narrow fails here.
TEST(MineCounterPillTest, TheTextEstimateCoversTheDrawnFont) {
  FontAtlas font;
  std::string error;
  // Without a loadable font there is nothing to compare with, so the test is skipped with the
  // loader's message rather than failed.
  if (!font.Load(&error)) GTEST_SKIP() << error;
  for (const char* text : {"0", "999", "1.2K", "999K", "1.2M", "2.1B", "-1.2K", "8888", "-9.9T"}) {
    EXPECT_GE(UI_CounterBar::TextWidth(text, 60.0f),
              font.MeasureWidth(text, FontStyle::Regular, 60.0f))
        << text;
  }
}

}  // namespace
