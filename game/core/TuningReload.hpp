#pragma once
// Live tuning for designers: while the game runs in a window, saving one of
// the tuning assets (parameters, blocks, pickaxes, sounds) puts it in force
// at once, without a restart.
//
// The files' modification times are polled a few times a second on the main
// thread, so a reload lands between two frames like any other change. A new
// file is loaded with the same strict reader as at start-up; if it fails (bad
// JSON, a wrong type, a missing field, a parameter table without the record
// in play, a block table without its chest row or with loot no counter
// holds), the error names the file and the JSON path, and the values in
// force stay as they were: a typo never stops the game.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace game {

class TuningReload : public engine::Component {
 public:
  // Seconds of unscaled time between two looks at the files.
  float pollInterval = 0.25f;

  // Looks at every file now (the poll, without waiting for its turn).
  void Poll();

  void Awake() override;
  void Update() override;

 private:
  struct Watch {
    std::filesystem::path file;
    std::filesystem::file_time_type stamp{};
    bool seen = false;
    // Loads the file and puts it in force; throws on a bad file.
    std::function<void(const std::filesystem::path&)> apply;
  };
  template <class T>
  void AddWatch(std::string_view name, std::function<void(T, const std::string&)> apply);

  std::vector<Watch> watches_;
  float timer_ = 0.0f;
};

}  // namespace game
