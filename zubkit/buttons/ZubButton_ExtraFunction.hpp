#pragma once
// A button's extra behaviour (radio, toggle): the ZubButton on the same object
// calls OnClick after each click, once its handlers and onClick listeners have run.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Zubkit {

class ZubButton;

class ZubButton_ExtraFunction : public engine::Component {
 public:
  void Awake() override;
  virtual void OnClick() = 0;

 protected:
  // The button on this object, looked up on creation. Looked up again when
  // empty: a radio group may switch a radio whose object has not been active yet.
  Zubkit::ZubButton* ZubButton();

 private:
  engine::Handle<Zubkit::ZubButton> zubButton_;
};

}  // namespace Zubkit
