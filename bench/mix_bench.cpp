// BM_Mix/N: one 10 ms buffer (480 frames at 48 kHz) of N playing voices, the
// work the audio callback does 100 times a second. pct_of_realtime is the share
// of those 10 ms the mix takes; allocs counts heap allocations per buffer
// (the audio thread must make none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/Synth.hpp"

namespace {

void BM_Mix(benchmark::State& state) {
  constexpr int kFrames = 480;
  engine::AudioMixer mixer;
  auto& bgm = mixer.AddGroup("BGM");
  auto& se = mixer.AddGroup("SE");
  mixer.ExposeVolume("Volume_SE", se);
  mixer.SetGroupVolume(bgm, -6.0f);

  // A realistic spread: mono effects at the mixer rate, and stereo clips at
  // 44.1 kHz with pitch changes that take the interpolating path.
  const auto mono = engine::Synth::Jingle();
  engine::Synth stereo(1.0f, 2, 44100);
  stereo.Add({.duration = 0.9f, .frequency = 220.0f, .pan = -0.5f});
  const auto wide = stereo.ToClip("wide");
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    const bool odd = i % 2 == 1;
    mixer.StartVoice({.clip = odd ? wide : mono,
                      .volume = 0.8f,
                      .pitch = odd ? 1.0f + 0.05f * static_cast<float>(i) : 1.0f,
                      .loop = true,
                      .group = odd ? &bgm : &se});
  }
  std::vector<float> out(2 * kFrames);
  mixer.Render(out.data(), kFrames);  // warm: first-render gains settle

  const std::uint64_t before = bench::AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer.Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double iterations = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) / iterations;
  state.counters["pct_of_realtime"] = elapsed.count() / iterations / 0.010 * 100.0;
}
BENCHMARK(BM_Mix)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
