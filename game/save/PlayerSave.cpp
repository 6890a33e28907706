/*
 * Carries the game's state between the live components and the save file, writing only when the
 * two differ. Start loads and restores, LateUpdate takes a snapshot each frame and calls SaveNow
 * when a write is due, and OnDestroy falls back on the last snapshot. last_ moves only at the
 * start or after a successful write, so comparing snapshot_ with it tells whether anything is
 * unsaved.
 */
#include "game/save/PlayerSave.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameTrace.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

UI_ItemCount* PlayerSave::Counter(int itemIndex) const {
  // itemIndex runs from 1 to 4, so item 1 sits in slot 0. The search runs only while the slot is
  // empty; with no matching counter the result is null.
  engine::Handle<UI_ItemCount>& slot = counters_[static_cast<std::size_t>(itemIndex - 1)];
  if (!slot) {
    for (UI_ItemCount* c : engine::FindObjectsOfType<UI_ItemCount>(true)) {
      if (c->itemIndex == itemIndex) slot = c;
    }
  }
  return slot.Get();
}

SaveData PlayerSave::Capture() const {
  // Starting from last_ means a part that is absent keeps its last saved value instead of falling
  // back to a default.
  SaveData d = last_;
  for (int i = 1; i <= 4; ++i) {
    if (const UI_ItemCount* c = Counter(i))
      d.counts[static_cast<std::size_t>(i - 1)] = c->currentCount;
  }
  if (const UI_UpgradeProgress* p = progress.Get()) {
    d.pickaxeIndex = p->PickaxeIndex();
    d.upgradeCount = p->UpgradeCount();
    d.enhanceCount = p->EnhanceCount();
  }
  if (const SoundManager* sound = SoundManager::Inst()) {
    d.music = sound->setting_BGM;
    d.effects = sound->setting_SE;
  }
  if (const UI_FirstRunHint* h = hint.Get()) d.hintDone = h->IsDone();
  return d;
}

void PlayerSave::Start() {
  started_ = true;
  if (!file) return;
  SaveData data;
  if (readSave && file->Load(data) == SaveFile::LoadResult::Loaded) {
    Restore(data);
    GameTrace::Emit("restore", {{"counts", std::span<const int>(data.counts)},
                                {"pickaxeIndex", data.pickaxeIndex}});
  }
  last_ = readSave ? data : SaveData{};
  snapshot_ = last_;
}

void PlayerSave::Restore(const SaveData& data) {
  for (int i = 1; i <= 4; ++i) {
    UI_ItemCount* c = Counter(i);
    const int want = data.counts[static_cast<std::size_t>(i - 1)];
    // Counted up like any gain, so the counter shows it its own way.
    if (c != nullptr && want != c->currentCount) c->AnimTo(want);
  }
  if (UI_UpgradeProgress* p = progress.Get()) {
    p->Restore(data.upgradeCount, data.pickaxeIndex, data.enhanceCount);
  }
  if (SoundManager* sound = SoundManager::Inst()) {
    sound->StateChange_BGM(data.music);
    sound->StateChange_SE(data.effects);
  }
  if (data.hintDone) {
    if (UI_FirstRunHint* h = hint.Get()) h->Finish(false);
  }
}

void PlayerSave::SaveNow() {
  // Before Start, last_ holds defaults rather than the save, so a pause that early must not write.
  if (!file || !started_) return;
  snapshot_ = Capture();
  // Reset even if the write fails: last_ then stays behind, and LateUpdate tries again one full
  // interval later.
  sinceWrite_ = 0.0f;
  if (snapshot_ == last_) return;
  if (!file->Write(snapshot_)) return;
  last_ = snapshot_;
  GameTrace::Emit("save", {{"counts", std::span<const int>(last_.counts)},
                           {"pickaxeIndex", last_.pickaxeIndex}});
}

void PlayerSave::LateUpdate() {
  if (!file) return;
  snapshot_ = Capture();
  // Unscaled: a paused game still gets its last changes written.
  sinceWrite_ += engine::Time::UnscaledDeltaTime();
  // The timer also runs while nothing changes. With an interval of 5, a change 2 seconds after a
  // write waits 3 more, but one after 12 quiet seconds is written that same frame.
  if (sinceWrite_ >= saveInterval && !(snapshot_ == last_)) SaveNow();
}

void PlayerSave::OnApplicationPause(bool paused) {
  if (paused) SaveNow();
}

void PlayerSave::OnDestroy() {
  // The scene may be coming down around us: write what the last frame saw.
  if (!file || !started_ || snapshot_ == last_) return;
  if (file->Write(snapshot_)) {
    last_ = snapshot_;
    GameTrace::Emit("save", {{"counts", std::span<const int>(last_.counts)},
                             {"pickaxeIndex", last_.pickaxeIndex}});
  }
}

}  // namespace game
