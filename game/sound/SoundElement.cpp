#include "game/sound/SoundElement.hpp"

#include "engine/assets/JsonReader.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

SoundElement SoundElement::Read(const engine::JsonReader& r) {
  SoundElement e;
  e.index = r.Required<int>("index");
  // Names outside the library fail here, at the row's "clip", with the list of
  // names that would have worked.
  const std::vector<std::string_view>& names = GameSounds::Names();
  e.clip = GameSounds::Get(names[static_cast<std::size_t>(r.RequiredEnum("clip", names))]);
  e.Volume = r.Optional<float>("Volume", 1.0f, {0.0f, 1.0f});
  e.memo = r.Optional<std::string>("memo", "");
  return e;
}

}  // namespace game
