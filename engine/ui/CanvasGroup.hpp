#pragma once
// Alpha and interaction settings for a whole UI subtree. Groups multiply down
// the hierarchy (alpha) and combine with "and" (interactable, blocks
// raycasts), up to and including a group that ignores its parents. Only
// enabled groups count.
#include "engine/core/Component.hpp"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // Canvases keep lists of what takes raycasts; a group coming or going changes them.
  void OnEnable() override;
  void OnDisable() override;

  // The combined values for an object, from the groups on it and above it.
  static float AlphaFor(const SceneObject& object);
  static bool InteractableFor(const SceneObject& object);
  static bool BlocksRaycastsFor(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
