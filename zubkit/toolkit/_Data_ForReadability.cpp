#include "zubkit/toolkit/_Data_ForReadability.hpp"

#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Log.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace Zubkit {
namespace {

// The last load error, so that a run without the asset reports it once (again
// only if the reason changes) while every access still retries.
std::string& LastError() {
  static std::string error;
  return error;
}

}  // namespace

std::unique_ptr<Data> _Data_ForReadability::_Inst;

Data* _Data_ForReadability::Inst() {
  if (_Inst) return _Inst.get();
  try {
    _Inst = std::make_unique<Data>(engine::Assets::LoadResource<Data>(kResourceName));
    LastError().clear();
  } catch (const engine::AssetError& e) {
    if (LastError() != e.what()) {
      LastError() = e.what();
      engine::Log::Error("global data asset unavailable, using defaults: ", e.what());
    }
  }
  return _Inst.get();
}

DataContents::Templates& _Data_ForReadability::Templates() {
  if (Data* data = Inst()) return data->_Templates;
  static DataContents::Templates fallback;
  fallback = {};
  return fallback;
}

void _Data_ForReadability::Unload() {
  _Inst.reset();
  LastError().clear();
}

}  // namespace Zubkit
