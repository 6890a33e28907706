#pragma once
// Hands a provider to every controller of its type on its object and below.
#include "engine/core/SceneObject.hpp"
#include "zubkit/toolkit/ProviderInterfaces.hpp"

namespace Zubkit {

class EX_Provider {
 public:
  // Sets the provider of every IController<T> on self's object and its
  // descendants, depth first in hierarchy order; controllers under inactive
  // objects only with includeInactice. Each set runs that controller's hook.
  template <class T>
  static void SetChildrenProvider(T* self, bool includeInactice) {
    if (self == nullptr) return;
    for (ProviderInterfaces::IController<T>* controller :
         self->GetSceneObject()
             .template GetComponentsInChildren<ProviderInterfaces::IController<T>>(
                 includeInactice)) {
      controller->SetProvider(self);
    }
  }
  // The same; the name to call from a provider's Awake.
  template <class T>
  static void Awake_SetProviderToChildren(T* self, bool includeInactice) {
    SetChildrenProvider(self, includeInactice);
  }
};

}  // namespace Zubkit
