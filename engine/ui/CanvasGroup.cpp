/*
 * Combines the settings of nested canvas groups into one answer for an object: alphas multiply,
 * and the two flags hold only if every group that counts agrees. The static queries walk up the
 * parents afresh on each call. Callers may keep the answers, so changes that affect them are
 * announced through RaycastTargetsChanged() and InteractableChanged().
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/ComponentCast.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {

// Calls f(group) for each active, enabled group from the object upwards,
// stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& f) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->GetSceneObject().Components()) {
      const auto* g = ComponentCast<const CanvasGroup>(c.get());
      if (g == nullptr || !g->IsActiveAndEnabled()) continue;
      f(*g);
      // Stopping waits until the object's remaining components are done, so other groups beside
      // the ignoring one still count.
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

void CanvasGroup::SetBlocksRaycasts(bool value) {
  // Setting the same value again announces nothing, which spares the kept raycast lists a needless
  // rebuild.
  if (value != blocksRaycasts_) UiSystem::RaycastTargetsChanged(*this);
  blocksRaycasts_ = value;
}

void CanvasGroup::SetInteractable(bool value) {
  if (value != interactable_) InteractableChanged();
  interactable_ = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  // This flag decides which groups above count, so it affects both raycasts and interactability.
  if (value != ignoreParentGroups_) {
    UiSystem::RaycastTargetsChanged(*this);
    InteractableChanged();
  }
  ignoreParentGroups_ = value;
}

// The walks skip disabled groups, so switching one on or off can change both answers without any
// setter being called.
void CanvasGroup::OnEnable() {
  UiSystem::RaycastTargetsChanged(*this);
  InteractableChanged();
}
void CanvasGroup::OnDisable() {
  UiSystem::RaycastTargetsChanged(*this);
  InteractableChanged();
}
CanvasGroup::~CanvasGroup() { InteractableChanged(); }

// Two nested groups at 0.5 give 0.25; with no group at all the result is 1.
float CanvasGroup::AlphaFor(const SceneObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.Alpha(); });
  return a;
}

// True without any group; a single non-interactable group that counts makes it false.
bool CanvasGroup::InteractableFor(const SceneObject& object) {
  bool v = true;
  ForEachGroup(object, [&v](const CanvasGroup& g) { v = v && g.Interactable(); });
  return v;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& object) {
  bool v = true;
  ForEachGroup(object, [&v](const CanvasGroup& g) { v = v && g.BlocksRaycasts(); });
  return v;
}

}  // namespace engine
