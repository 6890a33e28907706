#pragma once
// The textures that UI sprites name. A UI sprite refers to its texture by name
// and id only (the UI never reads pixels), so the game registers the textures
// it makes in code here, and a renderer resolves sprites through this.
// Art that is slow to draw can be registered on demand: it is drawn the first
// time a renderer looks it up, so a run that never draws never pays for it.
//
//   auto& lib = world.Service<TextureLibrary>();
//   SpriteRef coin = lib.Sprite("coin", ProceduralTexture::SoftDot(64));
//   lib.AddOnDemand("panel", [] { return MineTextures::RoundedPanel(64, 64, 26.0f); });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {

class TextureLibrary final : public WorldService {
 public:
  explicit TextureLibrary(World& /*world*/) {}

  // Registers `texture` under `name` (replacing an earlier one of that name) and
  // returns the id UI sprites carry for it (never 0).
  std::uint32_t Add(std::string name, std::shared_ptr<Texture> texture);
  // As Add, but the texture is `make`'s, called on the first Find that reaches
  // this entry (on the thread that finds, which is the game thread).
  std::uint32_t AddOnDemand(std::string name, std::function<std::shared_ptr<Texture>()> make);
  // A sprite showing the whole texture, registering it under `name`.
  SpriteRef Sprite(std::string name, std::shared_ptr<Texture> texture,
                   Vector2 pivot = {0.5f, 0.5f});

  // By id first (what Add returned), else by name; null when unknown. Draws an
  // on-demand entry's texture on its first lookup.
  std::shared_ptr<Texture> Find(std::uint32_t id, std::string_view name) const;
  std::shared_ptr<Texture> Find(std::string_view name) const { return Find(0, name); }
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::function<std::shared_ptr<Texture>()> make;  // set until the texture is made
  };
  std::uint32_t Put(Entry entry);
  std::shared_ptr<Texture> TextureAt(std::size_t i) const;

  // Mutable: finding an on-demand entry fills it in, which readers need not see.
  mutable std::vector<Entry> entries_;  // id - 1 indexes it
};

}  // namespace engine
