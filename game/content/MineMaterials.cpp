/*
 * Builds the mine's materials: each factory picks a shader by name, names the material and sets
 * only the properties that kind needs. The factories keep no material themselves, so sharing one
 * among many blocks depends on the caller reusing the returned pointer.
 */
#include "game/content/MineMaterials.hpp"

#include "engine/render/Shader.hpp"
#include "game/content/MineTextures.hpp"

namespace game {
namespace {

// Textures are shared by every material that uses them; they are made once per
// process and never change.
const std::shared_ptr<engine::Texture>& RockDetail() {
  // Made on the first call, then held until the process ends.
  static const auto t = MineTextures::RockDetail();
  return t;
}
const std::shared_ptr<engine::Texture>& Cracks() {
  static const auto t = MineTextures::Cracks();
  return t;
}
const std::shared_ptr<engine::Texture>& Dot() {
  static const auto t = MineTextures::Dot();
  return t;
}
const std::shared_ptr<engine::Texture>& Chip() {
  static const auto t = MineTextures::Chip();
  return t;
}

}  // namespace

std::shared_ptr<engine::Material> MineMaterials::Block(const engine::Color& glow,
                                                       const engine::Color& emission) {
  auto m = engine::Material::Create("Lit");
  m->SetName("Block");
  m->SetMainColor(kBlockBase);
  m->SetMainTexture(RockDetail());
  m->SetColor(engine::shader_ids::EmissionColor(), emission);
  m->SetColor(engine::shader_ids::GlowColor(), glow);
  // Only the texture is set; BlockCrackOverlay supplies the amount per renderer, and an absent
  // amount reads as zero, so an undamaged block shows no cracks.
  m->SetTexture(engine::shader_ids::CrackTex(), Cracks());
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Floor(float tilesX, float tilesZ) {
  auto m = engine::Material::Create("Lit");
  m->SetName("Floor");
  m->SetMainTexture(MineTextures::Floor());
  // With {4, 6}, UVs from 0 to 1 repeat the texture 4 by 6 times.
  m->SetTextureScale("_MainTex", {tilesX, tilesZ});
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Rim() {
  auto m = engine::Material::Create("Lit");
  m->SetName("Rim");
  m->SetMainTexture(RockDetail());
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Glowing(const engine::Color& emission) {
  auto m = engine::Material::Create("Lit");
  m->SetName("Glowing");
  m->SetColor(engine::shader_ids::EmissionColor(), emission);
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Model() {
  auto m = engine::Material::Create("Lit");
  m->SetName("Model");
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Area(const engine::Color& color) {
  auto m = engine::Material::Create("Unlit");
  m->SetName("Area");
  // Lets the alpha of `color` take effect; AreaSquare's vertex alpha dims the centre to 0.45 of
  // the frame's.
  m->SetBlendMode(engine::BlendMode::Transparent);
  m->SetMainColor(color);
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Debris() {
  auto m = engine::Material::Create("Sprite");
  m->SetName("Debris");
  m->SetMainTexture(Chip());
  return m;
}

std::shared_ptr<engine::Material> MineMaterials::Sparks() {
  // Additive blending gives the same sum in any order, so overlapping sparks need no sorting.
  auto m = engine::Material::Create("UnlitAdditive");
  m->SetName("Sparks");
  m->SetMainTexture(Dot());
  return m;
}

}  // namespace game
