#pragma once
// Base of components that act on a chosen transform. Nothing is chosen means
// the component's own, and a chosen object that has been destroyed counts as
// nothing chosen, so HandlingTransfrom() always names a live object.
// Subclasses add the acting; this base only keeps the choice.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "zubkit/toolkit/IAutoTransformHandler.hpp"

namespace Zubkit {

class AutoTransformHandler : public engine::Component, public IAutoTransformHandler {
 public:
  // Pure so that only subclasses are made; defined all the same.
  ~AutoTransformHandler() override = 0;

  engine::Handle<engine::SceneObject> HandlingTransfrom() const override;
  void SetHandlingTransfrom(engine::Handle<engine::SceneObject> value) override {
    HandlingTransfrom_ = value;
  }
  bool enabled() const override { return Enabled(); }
  void Setenabled(bool value) override { SetEnabled(value); }

  // Authoring reset: handle the own transform.
  void Reset();

 private:
  // Spelt with a trailing underscore: a leading underscore and a capital is
  // reserved for the compiler in C++.
  engine::Handle<engine::SceneObject> HandlingTransfrom_;
};

}  // namespace Zubkit
