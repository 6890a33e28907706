/*
 * Keeps textures in a growing list where an entry's id is its position plus one. Add, AddOnDemand
 * and Sprite all register through Put, and Find reaches an entry by id or name and hands it to
 * TextureAt, which runs a pending maker once and keeps its result.
 */
#include "engine/backend/TextureLibrary.hpp"

namespace engine {

std::uint32_t TextureLibrary::Add(std::string name, std::shared_ptr<Texture> texture) {
  return Put({std::move(name), std::move(texture), {}});
}

std::uint32_t TextureLibrary::AddOnDemand(std::string name,
                                          std::function<std::shared_ptr<Texture>()> make) {
  return Put({std::move(name), nullptr, std::move(make)});
}

// Reusing the slot of an equal name keeps ids already handed out valid; they then resolve to the
// new texture.
std::uint32_t TextureLibrary::Put(Entry entry) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == entry.name) {
      entries_[i] = std::move(entry);
      return static_cast<std::uint32_t>(i + 1);
    }
  }
  entries_.push_back(std::move(entry));
  return static_cast<std::uint32_t>(entries_.size());
}

std::shared_ptr<Texture> TextureLibrary::TextureAt(std::size_t i) const {
  if (entries_[i].make) {
    // Taken out before the call: a maker that throws is not retried on every
    // lookup, and one that registers more textures may move the entries.
    const auto make = std::move(entries_[i].make);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly for the
    // test above to fail next time.
    entries_[i].make = nullptr;
    std::shared_ptr<Texture> made = make();
    entries_[i].texture = std::move(made);
  }
  return entries_[i].texture;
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
    // An id whose entry has another name is not trusted; the search by name below decides instead.
    if (name.empty() || entries_[id - 1].name == name) return TextureAt(id - 1);
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return TextureAt(i);
  }
  return nullptr;
}

}  // namespace engine
