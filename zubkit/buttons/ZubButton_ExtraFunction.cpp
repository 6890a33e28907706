/*
 * Keeps a handle to the button on the same object, filled in Awake and refilled on demand; callers
 * must still check for null.
 */
#include "zubkit/buttons/ZubButton_ExtraFunction.hpp"

#include "engine/core/SceneObject.hpp"
#include "zubkit/buttons/ZubButton.hpp"

namespace Zubkit {

void ZubButton_ExtraFunction::Awake() {
  zubButton_.Reset(GetSceneObject().GetComponent<Zubkit::ZubButton>());
}

Zubkit::ZubButton* ZubButton_ExtraFunction::ZubButton() {
  if (!zubButton_) zubButton_.Reset(GetSceneObject().GetComponent<Zubkit::ZubButton>());
  return zubButton_.Get();
}

}  // namespace Zubkit
