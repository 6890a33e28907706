#pragma once
// Frame timing. The world advances it once per frame; code reads it through the
// static accessors, which look at the current world.
namespace engine {

struct TimeState {
  float deltaTime = 0.0f;          // scaled, clamped to maximumDeltaTime
  float unscaledDeltaTime = 0.0f;  // as measured (or as stepped)
  double time = 0.0;               // scaled time since start
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the platform allows
  int vSyncCount = 1;

  void Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = (realDelta < maximumDeltaTime ? realDelta : maximumDeltaTime) * timeScale;
    time += deltaTime;
    unscaledTime += realDelta;
    realtimeSinceStartup += realDelta;
    ++frameCount;
  }
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeSinceStart();
  static float UnscaledTime();
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int VSyncCount();
  static void SetVSyncCount(int count);
  static TimeState& State();
};

}  // namespace engine
