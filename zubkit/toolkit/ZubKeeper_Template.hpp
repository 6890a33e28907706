#pragma once
// A marker for editor tooling: whether the object it sits on should be saved
// active. Nothing reads it at run time.
#include "engine/core/Component.hpp"

namespace Zubkit {

class ZubKeeper_Template : public engine::Component {
 public:
  virtual bool ActiveOnSave() const = 0;
};

class ZubKeeper_Template_Active : public ZubKeeper_Template {
 public:
  bool ActiveOnSave() const override { return true; }
};

class ZubKeeper_Template_Inactive : public ZubKeeper_Template {
 public:
  bool ActiveOnSave() const override { return false; }
};

}  // namespace Zubkit
