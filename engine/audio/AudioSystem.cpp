#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"

namespace engine {
namespace {
// After everything that may start or stop a sound this frame.
constexpr int kAudioOrder = 1000;
// The frame clock advances in slices of this many frames, a device buffer's
// worth, so fades and ends fall where a device pulling the mix would put them.
constexpr int kClockSlice = 1024;
// A stalled frame (a debugger stop, a long load) should not turn into a long mix.
constexpr double kMaxClockSeconds = 0.5;
}  // namespace

AudioSystem::AudioSystem(World& world) : world_(&world), mixer_(std::make_shared<AudioMixer>()) {
  world.GetFrameLoop().Subscribe(FramePoint::PostLateUpdate, kAudioOrder, [this] { EndOfFrame(); });
}

AudioSystem::~AudioSystem() {
  // A device may still hold the mixer: what these sources started must not play on.
  mixer_->StopAll();
}

void AudioSystem::RenderInto(std::vector<float>& out, int frames) {
  frames = std::max(frames, 0);
  out.assign(2 * static_cast<std::size_t>(frames), 0.0f);
  mixer_->Render(out.data(), frames);
}

void AudioSystem::SetFrameClock(bool on) {
  frameClock_ = on;
  mixer_->SetPrepareClips(!on);
}

void AudioSystem::StopAll() {
  for (AudioSource* s : sources_) s->Stop();
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
    sources_.push_back(&source);
  }
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::EndOfFrame() {
  if (frameClock_) {
    const double seconds = std::min<double>(world_->GetTime().unscaledDeltaTime, kMaxClockSeconds);
    const double owed = seconds * mixer_->SampleRate() + clockRemainder_;
    auto frames = static_cast<int>(std::floor(owed));
    clockRemainder_ = owed - frames;
    // Nobody hears this mix: the voices move on without it being computed.
    while (frames > 0) {
      const int n = std::min(frames, kClockSlice);
      mixer_->Advance(n);
      frames -= n;
    }
  }
  mixer_->Collect();
}

}  // namespace engine
