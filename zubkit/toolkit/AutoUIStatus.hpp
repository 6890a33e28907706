#pragma once
// A set of UI looks (UIStatus) of which one at a time is current. Activating a
// look first deactivates the current one, so the looks' "off" lists undo what
// their "on" lists did. Bad ids (a warning) and unknown names do nothing.
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "zubkit/toolkit/UIStatus.hpp"

namespace Zubkit {

class AutoUIStatus : public engine::Component {
 public:
  // Activates status 0 on the first frame.
  bool activateOnAwake = false;
  // One status named "Default" with empty lists, so status 0 always exists at first.
  std::vector<UIStatus> statusList = DefaultList();
  // Index of the current status; -1 before any was activated.
  int _currentStatus = -1;

  void Start() override;

  // Deactivates the current status (if any), activates status `id` and makes it current.
  void ActivateStatus(int id);
  // The same for the first status of that name (exact, case-sensitive).
  void ActivateStatus(std::string_view name);
  // Deactivates the current status (if any), then status `id`. The current
  // index is left as it is.
  void DeActivateStatus(int id);
  void DeActivateStatus(std::string_view name);

 private:
  static std::vector<UIStatus> DefaultList();
  bool Valid(int id) const { return id >= 0 && id < static_cast<int>(statusList.size()); }
  bool CheckId(int id, const char* caller) const;
  int IndexOf(std::string_view name) const;
  void DeactivateCurrent() const;
};

}  // namespace Zubkit
