#include "zubkit/toolkit/AutoUIStatus.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {

std::vector<UIStatus> AutoUIStatus::DefaultList() {
  std::vector<UIStatus> list(1);
  list.front().StatusName = "Default";
  return list;
}

void AutoUIStatus::Start() {
  if (activateOnAwake) ActivateStatus(0);
}

void AutoUIStatus::ActivateStatus(int id) {
  if (!CheckId(id, "ActivateStatus")) return;
  DeactivateCurrent();
  // Set before the looks apply, so a hook that asks sees the new status.
  _currentStatus = id;
  statusList[static_cast<std::size_t>(id)].Activate();
}

void AutoUIStatus::ActivateStatus(std::string_view name) {
  if (const int id = IndexOf(name); id >= 0) ActivateStatus(id);
}

void AutoUIStatus::DeActivateStatus(int id) {
  if (!CheckId(id, "DeActivateStatus")) return;
  DeactivateCurrent();
  statusList[static_cast<std::size_t>(id)].Deactivate();
}

void AutoUIStatus::DeActivateStatus(std::string_view name) {
  if (const int id = IndexOf(name); id >= 0) DeActivateStatus(id);
}

bool AutoUIStatus::CheckId(int id, const char* caller) const {
  if (Valid(id)) return true;
  engine::Log::Warning("AutoUIStatus on '", GetSceneObject().Name(), "': ", caller, "(", id,
                       "): no such status (", statusList.size(), " in the list)");
  return false;
}

int AutoUIStatus::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < statusList.size(); ++i) {
    if (statusList[i].StatusName == name) return static_cast<int>(i);
  }
  return -1;
}

void AutoUIStatus::DeactivateCurrent() const {
  // The list may have shrunk since the status became current.
  if (Valid(_currentStatus)) statusList[static_cast<std::size_t>(_currentStatus)].Deactivate();
}

}  // namespace Zubkit
