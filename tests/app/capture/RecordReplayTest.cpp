// Record a run of the second capture scene that presses the sequence's keys,
// opens the panel through its button, buys upgrades and mines, at uneven
// frame steps; replay the recording in a fresh world; the game traces must be
// the same byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/capture/InputRecorder.hpp"
#include "app/capture/InputReplay.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "game/core/GameTrace.hpp"
#include "game/scenes/AdCaptureScene.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/Data.hpp"

using namespace engine;
using namespace app;

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr Vector2Int kSize{540, 960};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh capture scene around one run, with its trace going to `tracePath`.
class CaptureRun {
 public:
  explicit CaptureRun(const std::string& tracePath) : t(kSeed) {
    t.world.SetScreenSize(kSize);
    t.world.Service<AudioSystem>().SetFrameClock(true);
    game::AdCaptureScene::AddTo(t.world.GetScenes());
    EXPECT_TRUE(game::GameTrace::Open(tracePath));
    t.world.GetScenes().LoadSceneNow(std::string(game::AdCaptureScene::kName2));
  }
  ~CaptureRun() {
    game::GameTrace::Close();
    Zubkit::Data::Unload();
  }
  testing_support::TestWorld t;
};

// Uneven steps, as a real clock gives.
float StepOf(int frame) {
  constexpr float kSteps[] = {1.0f / 60.0f, 1.0f / 41.0f, 1.0f / 75.0f};
  return kSteps[frame % 3];
}

const Vector2 kField{270.0f, 470.0f};
const Vector2 kButton{465.0f, 95.0f};
const Vector2 kEnhance{270.0f, 200.0f};

void Hold(InputState& in, int frame, int from, int to) {
  if (frame < from || frame > to) return;
  // A slow loop over the middle of the field.
  const float a = static_cast<float>(frame - from) * 0.05f;
  const Vector2 p = kField + Vector2(std::cos(a) * 120.0f, std::sin(a) * 90.0f);
  if (frame == from) in.PointerPressed(p);
  if (frame == to) {
    in.PointerReleased(p);
  } else {
    in.PointerMoved(p);
  }
}

void Tap(InputState& in, int frame, int at, Vector2 p) {
  if (frame == at - 2) in.PointerMoved(p);
  if (frame == at) in.PointerPressed(p);
  if (frame == at + 4) in.PointerReleased(p);
}

void Keys(InputState& in, int frame, int at, std::initializer_list<KeyCode> keys) {
  for (KeyCode k : keys) {
    if (frame == at) in.KeyPressed(k);
    if (frame == at + 1) in.KeyReleased(k);
  }
}

// The recorded run's input, fed before frame `frame`.
void Script(int frame, InputState& in) {
  Hold(in, frame, 20, 140);
  Keys(in, frame, 150, {KeyCode::Q});
  Tap(in, frame, 192, kButton);
  Tap(in, frame, 210, kEnhance);
  Tap(in, frame, 222, kEnhance);
  Keys(in, frame, 240, {KeyCode::E, KeyCode::W});
  Hold(in, frame, 260, 380);
  Keys(in, frame, 390, {KeyCode::T});
  Hold(in, frame, 400, 470);
}

constexpr int kFrames = 480;

TEST(RecordReplayTest, AReplayOfARecordingGivesTheSameTraceByteForByte) {
  const std::string recording = testing_support::TempPath("record_replay_run", ".jsonl");
  const std::string recordedTrace =
      testing_support::TempPath("record_replay_recorded_trace", ".jsonl");
  const std::string replayedTrace =
      testing_support::TempPath("record_replay_replayed_trace", ".jsonl");
  {
    CaptureRun run(recordedTrace);
    InputRecorder recorder;
    RecordingHeader h;
    h.seed = kSeed;
    h.scene = std::string(game::AdCaptureScene::kName2);
    h.size = kSize;
    ASSERT_TRUE(recorder.Open(recording, h));
    for (int f = 0; f < kFrames; ++f) {
      Script(f, run.t.world.GetInput());
      run.t.world.Step(StepOf(f));
      recorder.Record(StepOf(f), run.t.world);
    }
    ASSERT_TRUE(recorder.Close());
    EXPECT_EQ(recorder.Frames(), kFrames);
  }
  InputRecording loaded;
  std::string error;
  ASSERT_TRUE(InputRecording::ReadFile(recording, loaded, error)) << error;
  ASSERT_EQ(loaded.frames.size(), static_cast<std::size_t>(kFrames));
  {
    CaptureRun run(replayedTrace);
    InputReplay replay(loaded);
    while (!replay.Done()) {
      const float dt = replay.NextDt();
      replay.Feed(run.t.world);
      run.t.world.Step(dt);
    }
  }
  const std::string a = ReadAll(recordedTrace);
  const std::string b = ReadAll(replayedTrace);
  // The run did what it set out to: the keys, the click, two purchases, mining.
  for (const char* event :
       {"\"key\":\"Q\"", "\"event\":\"adClick\"", "\"key\":\"W\"", "\"key\":\"T\"", "\"delta\":-",
        "\"event\":\"burst\"", "\"event\":\"strike\""}) {
    EXPECT_NE(a.find(event), std::string::npos) << event;
  }
  EXPECT_EQ(a.find("\"key\":\"E\""), std::string::npos) << "W wins over E in one frame";
  EXPECT_EQ(a, b);
  std::remove(recording.c_str());
  std::remove(recordedTrace.c_str());
  std::remove(replayedTrace.c_str());
}

// Odd press patterns between two frames (press and release, release and
// press again, a held key let go during a pause) replay exactly.
TEST(RecordReplayTest, EveryPressPatternBetweenTwoFramesReadsBackTheSame) {
  using Feed = std::function<void(World&)>;
  const std::vector<Feed> frames = {
      [](World& w) {
        w.GetInput().PointerPressed({10, 10});
        w.GetInput().KeyPressed(KeyCode::A);
      },
      [](World& w) {
        w.GetInput().PointerMoved({20, 15});
      },
      [](World& w) {  // release and press again
        w.GetInput().PointerReleased({20, 15});
        w.GetInput().PointerPressed({30, 15});
        w.GetInput().KeyReleased(KeyCode::A);
        w.GetInput().KeyPressed(KeyCode::A);
      },
      [](World& w) { w.GetInput().Scrolled(2.5f); },
      [](World& w) { w.SetApplicationPaused(true); },
      [](World& w) { w.SetApplicationPaused(false); },
      [](World& w) {  // a press that does not last
        w.GetInput().PointerPressed({40, 40});
        w.GetInput().PointerReleased({41, 40});
        w.GetInput().KeyPressed(KeyCode::Q);
        w.GetInput().KeyReleased(KeyCode::Q);
      },
      [](World&) {},
  };
  InputRecording recording;
  {
    testing_support::TestWorld t;
    for (const Feed& feed : frames) {
      feed(t.world);
      t.world.Step(1.0f / 60.0f);
      recording.frames.push_back(RecordedFrame::Of(1.0f / 60.0f, t.world));
    }
  }
  testing_support::TestWorld t;
  InputReplay replay(recording);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    replay.Feed(t.world);
    t.world.Step(1.0f / 60.0f);
    EXPECT_EQ(RecordedFrame::Of(1.0f / 60.0f, t.world), recording.frames[i]) << "frame " << i;
  }
}

}  // namespace
