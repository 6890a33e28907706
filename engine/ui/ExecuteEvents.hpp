#pragma once
// Delivers one event to the handlers on an object. Handlers run in component
// order and may destroy anything, this object included: the object is re-read
// through its handle before each call and nothing is touched once it is gone.
#include "engine/core/ComponentCast.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

class ExecuteEvents {
 public:
  template <class T>
  using Method = void (T::*)(PointerEventData&);

  // True when the object has an active, enabled component implementing T.
  template <class T>
  static bool CanHandle(const SceneObject& object) {
    for (const auto& c : object.Components()) {
      if (c->IsActiveAndEnabled() && ComponentCast<T>(c.get()) != nullptr) return true;
    }
    return false;
  }

  // The object itself or its nearest ancestor that can handle T; null if none.
  template <class T>
  static SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o != nullptr;) {
      if (o->ActiveInHierarchy() && CanHandle<T>(*o)) return o;
      Transform* parent = o->GetTransform().Parent();
      o = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    }
    return nullptr;
  }

  // Calls the method on every handler of T on the object; true if any ran.
  template <class T>
  static bool Execute(SceneObject* object, PointerEventData& data, Method<T> method) {
    if (object == nullptr) return false;
    const Handle<SceneObject> target(object);
    bool ran = false;
    for (std::size_t i = 0;; ++i) {
      SceneObject* o = target.Get();
      if (o == nullptr || i >= o->Components().size()) break;
      Component* c = o->Components()[i].get();
      if (!c->IsActiveAndEnabled()) continue;
      if (T* handler = ComponentCast<T>(c)) {
        (handler->*method)(data);
        ran = true;
      }
    }
    return ran;
  }

  // Delivers to GetEventHandler<T>(object); returns the object that took it.
  // The result is a handle because the handler may have destroyed it.
  template <class T>
  static Handle<SceneObject> ExecuteHierarchy(SceneObject* object, PointerEventData& data,
                                              Method<T> method) {
    SceneObject* target = GetEventHandler<T>(object);
    if (target == nullptr) return {};
    const Handle<SceneObject> handle(target);
    Execute<T>(target, data, method);
    return handle;
  }
};

}  // namespace engine
