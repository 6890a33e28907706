// What a 1/60 s frame of sound costs the mixer with N voices playing:
//   BM_MixerRenderFrame/N   mixing it into a stereo buffer, as for a device
//   BM_MixerAdvanceFrame/N  only moving the voices on, as a headless run's frame
//                           clock does (nobody hears it)
// Voices loop so that the count stays N; half of them play off the mixer rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.hpp"

namespace {

constexpr int kFrameSamples = 800;  // 1/60 s at 48 kHz

void StartVoices(engine::AudioMixer& mixer, int n) {
  std::vector<float> s(24000);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * std::sin(0.05f * static_cast<float>(i));
  const auto clip = engine::AudioClip::Create("tone", std::move(s), 1, 48000);
  for (int i = 0; i < n; ++i) {
    mixer.StartVoice(
        {.clip = clip, .volume = 0.5f, .pitch = i % 2 == 0 ? 1.0f : 1.25f, .loop = true});
  }
}

void BM_MixerRenderFrame(benchmark::State& state) {
  engine::AudioMixer mixer;
  StartVoices(mixer, static_cast<int>(state.range(0)));
  std::vector<float> out(2 * kFrameSamples);
  for (auto _ : state) {
    mixer.Render(out.data(), kFrameSamples);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixerRenderFrame)->Arg(1)->Arg(16);

void BM_MixerAdvanceFrame(benchmark::State& state) {
  engine::AudioMixer mixer;
  mixer.SetPrepareClips(false);
  StartVoices(mixer, static_cast<int>(state.range(0)));
  for (auto _ : state) mixer.Advance(kFrameSamples);
}
BENCHMARK(BM_MixerAdvanceFrame)->Arg(1)->Arg(16);

}  // namespace
