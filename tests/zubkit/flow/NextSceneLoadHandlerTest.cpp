/*
 * Checks scene-name parsing on its own, then drives whole transitions frame by frame through
 * FlowWorld. A transition freezes the time scale, optionally shakes the camera, fades to the
 * cover, loads, and fades back in; the tests observe it through `built`, the time scale, the
 * cover's alpha and the trace file. The running sequence is static state on the handler class, so
 * it carries on when the load replaces the handler that began it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TraceSink.hpp"
#include "tests/zubkit/flow/FlowTestScene.hpp"
#include "zubkit/flow/NextSceneLoadHandler.hpp"

namespace {

using Zubkit::NextSceneLoadHandler;

struct NameCase {
  const char* name;
  int level;
  bool isTestScene;
  std::optional<std::string> next;
};

// The next name is the prefix, an underscore and level + 1 padded to at least five digits: Stage_7
// gives 8, written 00008, while 99999 + 1 simply grows to six digits. A test scene counts as level
// 0, so its next is 00001. A number too large for an int also makes a test scene, but the largest
// int itself still parses and just has no successor.
TEST(NextSceneLoadHandlerNames, ParsesTheLevelAfterTheLastUnderscoreAndNamesTheNext) {
  const NameCase cases[] = {
      {"Stage_00001", 1, false, "Stage_00002"},
      {"Stage_00009", 9, false, "Stage_00010"},
      {"Stage_00123", 123, false, "Stage_00124"},
      {"My_Stage_00001", 1, false, "My_Stage_00002"},
      {"Stage_7", 7, false, "Stage_00008"},
      {"Stage_99999", 99999, false, "Stage_100000"},
      {"Stage_Test", 0, true, "Stage_00001"},
      // Digits only: a sign, a space or a letter makes it a test scene.
      {"Stage_-3", 0, true, "Stage_00001"},
      {"Stage_+3", 0, true, "Stage_00001"},
      {"Stage_ 3", 0, true, "Stage_00001"},
      {"Stage_3a", 0, true, "Stage_00001"},
      {"Stage_", 0, true, "Stage_00001"},
      {"Stage_99999999999", 0, true, "Stage_00001"},
      // Without "_" the whole name is the prefix, and it is a test scene.
      {"Demo", 0, true, "Demo_00001"},
      {"00042", 0, true, "00042_00001"},
      // The last int has no next number.
      {"Stage_2147483647", 2147483647, false, std::nullopt},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NextSceneLoadHandler::SceneName parsed = NextSceneLoadHandler::ParseSceneName(c.name);
    EXPECT_EQ(parsed.level, c.level);
    EXPECT_EQ(parsed.isTestScene, c.isTestScene);
    EXPECT_EQ(NextSceneLoadHandler::NextLevelName(c.name), c.next);
  }
}

class NextSceneLoadHandlerTest : public ::testing::Test {
 protected:
  // Steps until the transition is over, at most `limit` frames; returns the
  // frames stepped and records when the time scale came back.
  int RunTransition(int limit = 120) {
    int frames = 0;
    while (NextSceneLoadHandler::InTransition() && frames < limit) {
      f.t.Step();
      ++frames;
      // The -1 marks "not seen yet", so the first frame with the time scale back at 1 is the one
      // kept. It isn't reset here, so a test that runs several transitions must set it to -1
      // before each.
      if (frozenFrames < 0 && f.TimeScale() == 1.0f) frozenFrames = frames;
    }
    return frames;
  }
  flow_test::FlowWorld f;
  int frozenFrames = -1;
};

TEST_F(NextSceneLoadHandlerTest, TheSceneNameSetsTheLevelOnCreation) {
  f.Load("Stage_00002");
  EXPECT_EQ(f.Handler().currentLevel, 2);
  EXPECT_FALSE(f.Handler().isTestScene);
  f.Load("Stage_Test");
  EXPECT_EQ(f.Handler().currentLevel, 0);
  EXPECT_TRUE(f.Handler().isTestScene);
}

// Stage_00002 asks for Stage_00003, which isn't in the build list, so the handler falls back to
// "Title".
TEST_F(NextSceneLoadHandlerTest, NextLevelLoadsTheNextNumberThenFallsBackToBuildIndexZero) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {{"Stage_00001", "Stage_00002"},
               {"Stage_00002", "Title"},  // the last level: back to build index 0
               {"Stage_Test", "Stage_00001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    f.Load(c.from);
    f.Handler().GotoNextLevel_WithoutAnim();
    // The call requests the load, and the step carries it out; the active scene is checked after
    // that.
    f.t.Step();
    EXPECT_EQ(f.Active(), c.to);
  }
}

TEST_F(NextSceneLoadHandlerTest, TimeStandsStillUntilCoveredAndTheFadesRunInRealTime) {
  const struct {
    bool shake;
    float coveredAt;
  } cases[] = {{false, 0.15f}, {true, 0.65f}};  // the shake adds 0.5 s before the fade
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shake);
    f.Load("Stage_00001");
    frozenFrames = -1;
    f.Handler().BeginRetry(c.shake);
    EXPECT_EQ(f.TimeScale(), 0.0f);
    const double gameTime = f.t.world.GetTime().time;
    const int frames = RunTransition();
    const float dt = testing_support::TestWorld::kDt;
    // Frame counts are whole, so each time may be off by about one frame; the extra 1% absorbs
    // float rounding. The plain retry should be covered at 0.15 s and finish at 0.15 + 0.4 = 0.55
    // s, the shaken one at 0.65 s and 1.05 s.
    EXPECT_NEAR(frozenFrames * dt, c.coveredAt, dt * 1.01f);
    EXPECT_NEAR(frames * dt, c.coveredAt + 0.4f, dt * 1.01f);
    EXPECT_EQ(f.TimeScale(), 1.0f);
    // Game time moved only once the screen was covered.
    EXPECT_NEAR(f.t.world.GetTime().time - gameTime, (frames - frozenFrames) * dt, 1e-4);
    EXPECT_EQ(f.built, std::vector<std::string>{"Stage_00001"});
  }
}

TEST_F(NextSceneLoadHandlerTest, TheCameraShakesForAThirdOfASecondAndComesBack) {
  f.Load("Stage_00001");
  engine::Transform& eye = engine::Camera::Main()->GetTransform();
  const engine::Vector3 start = eye.Position();
  const engine::Tween shake = NextSceneLoadHandler::ShakeCamera();
  EXPECT_FLOAT_EQ(shake.Duration(), 0.3f);
  // Five frames fall inside the 0.3 s shake, so the camera is off its place. The further 0.3 s
  // below outlasts what remains of it, and the position must then match exactly, with no drift
  // left behind.
  f.t.Step(5);
  EXPECT_NE(eye.Position(), start);
  f.t.StepSeconds(0.3f);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(eye.Position(), start);

  // A shaken retry shakes while the game stands still.
  f.Handler().BeginRetry(true);
  f.t.Step(5);
  EXPECT_EQ(f.TimeScale(), 0.0f);
  EXPECT_NE(eye.Position(), start);

  f.Load("Title");  // no camera: nothing to shake
  EXPECT_FALSE(NextSceneLoadHandler::ShakeCamera().IsActive());
}

TEST_F(NextSceneLoadHandlerTest, TheCoverSurvivesTheLoadAndGoesWhenTheFadeInEnds) {
  f.Load("Stage_00001");
  // Taken before the transition begins, because after the load f.Handler() is the new scene's
  // handler with a different image. The raw image pointer stays usable as long as the old cover is
  // kept; the handle to the cover turns null once that object is destroyed.
  engine::Image* image = f.Handler().blackoutImage.Get();
  engine::Handle<engine::SceneObject> cover = &f.Handler().canvas->GetSceneObject();
  f.Handler().BeginNextLevel();
  EXPECT_TRUE(cover->ActiveSelf());
  EXPECT_EQ(f.t.world.Find("BlackoutCanvas"), cover.Get());
  float peak = 0.0f;
  while (f.built.empty()) {
    f.t.Step();
    // Overwritten each frame and not a running maximum, so when the loop ends it holds the alpha
    // of the very frame in which the load happened.
    peak = image->GetColor().a;
  }
  EXPECT_EQ(f.Active(), "Stage_00002");
  EXPECT_FLOAT_EQ(peak, 1.0f);  // fully covered when the load happened
  ASSERT_TRUE(cover);           // kept across the load, mid fade-in
  EXPECT_TRUE(NextSceneLoadHandler::InTransition());
  // Three frames into the 0.4 s fade-in the alpha must lie strictly between clear and opaque,
  // which shows a gradual fade and not a jump.
  f.t.Step(3);
  EXPECT_LT(image->GetColor().a, 1.0f);
  EXPECT_GT(image->GetColor().a, 0.0f);
  RunTransition();
  EXPECT_FALSE(cover);
  // The new scene's own cover waits, inactive, for its next transition.
  EXPECT_NE(f.Handler().canvas.Get(), nullptr);
  EXPECT_FALSE(f.Handler().canvas->GetSceneObject().ActiveSelf());
}

TEST_F(NextSceneLoadHandlerTest, ASecondRequestWhileOneRunsIsIgnored) {
  // In the same frame, and a few frames into the fade.
  for (int framesApart : {0, 4}) {
    SCOPED_TRACE(framesApart);
    f.Load("Stage_00001");
    NextSceneLoadHandler& handler = f.Handler();
    handler.BeginRetry(true);
    // With 0 frames nothing is stepped, so both requests land in the same frame. After 4 frames
    // the shaken retry is still well short of its load at 0.65 s, so `handler` still refers to a
    // living object.
    f.t.Step(framesApart);
    handler.BeginNextLevel();
    RunTransition();
    EXPECT_EQ(f.built, std::vector<std::string>{"Stage_00001"});  // the retry, once
    EXPECT_EQ(f.TimeScale(), 1.0f);
    // Find passes over inactive objects, so the reloaded scene's own waiting cover doesn't count;
    // a result here would mean the old cover was left behind.
    EXPECT_EQ(f.t.world.Find("BlackoutCanvas"), nullptr);
    EXPECT_FALSE(NextSceneLoadHandler::InTransition());
  }
}

TEST_F(NextSceneLoadHandlerTest, AKilledTransitionLetsTheGameRunAgain) {
  f.Load("Stage_00001");
  f.Handler().BeginRetry(false);
  f.t.Step(3);
  NextSceneLoadHandler::seq.Kill();
  // Checked before the next step: the kill itself must restore the time scale, while the cover is
  // given one more frame to go.
  EXPECT_EQ(f.TimeScale(), 1.0f);
  f.t.Step();
  EXPECT_EQ(f.t.world.Find("BlackoutCanvas"), nullptr);
  EXPECT_TRUE(f.built.empty());  // no load was asked for
}

TEST_F(NextSceneLoadHandlerTest, ASceneWithoutItsCoverStillChangesLevel) {
  f.Load("Stage_00001");
  // Without the image the handler can't fade, so it leaves the time scale alone, logs a warning
  // and changes level by the next step.
  f.Handler().blackoutImage.Reset();
  f.Handler().BeginNextLevel();
  EXPECT_EQ(f.TimeScale(), 1.0f);
  f.t.Step();
  EXPECT_EQ(f.Active(), "Stage_00002");
  EXPECT_EQ(f.t.CountLogs(engine::LogLevel::Warning, "without the fade"), 1);
}

TEST_F(NextSceneLoadHandlerTest, WritesLevelAndTransitionEventsToTheTrace) {
  const std::string path = ::testing::TempDir() + "flow_trace.jsonl";
  ASSERT_TRUE(engine::TraceSink::Open(path));
  f.Load("Stage_00001");
  f.Handler().BeginNextLevel();
  RunTransition();
  // Closed before reading, so that all written lines are in the file.
  engine::TraceSink::Close();
  std::ifstream in(path);
  std::vector<std::string> tails;
  for (std::string line; std::getline(in, line);) {
    // Drops whatever precedes the event field, so the comparison covers just the event's own
    // fields and their order. The new level's start falls between "covered" and "loaded".
    tails.push_back(line.substr(line.find("\"event\"")));
  }
  std::remove(path.c_str());
  const std::string next = R"("kind":"next",)";
  EXPECT_EQ(tails,
            (std::vector<std::string>{
                R"("event":"level","state":"start","scene":"Stage_00001"})",
                R"("event":"transition",)" + next + R"("phase":"begin","target":"Stage_00002"})",
                R"("event":"transition",)" + next + R"("phase":"covered","target":"Stage_00002"})",
                R"("event":"level","state":"start","scene":"Stage_00002"})",
                R"("event":"transition",)" + next + R"("phase":"loaded","target":"Stage_00002"})",
                R"("event":"transition",)" + next + R"("phase":"end","target":"Stage_00002"})",
            }));
}

}  // namespace
