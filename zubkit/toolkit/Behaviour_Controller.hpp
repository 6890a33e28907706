#pragma once
// A controller component of provider type T. Setting the provider stores it
// and runs InstanceAwake with it, every time it is set. The provider is held
// weakly: once it is destroyed Provider() reads null.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "zubkit/toolkit/ProviderInterfaces.hpp"

namespace Zubkit {

template <class T>
class Behaviour_Controller : public engine::Component, public ProviderInterfaces::IController<T> {
 public:
  T* Provider() const override { return _Provider.Get(); }
  void SetProvider(T* value) override {
    _Provider.Reset(value);
    InstanceAwake(Provider());
  }

 protected:
  Behaviour_Controller() = default;
  virtual void InstanceAwake(T* Provider) = 0;

 private:
  engine::Handle<T> _Provider;
};

}  // namespace Zubkit
