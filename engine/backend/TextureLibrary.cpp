#include "engine/backend/TextureLibrary.hpp"

namespace engine {

std::uint32_t TextureLibrary::Add(std::string name, std::shared_ptr<Texture> texture) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) {
      entries_[i].texture = std::move(texture);
      return static_cast<std::uint32_t>(i + 1);
    }
  }
  entries_.push_back({std::move(name), std::move(texture)});
  return static_cast<std::uint32_t>(entries_.size());
}

SpriteRef TextureLibrary::Sprite(std::string name, std::shared_ptr<Texture> texture,
                                 Vector2 pivot) {
  engine::Sprite s;
  s.name = name;
  s.texture = name;
  if (texture) {
    s.rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
              static_cast<float>(texture->Height())};
  }
  s.pivot = pivot;
  s.textureId = Add(std::move(name), std::move(texture));
  return MakeSprite(std::move(s));
}

std::shared_ptr<Texture> TextureLibrary::Find(std::uint32_t id, std::string_view name) const {
  if (id > 0 && id <= entries_.size()) {
    const Entry& e = entries_[id - 1];
    if (name.empty() || e.name == name) return e.texture;
  }
  for (const Entry& e : entries_) {
    if (e.name == name) return e.texture;
  }
  return nullptr;
}

}  // namespace engine
