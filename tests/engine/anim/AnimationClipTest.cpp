/*
 * Checks how a track turns sorted keys into a value at a given time, and how a clip sorts its keys
 * into tracks. The tests add keys, then sample a track directly or read it back through Tracks().
 * No scene or animator takes part, so each expected value follows from the keys alone.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.hpp"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Vector4;

TEST(AnimationTrack, InterpolatesBetweenKeysAndHoldsOutside) {
  AnimationTrack track;
  track.AddKey(1.0f, Vector4(10.0f));
  track.AddKey(0.5f, Vector4(0.0f));  // out of order: kept sorted
  track.AddKey(2.0f, Vector4(-10.0f));
  struct Case {
    float time;
    float value;
  };
  // From 0.5 to 1 the value climbs from 0 to 10, so 0.75 gives 5. Times before the first key or
  // after the last take that key's value.
  const Case cases[] = {{-1.0f, 0.0f}, {0.5f, 0.0f},   {0.75f, 5.0f}, {1.0f, 10.0f},
                        {1.5f, 0.0f},  {2.0f, -10.0f}, {9.0f, -10.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(track.Sample(c.time).x, c.value) << c.time;
}

TEST(AnimationTrack, KeyAtAnExistingTimeReplacesIt) {
  AnimationTrack track;
  track.AddKey(0.0f, Vector4(1.0f));
  track.AddKey(0.0f, Vector4(2.0f));
  ASSERT_EQ(track.keys.size(), 1u);
  EXPECT_EQ(track.Sample(0.0f).x, 2.0f);
}

TEST(AnimationTrack, ActiveFlagStepsAtEachKey) {
  AnimationClip clip("blink", 1.0f);
  clip.AddActiveKey("A", 0.0f, false).AddActiveKey("A", 0.5f, true).AddActiveKey("A", 0.75f, false);
  const AnimationTrack& track = clip.Tracks().front();
  // A flag is stored as 0 or 1 in x and jumps at its key; linear blending would give 0.98 here.
  EXPECT_EQ(track.Sample(0.49f).x, 0.0f);
  EXPECT_EQ(track.Sample(0.5f).x, 1.0f);
  EXPECT_EQ(track.Sample(0.74f).x, 1.0f);
  EXPECT_EQ(track.Sample(0.8f).x, 0.0f);
}

TEST(AnimationTrack, EmptyTrackSamplesZero) {
  EXPECT_EQ(AnimationTrack{}.Sample(0.3f), Vector4(0.0f));
}

TEST(AnimationClip, TracksAreKeyedByPathPropertyAndFloatName) {
  AnimationClip clip("c", 1.0f, true);
  clip.AddPositionKey("", 0.0f, {1, 2, 3})
      .AddPositionKey("", 1.0f, {4, 5, 6})
      .AddPositionKey("Child", 0.0f, {0, 0, 0})
      .AddScaleKey("", 0.0f, {1, 1, 1})
      .AddFloatKey("", "fill", 0.0f, 0.0f)
      .AddFloatKey("", "alpha", 0.0f, 0.0f)
      .AddFloatKey("", "fill", 1.0f, 1.0f);
  // Seven keys make five tracks, listed by first use: root position, Child position, root scale,
  // fill, alpha. The indices below depend on that order.
  ASSERT_EQ(clip.Tracks().size(), 5u);
  EXPECT_EQ(clip.Tracks()[0].keys.size(), 2u);
  EXPECT_EQ(clip.Tracks()[3].floatName, "fill");
  EXPECT_EQ(clip.Tracks()[3].keys.size(), 2u);
  EXPECT_EQ(&clip.Track("Child", AnimatedProperty::LocalPosition), &clip.Tracks()[1]);
  EXPECT_TRUE(clip.Loop());
}

TEST(AnimationClip, LengthIsNeverNegative) {
  AnimationClip clip("c", -2.0f);
  EXPECT_EQ(clip.Length(), 0.0f);
  clip.SetLength(-1.0f);
  EXPECT_EQ(clip.Length(), 0.0f);
}

}  // namespace
