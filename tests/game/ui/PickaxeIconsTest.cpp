#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/UpgradePanelArt.hpp"

using namespace game;

TEST(PickaxeIcons, EachPickaxeHasItsOwnPictureBehindItsSprite) {
  std::set<std::uint32_t> heads;  // the colour at a point of the head, packed
  for (std::string_view name : PickaxeIcons::Names()) {
    const engine::SpriteRef sprite = PickaxeIcons::Get(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(PickaxeIcons::Get(name), sprite);  // drawn once
    const auto tex = PickaxeIcons::GetTexture(sprite->texture);
    ASSERT_NE(tex, nullptr) << name;
    EXPECT_EQ(tex->Width(), PickaxeIcons::kSize);
    EXPECT_EQ(sprite->rect.width, static_cast<float>(PickaxeIcons::kSize));
    // Clear corners, a solid pick across the middle.
    EXPECT_EQ(tex->GetPixel32(2, PickaxeIcons::kSize - 3).a, 0) << name;
    EXPECT_EQ(tex->GetPixel32(PickaxeIcons::kSize / 2, PickaxeIcons::kSize / 2 - 5).a, 255) << name;
    const engine::Color32 c =
        tex->GetPixel32(PickaxeIcons::kSize * 64 / 100, PickaxeIcons::kSize * 68 / 100);
    heads.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
                 c.b);
  }
  EXPECT_EQ(heads.size(), 3u);
  EXPECT_EQ(PickaxeIcons::Get("pickaxe_gold"), nullptr);
  EXPECT_EQ(PickaxeIcons::GetTexture("pickaxe_wood"), nullptr);  // by texture name only
}

TEST(UpgradePanelArt, EverySpriteNamesATextureOfItsOwnSize) {
  for (std::string_view name : UpgradePanelArt::Names()) {
    const engine::SpriteRef sprite = UpgradePanelArt::Get(name);
    ASSERT_NE(sprite, nullptr) << name;
    const auto tex = UpgradePanelArt::GetTexture(sprite->texture);
    ASSERT_NE(tex, nullptr) << name;
    EXPECT_EQ(sprite->rect.width, static_cast<float>(tex->Width())) << name;
    EXPECT_EQ(sprite->rect.height, static_cast<float>(tex->Height())) << name;
    // Every shape stands clear of its corners, so it reads as a shape at any size.
    EXPECT_EQ(tex->GetPixel32(0, 0).a, 0) << name;
  }
  EXPECT_EQ(UpgradePanelArt::Get("upgrade_missing"), nullptr);
}
