/*
 * Drives one HUD counter frame by frame and checks its two outputs, the running number in the
 * label and the scale pulse on icon and label. The total in currentCount changes at once, while
 * the label catches up through a tween, so the tests read the first right after a call and the
 * second after stepping. Most tests call ItemCountMod directly; one goes through the GameWatcher
 * event instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// One counter of the HUD: an icon and a number beside it.
struct CounterScene {
  TestWorld t;
  UI_ItemCount* counter = nullptr;
  Image* icon = nullptr;
  Label* label = nullptr;

  // The scene holds no GameWatcher, so changes reach the counter through direct calls. The raw
  // pointers belong to the world and dangle once a test destroys their objects.
  explicit CounterScene(int itemIndex = 1) {
    t.world.BuildScene([&](World& w) {
      SceneObject* root = w.CreateObject("Counter_Coin");
      icon = w.CreateObject("Icon", &root->GetTransform())->AddComponent<Image>();
      label = w.CreateObject("Count", &root->GetTransform())->AddComponent<Label>();
      // Shown() parses this text, and std::stoi throws on text without a number, so the label
      // needs a digit before the first count runs.
      label->SetText("0");
      counter = root->AddComponent<UI_ItemCount>();
      counter->itemIndex = itemIndex;
      counter->icon = icon;
      counter->tmp_count = label;
    });
    // One frame passes so that the counter has started before a test talks to it.
    t.Step();
  }

  float IconScale() const { return icon->GetTransform().LocalScale().x; }
  float LabelScale() const { return label->GetTransform().LocalScale().x; }
  int Shown() const { return std::stoi(label->Text()); }
  TweenManager& Tweens() { return t.world.Service<TweenManager>(); }
};

}  // namespace

TEST(UI_ItemCount, IgnoresZeroAndOtherItems) {
  // The counter listens for item 1: the first pair has the right item but no change, the other two
  // a change for another item.
  for (const auto& [index, delta] : std::vector<std::pair<int, int>>{{1, 0}, {2, 5}, {0, -3}}) {
    CounterScene s(1);
    s.counter->ItemCountMod(index, delta);
    s.t.Step(30);
    EXPECT_EQ(s.counter->currentCount, 0) << index << " " << delta;
    EXPECT_EQ(s.label->Text(), "0");
    EXPECT_FALSE(s.counter->seq_scaleChange.IsActive());
    EXPECT_EQ(s.Tweens().ActiveCount(), 0);
  }
}

TEST(UI_ItemCount, CountsUpAndPulses) {
  CounterScene s;
  s.counter->ItemCountMod(1, 40);
  EXPECT_EQ(s.counter->currentCount, 40);
  EXPECT_EQ(s.label->Text(), "0");  // written by the count as it runs

  std::vector<int> shown;
  float iconPeak = 1.0f;
  float labelPeak = 1.0f;
  // Thirty frames are half a second, long enough for both the count and the pulse to finish.
  for (int i = 0; i < 30; ++i) {
    s.t.Step();
    shown.push_back(s.Shown());
    iconPeak = std::max(iconPeak, s.IconScale());
    labelPeak = std::max(labelPeak, s.LabelScale());
  }
  // Sorted allows repeats, so the number may stand still between frames but must not step back.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown[5], 0);
  EXPECT_LT(shown[5], 40);
  EXPECT_EQ(s.label->Text(), "40");
  // The peak is sampled once a frame and can fall between two samples, hence the tolerance.
  EXPECT_NEAR(iconPeak, 1.25f, 0.02f);
  EXPECT_NEAR(labelPeak, 1.25f, 0.02f);
  EXPECT_FLOAT_EQ(s.IconScale(), 1.0f);
  EXPECT_FLOAT_EQ(s.LabelScale(), 1.0f);
  EXPECT_TRUE(s.counter->seq_scaleChange.IsActive());  // kept for the next change
}

TEST(UI_ItemCount, NegativeChangeCountsDownPastZero) {
  CounterScene s;
  s.counter->ItemCountMod(1, 10);
  s.t.StepSeconds(0.5f);
  s.counter->ItemCountMod(1, -25);
  EXPECT_EQ(s.counter->currentCount, -15);
  std::vector<int> shown;
  for (int i = 0; i < 30; ++i) {
    s.t.Step();
    shown.push_back(s.Shown());
  }
  // Reversed iterators turn the ascending check into a descending one: read backwards, the numbers
  // must rise from -15.
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
  // The first frame must already show a number between the old total, 10, and the new one, so the
  // count starts from what was shown and does not jump.
  EXPECT_EQ(shown.front() > -15 && shown.front() < 10, true);
  EXPECT_EQ(s.label->Text(), "-15");
}

TEST(UI_ItemCount, TotalsStopAtTheEndsOfTheRange) {
  struct Case {
    int first, second, total;
  };
  const Case cases[] = {
      {INT_MAX, 1, INT_MAX},   {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, -1, INT_MIN},
      {-10, INT_MIN, INT_MIN}, {INT_MAX, INT_MIN, -1},
  };
  // Sums past either end stop there: -10 plus INT_MIN stays at INT_MIN. The last case fits, since
  // INT_MAX plus INT_MIN is -1, and must come out exact and not clamped.
  for (const Case& c : cases) {
    CounterScene s;
    s.counter->ItemCountMod(1, c.first);
    // Three frames in, the first count has barely begun, so the second change has to build on the
    // stored total and not on the number on screen.
    s.t.Step(3);
    s.counter->ItemCountMod(1, c.second);
    s.t.StepSeconds(0.6f);
    EXPECT_EQ(s.counter->currentCount, c.total) << c.first << " then " << c.second;
    EXPECT_EQ(s.label->Text(), std::to_string(c.total));
  }
}

TEST(UI_ItemCount, OverlappingChangesEndOnTheSum) {
  // The gaps run from two changes in the same frame to a second one a third of a second later.
  for (int gap : {0, 1, 10, 20}) {
    CounterScene s;
    s.counter->ItemCountMod(1, 7);
    s.t.Step(gap);
    s.counter->ItemCountMod(1, 1200);
    s.t.StepSeconds(0.6f);
    EXPECT_EQ(s.label->Text(), "1207") << gap;  // whole number, no separator
    EXPECT_EQ(s.counter->currentCount, 1207);
    EXPECT_FLOAT_EQ(s.LabelScale(), 1.0f);
  }
}

TEST(UI_ItemCount, PulseRestartsFromTheStartMidPulse) {
  CounterScene s;
  s.counter->ItemCountMod(1, 1);
  s.t.Step(3);
  // Kept as a reference: three frames after the restart the scale must match it exactly, which a
  // pulse resumed from the middle would not.
  const float threeFramesIn = s.IconScale();
  s.t.Step(9);  // past the peak, on the way back
  const Tween pulse = s.counter->seq_scaleChange;
  // Guards the setup. The restart proves something only if the icon is visibly scaled here and
  // already off its peak.
  ASSERT_GT(s.IconScale(), 1.05f);
  ASSERT_LT(s.IconScale(), 1.2f);

  s.counter->ItemCountMod(1, 1);
  EXPECT_EQ(s.counter->seq_scaleChange, pulse);  // the same sequence, replayed
  EXPECT_FLOAT_EQ(s.IconScale(), 1.0f);          // back at its start
  s.t.Step(3);
  EXPECT_FLOAT_EQ(s.IconScale(), threeFramesIn);
  s.t.Step(6);  // 0.15 s after the restart: the full peak again
  EXPECT_NEAR(s.IconScale(), 1.25f, 0.01f);
  s.t.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(s.IconScale(), 1.0f);
}

TEST(UI_ItemCount, DestroyedIconOrLabelStopsOnlyItsOwnPart) {
  CounterScene s;
  s.counter->ItemCountMod(1, 5);
  s.t.Step(3);
  // The world removes the object when it steps, so a frame runs before the next change.
  s.t.world.Destroy(&s.icon->GetSceneObject());
  s.t.Step();
  s.counter->ItemCountMod(1, 5);  // no icon: the number still counts
  s.t.StepSeconds(0.5f);
  EXPECT_EQ(s.label->Text(), "10");

  s.counter->ItemCountMod(1, 5);
  s.t.Step(2);
  s.t.world.Destroy(&s.label->GetSceneObject());
  s.t.StepSeconds(0.5f);
  // The total is kept apart from the label and still counts: 5 + 5 + 5.
  EXPECT_EQ(s.counter->currentCount, 15);

  s.t.world.Destroy(&s.counter->GetSceneObject());
  s.t.Step();
  // Neither the count cut short by the lost label nor the kept pulse sequence may outlive the
  // counter.
  EXPECT_EQ(s.Tweens().ActiveCount(), 0);
}

// Each counter subscribes in its first frame and picks its own item out of a shared event.
TEST(UI_ItemCount, HearsTheWatchersItemEventFromTheFirstFrame) {
  TestWorld t;
  GameWatcher* watcher = nullptr;
  UI_ItemCount* coins = nullptr;
  UI_ItemCount* reds = nullptr;
  Label* coinLabel = nullptr;
  t.world.BuildScene([&](World& w) {
    watcher = w.CreateObject("GameWatcher")->AddComponent<GameWatcher>();
    for (int item : {1, 2}) {
      SceneObject* root = w.CreateObject("Counter" + std::to_string(item));
      auto* c = root->AddComponent<UI_ItemCount>();
      c->itemIndex = item;
      c->tmp_count = w.CreateObject("Count", &root->GetTransform())->AddComponent<Label>();
      (item == 1 ? coins : reds) = c;
      if (item == 1) coinLabel = c->tmp_count.Get();
    }
  });
  watcher->gameEvent.ev_ItemCountMod.Invoke(1, 3);  // before the first frame: nobody listens yet
  t.Step();
  watcher->gameEvent.ev_ItemCountMod.Invoke(1, 4);
  watcher->gameEvent.ev_ItemCountMod.Invoke(2, -2);
  t.StepSeconds(0.5f);
  // The 3 sent before the first frame is lost for good; a counter that caught up on it would show
  // 7.
  EXPECT_EQ(coins->currentCount, 4);
  EXPECT_EQ(coinLabel->Text(), "4");
  EXPECT_EQ(reds->currentCount, -2);

  t.world.Destroy(&reds->GetSceneObject());
  t.Step();
  watcher->gameEvent.ev_ItemCountMod.Invoke(2, 1);  // a destroyed counter is not called
  EXPECT_EQ(watcher->gameEvent.ev_ItemCountMod.ListenerCount(), 1u);
}

// CounterScene has no watcher, so starting the counter must log the warning exactly once and leave
// it usable.
TEST(UI_ItemCount, WithoutAWatcherTheCounterSaysSo) {
  CounterScene s;
  EXPECT_EQ(s.t.CountLogs(LogLevel::Warning, "no game watcher"), 1);
}

// The compact form cuts digits off and does not round: 999'950 gives 999K, where rounding would
// reach a thousand K.
TEST(UI_ItemCount, WholeNumbersUnlessTheSceneAsksForTheCompactForm) {
  const struct {
    bool compact;
    int total;
    const char* text;
  } rows[] = {{false, 1'250, "1250"},
              {false, 2'147'483'647, "2147483647"},
              {true, 1'250, "1.2K"},
              {true, 999'950, "999K"}};
  for (const auto& row : rows) {
    CounterScene s;
    s.counter->compactCount = row.compact;
    s.counter->ItemCountMod(1, row.total);
    s.t.Step(30);
    EXPECT_EQ(s.label->Text(), row.text);
  }
}
