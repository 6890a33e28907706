#pragma once
// The save on disk: one file in the player's data folder, replaced whole on
// every write (a temporary file beside it, flushed and synced, then renamed
// over it), so a crash or power cut leaves either the old save or the new one,
// never half of each. A file that cannot be read as a save is moved aside as
// a backup, with a warning, and never overwritten.
//
//   SaveFile file(SaveFile::DefaultDirectory());
//   SaveData data;
//   if (file.Load(data) == SaveFile::LoadResult::Loaded) { ... }
//   file.Write(data);
#include <filesystem>
#include <string>

#include "game/save/SaveData.hpp"

namespace game {

class SaveFile {
 public:
  enum class LoadResult { Loaded, Missing, Damaged };

  explicit SaveFile(std::filesystem::path directory);

  // $XDG_DATA_HOME/deepvein, else ~/.local/share/deepvein; empty when neither is known.
  static std::filesystem::path DefaultDirectory();

  const std::filesystem::path& Directory() const { return directory_; }
  std::filesystem::path Path() const { return directory_ / "save.json"; }
  std::filesystem::path TempPath() const { return directory_ / "save.json.tmp"; }
  // Where the last damaged save was moved; empty if none was.
  const std::filesystem::path& BackupPath() const { return backup_; }

  // Damaged: the file was moved to BackupPath() (or, if even that failed, left
  // where it is and no longer written over) and a warning logged.
  LoadResult Load(SaveData& out);
  // Writes the temporary file and renames it over the save. False, logged, on any failure.
  bool Write(const SaveData& data);

  // The two halves of Write, for a caller that must know a write can stop between them.
  bool WriteTemp(const SaveData& data);
  bool Commit();

 private:
  void SetAside(const std::string& why);

  std::filesystem::path directory_;
  std::filesystem::path backup_;
  bool locked_ = false;  // a damaged save that could not be moved: never write over it
};

}  // namespace game
