/*
 * Builds read-only clips of interleaved float samples and converts them to and from WAV bytes.
 * Create takes finished samples, while CreateOnDemand stores a maker that Make runs later under a
 * mutex, publishing the result through ready_. LoadWav reads a file into memory for FromWav, which
 * walks the chunks, checks the format and ends in Create. Both the eager and the deferred path
 * replace non-finite samples with silence.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV fields are little-endian; assembling them byte by byte works at any alignment and on any
// host byte order.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // The lowest byte goes first: 44100 is 0xAC44 and is written as 44 AC 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Since this never returns, callers can go on as though the tested condition holds, as FromWav
// does when it reads fmt after its null test.
[[noreturn]] void Fail(const std::string& name, const std::string& why) {
  throw AudioClipError(name + ": " + why);
}

void CheckFormat(const std::string& name, int channels, int frequency) {
  if (channels != 1 && channels != 2) {
    Fail(name, "a clip has 1 or 2 channels, not " + std::to_string(channels));
  }
  if (frequency <= 0) Fail(name, "sample rate must be positive, not " + std::to_string(frequency));
}

// A NaN or infinity would poison every sample it is mixed or interpolated with.
void ZeroNonFinite(std::vector<float>& samples) {
  for (float& s : samples) {
    if (!std::isfinite(s)) s = 0.0f;
  }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int channels, int frequency) {
  CheckFormat(name, channels, frequency);
  // Five samples in two channels leave a remainder of 1 and are refused; an empty vector passes as
  // a clip of zero frames.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    Fail(name, std::to_string(samples.size()) + " samples do not fill whole " +
                   std::to_string(channels) + "-channel frames");
  }
  ZeroNonFinite(samples);
  const auto frames = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(samples), channels, frequency, frames));
}

std::shared_ptr<const AudioClip> AudioClip::CreateOnDemand(
    std::string name, int channels, int frequency, int frames,
    std::function<std::vector<float>()> make) {
  CheckFormat(name, channels, frequency);
  // The length is fixed here, before any sample exists, and Make later holds the maker to it.
  if (frames < 0) Fail(name, "a clip cannot have " + std::to_string(frames) + " frames");
  if (!make) Fail(name, "an on-demand clip needs something to make its samples");
  auto* clip = new AudioClip(std::move(name), {}, channels, frequency, frames);
  clip->make_ = std::move(make);
  // Relaxed is enough because no other thread can see the clip before it is returned.
  clip->ready_.store(false, std::memory_order_relaxed);
  return std::shared_ptr<const AudioClip>(clip);
}

void AudioClip::Make() const {
  std::lock_guard lock(makeMutex_);
  // The mutex already orders this load after an earlier maker's store, so it can be relaxed.
  if (ready_.load(std::memory_order_relaxed)) return;  // another thread made them meanwhile
  std::vector<float> made = make_();
  const std::size_t want = static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_);
  // If the length is wrong or make_ throws, ready_ stays false and samples_ is untouched, so the
  // next call to Make runs the maker again.
  if (made.size() != want) {
    Fail(name_, "made " + std::to_string(made.size()) + " samples where its length needs " +
                    std::to_string(want));
  }
  ZeroNonFinite(made);
  samples_ = std::move(made);
  // The flag is set only after samples_ is filled; the release order lets a thread that reads true
  // with acquire see the samples too.
  ready_.store(true, std::memory_order_release);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string name = file.generic_string();
  if (!in) Fail(name, "cannot open the file");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return FromWav(bytes, name);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes,
                                                    std::string name) {
  // Twelve bytes hold the RIFF tag, the size field and the WAVE tag, so the length test keeps both
  // comparisons in bounds.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) {
    Fail(name, "not a RIFF file");
  }
  if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) Fail(name, "a RIFF file but not WAVE");

  const std::uint8_t* fmt = nullptr;
  std::size_t fmtSize = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t at = 12;
  // Chunks are walked by their sizes; the RIFF size field is not trusted, since
  // some writers leave it wrong.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::size_t size = U32(chunk + 4);
    const std::size_t bodyAt = at + 8;
    // Comparing with the bytes left, rather than adding size to bodyAt, cannot overflow; the loop
    // condition ensures bodyAt is not past the end.
    if (size > bytes.size() - bodyAt) {
      if (std::memcmp(chunk, "data", 4) == 0) {
        Fail(name, "data chunk is truncated (" + std::to_string(size) + " bytes declared, " +
                       std::to_string(bytes.size() - bodyAt) + " present)");
      }
      Fail(name, "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                     "' runs past the end of the file");
    }
    // The first chunk of each kind counts; duplicates and unknown chunks are stepped over.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && fmt == nullptr) {
      fmt = chunk + 8;
      fmtSize = size;
    } else if (std::memcmp(chunk, "data", 4) == 0 && data == nullptr) {
      data = chunk + 8;
      dataSize = size;
    }
    // The pad byte is not in the declared size: a 5-byte body at 20 puts the next chunk at 26. If
    // the last pad is missing, the loop simply ends.
    at = bodyAt + size + (size & 1);  // chunks are padded to even sizes
  }
  if (fmt == nullptr) Fail(name, "no 'fmt ' chunk");
  // Sixteen bytes cover the fields read below, the last being the bit depth at offset 14.
  if (fmtSize < 16) Fail(name, "'fmt ' chunk too short (" + std::to_string(fmtSize) + " bytes)");
  if (data == nullptr) Fail(name, "no 'data' chunk");

  std::uint16_t format = U16(fmt);
  const int channels = U16(fmt + 2);
  const std::uint32_t rate = U32(fmt + 4);
  const int bits = U16(fmt + 14);
  if (format == kFormatExtensible) {
    // The sub-format GUID takes 16 bytes from offset 24, hence 40.
    if (fmtSize < 40) Fail(name, "extensible 'fmt ' chunk too short");
    format = U16(fmt + 24);  // the first two bytes of the sub-format GUID
  }
  if (format != kFormatPcm && format != kFormatFloat) {
    Fail(name, "unsupported sample format " + std::to_string(format) +
                   " (16-bit PCM or 32-bit float only)");
  }
  if (format == kFormatPcm && bits != 16) {
    Fail(name, "unsupported PCM bit depth " + std::to_string(bits) + " (16-bit only)");
  }
  if (format == kFormatFloat && bits != 32) {
    Fail(name, "unsupported float bit depth " + std::to_string(bits) + " (32-bit only)");
  }
  if (channels != 1 && channels != 2) {
    Fail(name, "unsupported channel count " + std::to_string(channels) + " (mono or stereo)");
  }
  // The upper bound also keeps the later cast of rate to int in range.
  if (rate == 0 || rate > 768000) Fail(name, "implausible sample rate " + std::to_string(rate));
  // With 16 or 32 bits and one or two channels this is 2, 4 or 8, so the remainder below never
  // divides by zero.
  const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
  if (dataSize % frameBytes != 0) {
    Fail(name, "data chunk of " + std::to_string(dataSize) + " bytes is not whole " +
                   std::to_string(frameBytes) + "-byte frames");
  }

  const std::size_t count = dataSize / (bits / 8);
  std::vector<float> samples(count);
  if (format == kFormatPcm) {
    for (std::size_t i = 0; i < count; ++i) {
      // The signed cast restores negative values: 0x8000 becomes -32768 and scales to -1.0, while
      // 32767 ends just under 1.0.
      const auto v = static_cast<std::int16_t>(U16(data + 2 * i));
      samples[i] = static_cast<float>(v) / 32768.0f;
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t bitsOf = U32(data + 4 * i);
      float v;
      // Copying the bits gives the float without an aliasing violation; a NaN read here is zeroed
      // in Create.
      std::memcpy(&v, &bitsOf, sizeof v);
      samples[i] = v;
    }
  }
  return Create(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

std::vector<std::uint8_t> AudioClip::EncodeWav16() const {
  const std::vector<float>& samples = Data();
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<std::uint16_t>(channels_));
  Put32(out, static_cast<std::uint32_t>(frequency_));
  // Bytes per second, followed by bytes per frame: stereo at 44100 Hz gives 176400 and 4.
  Put32(out, static_cast<std::uint32_t>(frequency_ * channels_ * 2));
  Put16(out, static_cast<std::uint16_t>(channels_ * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamping keeps the rounded value within 16 bits: 1.5 is written as 32767 and -1.0 as -32767.
    // FromWav divides by 32768, so full scale reads back slightly below 1.0.
    const float c = std::clamp(s, -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(c * 32767.0f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

std::shared_ptr<const AudioClip> AudioClip::Resampled(int frequency) const {
  if (frequency <= 0) Fail(name_, "sample rate must be positive, not " + std::to_string(frequency));
  const int frames = Frames();
  const std::vector<float>& samples = Data();
  // An empty clip must leave here, because frames - 1 would turn into a huge index below.
  if (frequency == frequency_ || frames == 0) {
    return Create(name_, samples, channels_, frequency);
  }
  const auto outFrames =
      static_cast<std::size_t>(std::llround(static_cast<double>(frames) * frequency / frequency_));
  std::vector<float> out(outFrames * static_cast<std::size_t>(channels_));
  // Source frames advanced per output frame. Three frames going from 22050 to 44100 Hz become six
  // with a step of 0.5; the last one lies at 2.5, where i and j are both 2, so it repeats the
  // final frame instead of reading past it.
  const double step = static_cast<double>(frequency_) / frequency;
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double pos = static_cast<double>(f) * step;
    const auto i = std::min(static_cast<std::size_t>(pos), static_cast<std::size_t>(frames - 1));
    const std::size_t j = std::min(i + 1, static_cast<std::size_t>(frames - 1));
    const auto frac = static_cast<float>(pos - static_cast<double>(i));
    for (int c = 0; c < channels_; ++c) {
      const float a = samples[i * channels_ + c];
      const float b = samples[j * channels_ + c];
      out[f * channels_ + c] = a + (b - a) * frac;
    }
  }
  return Create(name_, std::move(out), channels_, frequency);
}

}  // namespace engine
