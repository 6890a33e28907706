/*
 * Each enable or disable passes two handle lists through one helper; the swaps only trade list
 * contents and touch no object, so their effect shows at the next enable or disable.
 */
#include "zubkit/toolkit/AutoActive.hpp"

#include <utility>

namespace Zubkit {
namespace {

void SetAll(const AutoActive::ObjectList& list, bool active) {
  for (const auto& handle : list) {
    if (engine::SceneObject* o = handle.Get()) o->SetActive(active);
  }
}

}  // namespace

void AutoActive::OnEnable() {
  SetAll(activeArray, true);
  SetAll(inactiveArray, false);
}

void AutoActive::OnDisable() {
  SetAll(activeArrayOnDisable, true);
  SetAll(inactiveArrayOnDisable, false);
}

void AutoActive::SwawpActive() { std::swap(activeArray, activeArrayOnDisable); }

void AutoActive::SwawpInactive() { std::swap(inactiveArray, inactiveArrayOnDisable); }

}  // namespace Zubkit
