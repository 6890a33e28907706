#include "zubkit/toolkit/AutoTransformHandler.hpp"

namespace Zubkit {

AutoTransformHandler::~AutoTransformHandler() = default;

engine::Handle<engine::SceneObject> AutoTransformHandler::HandlingTransfrom() const {
  if (HandlingTransfrom_) return HandlingTransfrom_;
  return engine::Handle<engine::SceneObject>(&GetSceneObject());
}

void AutoTransformHandler::Reset() { HandlingTransfrom_.Reset(&GetSceneObject()); }

}  // namespace Zubkit
