// Random, input, events and time: the small pieces every system leans on.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Event.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

TEST(Random, RangesAndSeeding) {
  RandomStream r(7);
  std::set<int> ints;
  // With only two possible results, this many draws make it practically certain that both turn up,
  // and a stray 5 would show in the set.
  for (int i = 0; i < 20000; ++i) {
    ints.insert(r.Range(3, 5));
    const float f = r.Range(1.5f, 3.0f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4}));  // max exclusive
  // An empty or reversed range returns its first argument instead of failing.
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(5, 2), 5);
  RandomStream a(99), b(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}

// Events sent between steps take effect at the next step. Down and up are true for that one frame
// only, while held lasts from press to release.
TEST(Input, PressAndReleaseBetweenFramesStillSeen) {
  TestWorld t;
  t.PointerDown({10, 20});
  t.Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
  t.PointerMove({30, 40});
  t.Step();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));
  t.PointerUp({30, 40});
  t.Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  // A tap shorter than a frame.
  t.PointerDown({1, 1});
  t.PointerUp({1, 1});
  // Both events fall into one step, so down and up are reported together, and held is already
  // false.
  t.Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  t.KeyDown(KeyCode::Alpha1);
  t.Step();
  EXPECT_TRUE(Input::KeyDown(KeyCode::Alpha1));
  // No new event arrives before this step, so the press is over as an edge but the key still
  // counts as held.
  t.Step();
  EXPECT_FALSE(Input::KeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(Input::KeyHeld(KeyCode::Alpha1));
}

TEST(Event, OrderRemovalAndChangesDuringInvoke) {
  Event<int> ev;
  std::vector<int> seen;
  // Declared ahead of the listener, which captures it by reference and reads the id only when
  // invoked, after the assignment below has filled it in.
  ListenerId second = 0;
  ev.AddListener([&](int v) { seen.push_back(v); });
  second = ev.AddListener([&](int v) {
    seen.push_back(v * 10);
    ev.RemoveListener(second);                             // removes itself while running
    ev.AddListener([&](int w) { seen.push_back(-w); });  // runs from the next invoke on
  });
  ev.Invoke(1);
  ev.Invoke(2);
  // The first invoke gives 1 and 10; the listener added during it stays silent. The second gives 2
  // from the first listener and -2 from the new one, with no 20 because the second listener is
  // gone.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2, -2}));
}

TEST(Event, ListenerOfDestroyedOwnerIsDropped) {
  TestWorld t;
  Event<> ev;
  int calls = 0;
  SceneObject* owner = t.world.CreateObject("owner");
  ev.AddListener(owner, [&] { ++calls; });
  ev.Invoke();
  t.world.DestroyImmediate(owner);
  // The owner is gone, so this invoke must not reach the listener: calls stays at 1.
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.ListenerCount(), 0u);
}

TEST(Time, ScaleAndClamp) {
  TestWorld t;
  // Only the scaled delta is clamped, from 0.5 to 1/3; the unscaled one keeps the full half
  // second.
  t.Step(1, 0.5f);  // a long hitch is clamped to a third of a second
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
  Time::SetTimeScale(0.0f);
  t.Step();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_GT(Time::UnscaledDeltaTime(), 0.0f);
  // The frame at time scale 0 is counted too.
  EXPECT_EQ(Time::FrameCount(), 2);
}
