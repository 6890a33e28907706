/*
 * Launching a unit marks it busy, resets its transform and starts one sequence: scatter, wait, fly
 * to the target. When that ends, ModeEndCall shrinks the icon and frees the unit for its next
 * launch.
 */
#include "game/ui/UI_MoveItemCont.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace game {

void UI_MoveItemCont::UnitActivate_SetPosi(engine::SpriteRef _icon, engine::Vector3 _moveTarget,
                                           engine::Vector3 _basePosition, int _count) {
  isActive_ = true;
  if (engine::Image* image = image_icon.Get()) image->SetSprite(std::move(_icon));

  // Whole degrees to radians: 90 becomes about 1.57.
  const float angle = static_cast<float>(engine::Random::Range(0, 360)) * 0.017453292f;
  const float reach = engine::Random::Range(0.25f, 1.0f);

  engine::Transform& tr = GetTransform();
  tr.SetPosition(_basePosition);
  tr.SetLocalScale(engine::Vector3(0.0f));
  GetSceneObject().SetActive(true);

  // A unit is launched only while free, so nothing should still run; a stray
  // sequence would otherwise fight this one over the position.
  moveTarget.Kill();
  engine::Tweens::Scale(tr, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);

  // With positionRange 100 and moveRate 1, the icon lands 25 to 100 units from the base, as reach
  // never drops below 0.25.
  const engine::Vector3 scatter =
      _basePosition +
      engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * positionRange * reach * moveRate;
  engine::Handle<UI_MoveItemCont> self(this);
  // For _count 3 the flight takes 0.5 + 0.3 + 0.7 = 1.5 seconds.
  moveTarget =
      engine::Tweens::Sequence()
          .Append(engine::Tweens::Move(tr, scatter, 0.5f).SetEase(engine::Ease::OutSine))
          // The burst's stagger: each later icon holds a little longer before flying.
          .Append(engine::Tweens::DelayedCall(
              0.1f * static_cast<float>(_count), [] {}, true))
          .Append(engine::Tweens::Move(tr, _moveTarget, 0.7f).SetEase(engine::Ease::OutSine))
          .OnComplete([self] {
            if (UI_MoveItemCont* unit = self.Get()) unit->ModeEndCall();
          })
          .SetLink(&GetSceneObject());
}

void UI_MoveItemCont::ModeEndCall() {
  // With the flag off, the unit stays visible at its target and busy, so the pool won't pick it
  // again.
  if (!isMoveEndNotActive) return;
  engine::Handle<UI_MoveItemCont> self(this);
  engine::Tweens::Scale(GetTransform(), 0.0f, 0.3f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (UI_MoveItemCont* unit = self.Get()) {
          // Cleared only after the shrink, or the pool could relaunch the unit while this tween
          // still scales it down.
          unit->isActive_ = false;
          unit->GetSceneObject().SetActive(false);
        }
      });
}

}  // namespace game
