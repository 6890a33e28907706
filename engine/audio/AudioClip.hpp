#pragma once
// PCM sound data: interleaved float samples, mono or stereo, at the clip's own
// sample rate. A clip never changes once made and is shared through
// std::shared_ptr<const AudioClip>, so the mixer's audio thread can keep
// reading one while the game drops its own reference.
//
// A clip may be made on demand (CreateOnDemand): its format and length are
// known at once, its samples are computed the first time Data() is asked for.
// Playing a sound that nobody hears (a headless run advances voices without
// mixing) then never pays for making it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Bad clip arguments or an unreadable WAV; the message names the source and the fault.
class AudioClipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AudioClip {
 public:
  // `samples` is interleaved (L R L R ... for stereo); channels is 1 or 2 and the
  // sample count a multiple of it; frequency is in Hz. Non-finite samples become
  // 0. Throws AudioClipError.
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                 int channels, int frequency);
  // A clip of `frames` frames whose samples `make` computes on the first Data()
  // call, on whichever thread makes it (once, however many threads ask). `make`
  // must return exactly frames * channels samples, or Data() throws
  // AudioClipError; non-finite samples become 0 as with Create.
  static std::shared_ptr<const AudioClip> CreateOnDemand(std::string name, int channels,
                                                         int frequency, int frames,
                                                         std::function<std::vector<float>()> make);

  // RIFF/WAVE with 16-bit integer PCM or 32-bit float samples, mono or stereo
  // (the extensible header form too). Throws AudioClipError naming the file.
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file);
  static std::shared_ptr<const AudioClip> FromWav(std::span<const std::uint8_t> bytes,
                                                  std::string name);
  // This clip as a 16-bit PCM WAV file image (samples clamped to [-1, 1]).
  std::vector<std::uint8_t> EncodeWav16() const;

  // A copy at another rate, linearly interpolated. The mixer already resamples
  // on the fly; this is for tools and for clips played very often at one rate.
  std::shared_ptr<const AudioClip> Resampled(int frequency) const;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Sample frames: one sample per channel.
  int Frames() const { return frames_; }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency_); }
  // Makes an on-demand clip's samples if they are not made yet.
  const std::vector<float>& Data() const {
    if (!ready_.load(std::memory_order_acquire)) Make();
    return samples_;
  }
  // False for an on-demand clip whose samples nobody has asked for yet.
  bool IsReady() const { return ready_.load(std::memory_order_acquire); }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency, int frames)
      : name_(std::move(name)),
        samples_(std::move(samples)),
        channels_(channels),
        frequency_(frequency),
        frames_(frames) {}
  void Make() const;

  std::string name_;
  // Written once, under makeMutex_, for an on-demand clip, then published by
  // ready_; fixed from the start otherwise.
  mutable std::vector<float> samples_;
  int channels_;
  int frequency_;
  int frames_;
  std::function<std::vector<float>()> make_;
  mutable std::mutex makeMutex_;
  mutable std::atomic<bool> ready_{true};
};

}  // namespace engine
