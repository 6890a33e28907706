/*
 * Checks how clips are read from WAV bytes, created from samples, made on demand, resampled and
 * written back. MakeWav builds its input from a WavFields description with the Put and Tag
 * helpers, so the reader is tested against bytes the engine did not write. Tests of refused input
 * expect AudioClipError, and several also look for the clip's name and the reason in its message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/AudioClip.hpp"

namespace {

using engine::AudioClip;
using engine::AudioClipError;
using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV files store numbers: 0x1234 becomes 34 12.
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
// Copies exactly four characters, so shorter names need their padding space, as in "fmt ".
void Tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// The defaults describe 16-bit mono PCM at 48000 Hz, and each test names only what differs.
// Designated initialisers must follow declaration order, so moving a field here breaks the calls.
struct WavFields {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 48000;
  std::uint16_t bits = 16;
  Bytes data;
  bool extraChunk = false;  // an odd-sized chunk before the data
  // A negative value means the real size of the data. Anything else is written to the header
  // instead, to make a file whose header and contents disagree.
  std::int64_t dataSizeOverride = -1;
};

// Written here byte by byte, independently of the engine's own writer.
Bytes MakeWav(const WavFields& w) {
  Bytes b;
  Tag(b, "RIFF");
  Put32(b, 0);  // patched below
  Tag(b, "WAVE");
  Tag(b, "fmt ");
  Put32(b, 16);
  Put16(b, w.format);
  Put16(b, w.channels);
  Put32(b, w.rate);
  // Bytes per second, then bytes per frame: with the defaults 48000 * 1 * 16 / 8 = 96000, and 2.
  Put32(b, w.rate * w.channels * w.bits / 8);
  Put16(b, static_cast<std::uint16_t>(w.channels * w.bits / 8));
  Put16(b, w.bits);
  if (w.extraChunk) {
    Tag(b, "LIST");
    // The size leaves out the pad byte, so a reader must skip 4 bytes for a size of 3 or it will
    // look for the next chunk one byte too early.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
  }
  Tag(b, "data");
  Put32(b, w.dataSizeOverride >= 0 ? static_cast<std::uint32_t>(w.dataSizeOverride)
                                   : static_cast<std::uint32_t>(w.data.size()));
  b.insert(b.end(), w.data.begin(), w.data.end());
  // The RIFF size does not count its own tag and size field, which are the first 8 bytes. It is
  // known only now that all chunks are in place.
  const auto riff = static_cast<std::uint32_t>(b.size() - 8);
  std::memcpy(b.data() + 4, &riff, 4);
  return b;
}

Bytes Pcm16(std::initializer_list<std::int16_t> values) {
  Bytes b;
  // The cast keeps the bit pattern of negative values: -1 is stored as FF FF.
  for (std::int16_t v : values) Put16(b, static_cast<std::uint16_t>(v));
  return b;
}

Bytes Float32(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) {
    std::uint32_t u;
    // Copies the bits of the float unchanged; a cast would convert the value instead.
    std::memcpy(&u, &v, 4);
    Put32(b, u);
  }
  return b;
}

TEST(AudioClip, LoadsA16BitMonoWavFromDisk) {
  const auto file = std::filesystem::temp_directory_path() / "deepvein_clip_test_16.wav";
  {
    const Bytes wav = MakeWav({.rate = 22050, .data = Pcm16({0, 16384, -32768, 32767, -1})});
    // The stream closes at the end of this block, so the whole file is written before LoadWav
    // opens it.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  const auto clip = AudioClip::LoadWav(file);
  std::filesystem::remove(file);
  EXPECT_EQ(clip->Name(), file.generic_string());
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Frames(), 5);
  // Samples are divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1, while 32767 stays
  // just below 1. These values are exact in a float, so they can be compared for equality.
  EXPECT_EQ(clip->Data(),
            (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f, -1.0f / 32768.0f}));
  EXPECT_FLOAT_EQ(clip->Length(), 5.0f / 22050.0f);
}

TEST(AudioClip, LoadsA32BitFloatStereoWavPastOtherChunks) {
  const Bytes wav = MakeWav({.format = 3,
                             .channels = 2,
                             .bits = 32,
                             .data = Float32({0.25f, -0.5f, 1.0f, -1.0f}),
                             .extraChunk = true});
  const auto clip = AudioClip::FromWav(wav, "lr.wav");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frames(), 2);
  EXPECT_EQ(clip->Data(), (std::vector<float>{0.25f, -0.5f, 1.0f, -1.0f}));
}

TEST(AudioClip, OwnWriterRoundTripsThroughTheReader) {
  const auto clip = AudioClip::Create("x", {0.0f, 0.3f, -0.7f, 1.5f, -2.0f, 0.001f}, 2, 44100);
  const auto back = AudioClip::FromWav(clip->EncodeWav16(), "x.wav");
  ASSERT_EQ(back->Channels(), 2);
  ASSERT_EQ(back->Frequency(), 44100);
  const float expected[] = {0.0f, 0.3f, -0.7f, 1.0f, -1.0f, 0.001f};  // clamped to full scale
  // The tolerance is slightly more than one 16-bit step of 1/32768, which leaves room for rounding
  // and for a positive full scale just under 1.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(back->Data()[i], expected[i], 1.0f / 32000.0f) << i;
}

TEST(AudioClip, MalformedWavsAreRejectedWithAClearReason) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  Bytes notWave = MakeWav({.data = Pcm16({1})});
  // Bytes 8 to 11 hold the form type, after the RIFF tag and size.
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  Bytes noFmt;
  Tag(noFmt, "RIFF");
  // 4 bytes for "WAVE" and 8 for the header of the empty data chunk.
  Put32(noFmt, 12);
  Tag(noFmt, "WAVE");
  Tag(noFmt, "data");
  Put32(noFmt, 0);
  Bytes noData = MakeWav({.data = {}});
  noData.resize(noData.size() - 8);  // drop the empty data chunk header
  // Each case spoils one thing, so the expected reason is the one that applies. For "half frame",
  // three 16-bit samples make 6 bytes, which is not a multiple of the 4-byte stereo frame;
  // "truncated" announces 400 bytes but holds 4.
  const Case cases[] = {
      {"empty", {}, "not a RIFF file"},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
       "not a RIFF file"},
      {"not wave", notWave, "not WAVE"},
      {"no fmt", noFmt, "no 'fmt ' chunk"},
      {"no data", noData, "no 'data' chunk"},
      {"8-bit", MakeWav({.bits = 8, .data = {1, 2}}), "PCM bit depth 8"},
      {"24-bit", MakeWav({.bits = 24, .data = {1, 2, 3}}), "PCM bit depth 24"},
      {"64-bit float", MakeWav({.format = 3, .bits = 64, .data = Bytes(8)}), "float bit depth 64"},
      {"adpcm", MakeWav({.format = 2, .data = Pcm16({1})}), "sample format 2"},
      {"6 channels", MakeWav({.channels = 6, .data = Bytes(12)}), "channel count 6"},
      {"no rate", MakeWav({.rate = 0, .data = Pcm16({1})}), "sample rate 0"},
      {"half frame", MakeWav({.channels = 2, .data = Pcm16({1, 2, 3})}), "not whole 4-byte frames"},
      {"truncated", MakeWav({.data = Pcm16({1, 2}), .dataSizeOverride = 400}),
       "data chunk is truncated"},
  };
  for (const Case& c : cases) {
    try {
      AudioClip::FromWav(c.bytes, "bad.wav");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const AudioClipError& e) {
      const std::string message = e.what();
      // The message must start its reason with the clip's name, so that a bad file can be found
      // from the log.
      EXPECT_NE(message.find("bad.wav: "), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(AudioClip, MissingFileIsAnError) {
  EXPECT_THROW(AudioClip::LoadWav("/nonexistent/deepvein/none.wav"), AudioClipError);
}

TEST(AudioClip, CreateChecksItsArguments) {
  EXPECT_THROW(AudioClip::Create("c", {0.0f}, 0, 48000), AudioClipError);
  EXPECT_THROW(AudioClip::Create("c", {0.0f, 0.0f, 0.0f}, 3, 48000), AudioClipError);
  EXPECT_THROW(AudioClip::Create("c", {0.0f}, 1, 0), AudioClipError);
  // Three samples cannot fill whole stereo frames. No samples at all is valid, as the next line
  // shows.
  EXPECT_THROW(AudioClip::Create("c", {0.0f, 0.0f, 0.0f}, 2, 48000), AudioClipError);
  EXPECT_NO_THROW(AudioClip::Create("c", {}, 2, 48000));
}

TEST(AudioClip, NonFiniteSamplesBecomeSilence) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto clip = AudioClip::Create("c", {0.5f, std::nanf(""), -inf, inf}, 1, 48000);
  // A NaN never equals anything, so this comparison would also fail if one were left in the data.
  EXPECT_EQ(clip->Data(), (std::vector<float>{0.5f, 0.0f, 0.0f, 0.0f}));
  const auto wav = AudioClip::FromWav(
      MakeWav({.format = 3, .bits = 32, .data = Float32({std::nanf(""), 0.25f})}), "nan.wav");
  EXPECT_EQ(wav->Data(), (std::vector<float>{0.0f, 0.25f}));
}

TEST(AudioClip, OnDemandClipKnowsItsLengthAtOnceAndMakesItsSamplesOnce) {
  int made = 0;
  // The arguments promise 2 channels at 24000 Hz and 2 frames, so the function has to return 4
  // samples. Length and frame count come from that promise, without calling it.
  const auto clip = AudioClip::CreateOnDemand("later", 2, 24000, 2, [&] {
    ++made;
    return std::vector<float>{0.5f, -0.5f, std::nanf(""), 0.25f};
  });
  EXPECT_EQ(clip->Frames(), 2);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 24000.0f);
  EXPECT_FALSE(clip->IsReady());
  EXPECT_EQ(made, 0);
  // The first Data() call runs the function and cleans the NaN to 0; the second must reuse the
  // result, which the count of 1 confirms.
  EXPECT_EQ(clip->Data(), (std::vector<float>{0.5f, -0.5f, 0.0f, 0.25f}));
  EXPECT_EQ(clip->Data().size(), 4u);
  EXPECT_TRUE(clip->IsReady());
  EXPECT_EQ(made, 1);
  EXPECT_EQ(clip->Resampled(48000)->Frames(), 4);
}

TEST(AudioClip, OnDemandClipChecksItsArgumentsAndWhatItMade) {
  const auto make = [] { return std::vector<float>(3, 0.0f); };
  EXPECT_THROW(AudioClip::CreateOnDemand("c", 3, 48000, 1, make), AudioClipError);
  EXPECT_THROW(AudioClip::CreateOnDemand("c", 1, 0, 3, make), AudioClipError);
  EXPECT_THROW(AudioClip::CreateOnDemand("c", 1, 48000, -1, make), AudioClipError);
  EXPECT_THROW(AudioClip::CreateOnDemand("c", 1, 48000, 3, nullptr), AudioClipError);
  // Made samples that do not fill the promised length are refused, by name.
  const auto wrong = AudioClip::CreateOnDemand("short", 2, 48000, 3, make);
  try {
    wrong->Data();
    ADD_FAILURE() << "a short clip was accepted";
  } catch (const AudioClipError& e) {
    EXPECT_NE(std::string(e.what()).find("short: made 3 samples"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(wrong->IsReady());
}

TEST(AudioClip, ResampledInterpolatesLinearly) {
  const auto clip = AudioClip::Create("c", {0.0f, 1.0f, 0.0f, -1.0f}, 1, 24000);
  const auto up = clip->Resampled(48000);
  EXPECT_EQ(up->Frequency(), 48000);
  // Output sample i reads the source at i / 2, so sample 1 lies halfway between 0 and 1 and gives
  // 0.5. Sample 7 falls at 3.5, past the last source sample, and repeats its value of -1.
  EXPECT_EQ(up->Data(), (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.0f}));
  const auto down = up->Resampled(24000);
  // Going back down picks every second sample, which is exactly the original data.
  EXPECT_EQ(down->Data(), (std::vector<float>{0.0f, 1.0f, 0.0f, -1.0f}));
}

}  // namespace
