#pragma once
// A component class with at most one registered instance, published through
// the static Inst(). Each closed type (SingletonBehaviour<GameClearScreen>, ...)
// has its own slot: a weak handle, so a destroyed instance reads as none,
// never as a dangling pointer.
//
// The first instance awoken while the slot is empty registers itself and gets
// InstanceAwake(); a later one stays in the scene as an inert duplicate. The
// slot empties only when the registered instance goes: a manager kept across
// scene loads meets a duplicate at every reload, and that duplicate's
// destruction must not unpublish the manager.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Zubkit {

template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  // The registered instance, or null.
  static T* Inst() { return inst_.Get(); }
  static T* Ins() { return Inst(); }

  void Awake() final {
    if (inst_) return;
    inst_.Reset(static_cast<T*>(this));
    InstanceAwake();
  }
  void OnDestroy() final {
    OnInstanceDestroy();
    if (inst_.Get() == static_cast<T*>(this)) inst_.Reset();
  }

 protected:
  SingletonBehaviour() = default;
  // On the registered instance only, once, when it is created.
  virtual void InstanceAwake() = 0;
  // On every instance's destruction, registered or not, before the slot is touched.
  virtual void OnInstanceDestroy() {}

 private:
  static inline engine::Handle<T> inst_;
};

}  // namespace Zubkit
