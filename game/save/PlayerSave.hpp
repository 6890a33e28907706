#pragma once
// Keeps the player's game between runs. On its first frame it restores the
// save (totals, pickaxe and presses, sound switches, the hint) and traces a
// "restore"; from then on it writes whenever something changed, at most once
// per saveInterval seconds, at once when the application pauses, and on the
// way out. Each write traces a "save". Without a file it does nothing, as in
// headless runs and under --no-save.
#include <array>
#include <memory>

#include "engine/core/Component.hpp"
#include "game/save/SaveFile.hpp"
#include "game/ui/UI_FirstRunHint.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"

namespace game {

class PlayerSave : public engine::Component {
 public:
  std::shared_ptr<SaveFile> file;  // null: nothing is read or written
  bool readSave = true;            // false starts fresh (the save is written over later)
  float saveInterval = 5.0f;
  engine::Handle<UI_UpgradeProgress> progress;
  engine::Handle<UI_FirstRunHint> hint;

  // The game as it stands now.
  SaveData Capture() const;
  // Writes now if anything changed since the last write.
  void SaveNow();

  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Restore(const SaveData& data);
  UI_ItemCount* Counter(int itemIndex) const;

  mutable std::array<engine::Handle<UI_ItemCount>, 4> counters_{};
  SaveData last_;      // what is on disk (or was restored)
  SaveData snapshot_;  // the game as of the last frame, for the write on the way out
  bool started_ = false;
  float sinceWrite_ = 0.0f;
};

}  // namespace game
