#include "tests/fuzz/FuzzTargets.hpp"

#include <array>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "game/content/MineTemplates.hpp"
#include "game/core/SO_DebugGameParam.hpp"
#include "game/core/SO_Progression.hpp"
#include "game/field/SO_BlockData.hpp"
#include "game/levels/SO_LevelGoal.hpp"
#include "game/sound/SO_SoundData.hpp"
#include "game/ui/SO_Item.hpp"
#include "game/ui/SO_PickaxeParam.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"
#include "zubkit/toolkit/ColorSo.hpp"
#include "zubkit/toolkit/Data.hpp"
#include "zubkit/toolkit/SceneLoaderSO.hpp"
#include "zubkit/toolkit/ZubCanvasLimitMax.hpp"

namespace testing_support {
namespace {

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The same path every data asset takes at start-up, from the text on.
template <class T>
bool LoadAsset(std::span<const std::uint8_t> bytes) {
  // The loader remembers each file's warnings for the whole run; across
  // millions of inputs under one name that memory would only grow.
  struct Forget {
    ~Forget() { engine::Assets::ForgetWarnings(); }
  } forget;
  try {
    (void)engine::Assets::LoadText<T>(AsText(bytes), "fuzz.json");
    return true;
  } catch (const engine::AssetError&) {
    return false;
  }
}

// Block rows name their templates, which the mine registers before loading them.
bool LoadBlockData(std::span<const std::uint8_t> bytes) {
  static const bool registered = (game::MineTemplates::RegisterBlocks(), true);
  (void)registered;
  return LoadAsset<game::SO_BlockData>(bytes);
}

bool LoadWav(std::span<const std::uint8_t> bytes) {
  try {
    const auto clip = engine::AudioClip::FromWav(bytes, "fuzz.wav");
    // Writing the clip back reads every sample the loader kept.
    (void)clip->EncodeWav16();
    return true;
  } catch (const engine::AudioClipError&) {
    return false;
  }
}

// Names are the corpus folders under tests/fuzz/corpus/.
constexpr std::array kTargets{
    FuzzTarget{"block_data", &LoadBlockData},
    FuzzTarget{"item", &LoadAsset<game::SO_Item>},
    FuzzTarget{"pickaxe_param", &LoadAsset<game::SO_PickaxeParam>},
    FuzzTarget{"sound_data", &LoadAsset<game::SO_SoundData>},
    FuzzTarget{"debug_game_param", &LoadAsset<game::SO_DebugGameParam>},
    FuzzTarget{"progression", &LoadAsset<game::SO_Progression>},
    FuzzTarget{"level_goal", &LoadAsset<game::SO_LevelGoal>},
    FuzzTarget{"data", &LoadAsset<Zubkit::Data>},
    FuzzTarget{"color_so", &LoadAsset<Zubkit::ColorSo>},
    FuzzTarget{"button_scale", &LoadAsset<Zubkit::ZubSoButtonScale>},
    FuzzTarget{"button_tint", &LoadAsset<Zubkit::ZubSoButtonTint>},
    FuzzTarget{"canvas_limit", &LoadAsset<Zubkit::ZubCanvasLimitMax>},
    FuzzTarget{"scene_loader", &LoadAsset<Zubkit::SceneLoaderSO>},
    FuzzTarget{"wav", &LoadWav},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets::All() { return kTargets; }

const FuzzTarget* FuzzTargets::Find(std::string_view name) {
  for (const FuzzTarget& t : kTargets) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace testing_support
