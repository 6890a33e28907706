#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "game/sound/GameSounds.hpp"
#include "tests/support/Fnv1a.hpp"

using namespace game;

namespace {

// The clip's format and the bits of every sample: a change of one sample anywhere shows.
std::string SampleHash(const engine::AudioClip& clip) {
  testing_support::Fnv1a h;
  h.Word(static_cast<std::uint32_t>(clip.Channels()));
  h.Word(static_cast<std::uint32_t>(clip.Frequency()));
  h.Word(static_cast<std::uint32_t>(clip.Frames()));
  for (float s : clip.Data()) {
    std::uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    h.Word(bits);
  }
  return h.Hex();
}

struct PinnedSound {
  std::string_view name;
  std::string_view hash;
};

// Every sound as it has always been synthesised; a change to the synthesis
// that moves a sample has to change these on purpose.
constexpr PinnedSound kPinned[] = {
    {"pickaxe_hit", "bcc3b11cbde9952b"}, {"laser", "fa9d27e9d2b943c6"},
    {"item_get", "0438d9b60a77a110"},    {"enhance", "2b86d9750c0fc3fe"},
    {"upgrade", "213ac365827f78c4"},     {"button", "729f9595235f2bcb"},
    {"bgm_calm", "969d2424bd9fd6c6"},
};

}  // namespace

TEST(GameSounds, EveryNameSynthesisesThePinnedSamples) {
  ASSERT_EQ(GameSounds::Names().size(), std::size(kPinned));
  for (const PinnedSound& pin : kPinned) {
    const auto clip = GameSounds::Get(pin.name);
    ASSERT_NE(clip, nullptr) << pin.name;
    EXPECT_EQ(GameSounds::Get(pin.name), clip) << pin.name;  // one clip per name
    EXPECT_GT(clip->Frames(), 0) << pin.name;
    EXPECT_EQ(SampleHash(*clip), pin.hash) << pin.name;
  }
  EXPECT_EQ(GameSounds::Get("nope"), nullptr);
}
