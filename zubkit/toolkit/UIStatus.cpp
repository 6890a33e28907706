/*
 * Switches a UI look on or off by running one shared routine over the matching five lists. No
 * earlier state is remembered: Deactivate applies its own lists and does not reverse what Activate
 * did, so anything to be restored must be listed there.
 */
#include "zubkit/toolkit/UIStatus.hpp"

namespace Zubkit {
namespace {

void Apply(const UIStatus::ObjectList& show, const UIStatus::ObjectList& hide,
           const std::vector<UIStatus::ColorPair>& colors,
           const std::vector<UIStatus::SpritePair>& sprites,
           const std::vector<UIStatus::AnimationPair>& animations) {
  for (const auto& o : show) {
    if (engine::SceneObject* target = o.Get()) target->SetActive(true);
  }
  // Hiding runs after showing, so an object in both lists ends up inactive.
  for (const auto& o : hide) {
    if (engine::SceneObject* target = o.Get()) target->SetActive(false);
  }
  for (const auto& pair : colors) {
    engine::Graphic* graphic = pair.graphic.Get();
    if (graphic != nullptr && pair.color) graphic->SetColor(pair.color->color);
  }
  // Entries run in list order, so the last sprite given for an image stays.
  for (const auto& pair : sprites) {
    if (engine::Image* image = pair.image.Get()) image->SetSprite(pair.sprite);
  }
  for (const auto& pair : animations) {
    if (engine::ClipAnimator* animator = pair.animator.Get()) animator->Play(pair.state);
  }
}

}  // namespace

void UIStatus::Activate() const {
  Apply(showOnActivate, hideOnActivate, colorChangeOnActivate, spriteChangeOnActivate,
        animationChangeOnActivate);
}

void UIStatus::Deactivate() const {
  Apply(showOnDeactivate, hideOnDeactivate, colorChangeOnDeactivate, spriteChangeOnDeactivate,
        animationChangeOnDeactivate);
}

}  // namespace Zubkit
