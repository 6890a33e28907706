#include "game/sound/GameSounds.hpp"

#include <array>

#include "engine/audio/Synth.hpp"

namespace game {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// "Bought it": two bright square blips a fifth apart, short enough to stack on
// a fast run of purchases.
Clip MakeEnhance() {
  engine::Synth s(0.32f);
  const engine::Envelope env{.attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.08f};
  s.Add({.wave = engine::Waveform::Square,
         .start = 0.0f,
         .duration = 0.06f,
         .frequency = engine::Synth::NoteHz(76),
         .volume = 0.35f,
         .duty = 0.25f,
         .lowpassHz = 6000.0f,
         .envelope = env});
  s.Add({.wave = engine::Waveform::Square,
         .start = 0.08f,
         .duration = 0.1f,
         .frequency = engine::Synth::NoteHz(83),
         .volume = 0.35f,
         .duty = 0.25f,
         .lowpassHz = 6000.0f,
         .envelope = env});
  s.Add({.wave = engine::Waveform::Sine,
         .start = 0.08f,
         .duration = 0.12f,
         .frequency = engine::Synth::NoteHz(95),
         .volume = 0.15f,
         .envelope = env});
  return s.Normalize(0.8f).ToClip("enhance");
}

// A soft tick for buttons that do not buy anything.
Clip MakeButton() {
  engine::Synth s(0.08f);
  s.Add({.wave = engine::Waveform::Triangle,
         .duration = 0.02f,
         .frequency = 1400.0f,
         .frequencyEnd = 900.0f,
         .volume = 0.5f,
         .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f}});
  return s.Normalize(0.6f).ToClip("button");
}

struct Entry {
  std::string_view name;
  Clip (*make)();
};

// The names the sound table may use. Synthesis runs once per name, on the
// first request, so a run that never plays music never builds the long loop.
const std::array<Entry, 7> kEntries{{
    {"pickaxe_hit", &engine::Synth::Impact},
    {"laser", &engine::Synth::Zap},
    {"item_get", &engine::Synth::Pop},
    {"enhance", &MakeEnhance},
    {"upgrade", &engine::Synth::Jingle},
    {"button", &MakeButton},
    {"bgm_calm", [] { return engine::Synth::CalmLoop(4); }},
}};

}  // namespace

std::shared_ptr<const engine::AudioClip> GameSounds::Get(std::string_view name) {
  static std::array<Clip, kEntries.size()> cache;
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    if (kEntries[i].name != name) continue;
    if (!cache[i]) cache[i] = kEntries[i].make();
    return cache[i];
  }
  return nullptr;
}

const std::vector<std::string_view>& GameSounds::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Entry& e : kEntries) out.push_back(e.name);
    return out;
  }();
  return names;
}

}  // namespace game
