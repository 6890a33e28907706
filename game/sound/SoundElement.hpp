#pragma once
// One row of the sound table: a clip with the index callers play it by.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {
class JsonReader;
}

namespace game {

struct SoundElement {
  int index = 0;
  std::shared_ptr<const engine::AudioClip> clip;
  float Volume = 1.0f;  // per-effect factor, 0..1
  std::string memo;     // an editor note; nothing reads it

  // {"index": 1, "clip": "pickaxe_hit", "Volume": 0.8, "memo": "..."}; the clip
  // name is resolved through GameSounds, an unknown name is an asset error.
  static SoundElement Read(const engine::JsonReader& r);
};

}  // namespace game
