#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "game/ui/ItemIcons.hpp"

using namespace game;

namespace {

// FNV-1a over the image's size and pixels: any change of a single pixel shows.
std::string PixelHash(const engine::Texture& tex) {
  std::uint64_t h = 14695981039346656037ull;
  auto mix = [&](std::uint8_t b) { h = (h ^ b) * 1099511628211ull; };
  for (int v : {tex.Width(), tex.Height()}) {
    for (int i = 0; i < 4; ++i) mix(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  for (std::size_t i = 0; i < tex.ByteSize(); ++i) mix(tex.Data()[i]);
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

struct PinnedIcon {
  std::string_view name;
  std::string_view hash;
};

// The pictures as they have always been drawn; a change to the drawing code
// that moves a pixel has to change these on purpose.
constexpr PinnedIcon kPinned[] = {
    {"coin", "9a93a4f555919a83"},
    {"ore_red", "19e44b5ee36763a2"},
    {"ore_blue", "8113e81fdb269ce9"},
    {"ore_green", "0f8bd7e84808e6e2"},
};

}  // namespace

TEST(ItemIcons, EveryIconDrawsThePinnedPicture) {
  ASSERT_EQ(ItemIcons::Names().size(), std::size(kPinned));
  for (const PinnedIcon& pin : kPinned) {
    const engine::SpriteRef sprite = ItemIcons::Get(pin.name);
    ASSERT_NE(sprite, nullptr) << pin.name;
    const auto tex = ItemIcons::GetTexture(sprite->texture);
    ASSERT_NE(tex, nullptr) << pin.name;
    EXPECT_EQ(ItemIcons::GetTexture(sprite->texture), tex) << pin.name;  // drawn once
    EXPECT_EQ(PixelHash(*tex), pin.hash) << pin.name;
  }
}
