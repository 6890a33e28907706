#pragma once
// The parameter asset: every tuning record the watcher can select.
#include <vector>

#include "game/core/DebugGameParam.hpp"

namespace game {

struct SO_DebugGameParam {
  std::vector<DebugGameParam> debugGameParam;

  // First record whose index matches, or null.
  const DebugGameParam* GetDebugGameParam(int _index) const;

  static SO_DebugGameParam Read(const engine::JsonReader& r);
};

}  // namespace game
