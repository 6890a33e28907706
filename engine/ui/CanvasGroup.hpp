#pragma once
// Alpha and interaction settings for a whole UI subtree. Groups multiply down
// the hierarchy (alpha) and combine with "and" (interactable, blocks
// raycasts), up to and including a group that ignores its parents. Only
// enabled groups count.
#include <atomic>
#include <cstdint>

#include "engine/core/Component.hpp"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // Canvases keep lists of what takes raycasts; a group coming or going changes them.
  void OnEnable() override;
  void OnDisable() override;
  ~CanvasGroup() override;

  // Changes whenever some group's part in InteractableFor may have (its flags, or
  // it coming or going); with the world's hierarchy version it tells a kept
  // answer still holds. Shared by all worlds: a change in one only costs others a walk.
  static std::uint64_t InteractableVersion() {
    return interactableVersion_.load(std::memory_order_relaxed);
  }

  // The combined values for an object, from the groups on it and above it.
  static float AlphaFor(const SceneObject& object);
  static bool InteractableFor(const SceneObject& object);
  static bool BlocksRaycastsFor(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  static void InteractableChanged() {
    interactableVersion_.fetch_add(1, std::memory_order_relaxed);
  }
  static inline std::atomic<std::uint64_t> interactableVersion_{0};
};

}  // namespace engine
