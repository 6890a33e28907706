#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/ItemIcons.hpp"
#include "tests/support/Fnv1a.hpp"

using namespace game;

namespace {

// The image's size and pixels: any change of a single pixel shows.
std::string PixelHash(const engine::Texture& tex) {
  testing_support::Fnv1a h;
  h.Word(static_cast<std::uint32_t>(tex.Width()));
  h.Word(static_cast<std::uint32_t>(tex.Height()));
  for (std::size_t i = 0; i < tex.ByteSize(); ++i) h.Byte(tex.Data()[i]);
  return h.Hex();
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
