#pragma once
// The game's clip library: every sound is synthesised on first use and cached,
// so the sound table names clips by string ("pickaxe_hit") and every row that
// names a clip shares one buffer.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace game {

class GameSounds {
 public:
  // The clip of `name`, or null for a name the library does not know.
  static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
  static const std::vector<std::string_view>& Names();
};

}  // namespace game
