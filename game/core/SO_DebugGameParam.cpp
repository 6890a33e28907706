/*
 * Loads the tuning records and finds them by their own index, not array position.
 */
#include "game/core/SO_DebugGameParam.hpp"

namespace game {

const DebugGameParam* SO_DebugGameParam::GetDebugGameParam(int _index) const {
  for (const DebugGameParam& p : debugGameParam) {
    // Points into this object's vector, so it must not outlive the asset.
    if (p.index == _index) return &p;
  }
  return nullptr;
}

SO_DebugGameParam SO_DebugGameParam::Read(const engine::JsonReader& r) {
  SO_DebugGameParam so;
  so.debugGameParam = r.Array<DebugGameParam>("debugGameParam", &DebugGameParam::Read);
  r.RequireUnique("debugGameParam", "index", so.debugGameParam,
                  [](const DebugGameParam& p) { return p.index; });
  return so;
}

}  // namespace game
