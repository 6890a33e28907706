#pragma once
// PCM sound data: interleaved float samples, mono or stereo, at the clip's own
// sample rate. A clip never changes once made and is shared through
// std::shared_ptr<const AudioClip>, so the mixer's audio thread can keep
// reading one while the game drops its own reference.
#include <cstdint>
#include <filesystem>
#include <memory>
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
  int Frames() const { return static_cast<int>(samples_.size()) / channels_; }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency_); }
  const std::vector<float>& Data() const { return samples_; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
      : name_(std::move(name)),
        samples_(std::move(samples)),
        channels_(channels),
        frequency_(frequency) {}

  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int frequency_;
};

}  // namespace engine
