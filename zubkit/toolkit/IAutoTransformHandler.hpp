#pragma once
// A component that acts on a chosen transform (its own unless told otherwise),
// as seen by code that only wants to point it somewhere or switch it on and off.
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {

class IAutoTransformHandler {
 public:
  virtual ~IAutoTransformHandler() = default;
  // The scene object whose transform is handled.
  virtual engine::Handle<engine::SceneObject> HandlingTransfrom() const = 0;
  virtual void SetHandlingTransfrom(engine::Handle<engine::SceneObject> value) = 0;
  // The component's own enabled flag.
  virtual bool enabled() const = 0;
  virtual void Setenabled(bool value) = 0;
};

}  // namespace Zubkit
