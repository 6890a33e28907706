#pragma once
// The persistent singleton: the first instance registers itself, becomes a
// root object kept across scene loads and gets OnInstanceAwake(); any later
// instance switches its own object off at creation. The slot is never cleared
// by hand: it is a weak handle, so once the registered instance is destroyed
// Inst() reads as none.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

template <class T>
class SSSBehaviour : public engine::Component {
 public:
  static T* Inst() { return inst_.Get(); }

  void Awake() final {
    engine::SceneObject& self = GetSceneObject();
    if (inst_) {
      if (self.ActiveSelf()) self.SetActive(false);
      return;
    }
    inst_.Reset(static_cast<T*>(this));
    GetTransform().SetParent(nullptr);
    GetWorld().DontDestroyOnLoad(&self);
    OnInstanceAwake();
  }
  void OnDestroy() final { OnInstanceDestroy(); }

 protected:
  SSSBehaviour() = default;
  virtual void OnInstanceAwake() = 0;
  virtual void OnInstanceDestroy() {}

 private:
  static inline engine::Handle<T> inst_;
};

}  // namespace Zubkit
