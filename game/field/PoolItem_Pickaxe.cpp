#include "game/field/PoolItem_Pickaxe.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace game {

void PoolItem_Pickaxe::Init(int _pickaxeIndex) {
  for (std::size_t i = 0; i < obj_pickaxe.size(); ++i) {
    if (engine::SceneObject* model = obj_pickaxe[i].Get()) {
      model->SetActive(static_cast<int>(i) == _pickaxeIndex);
    }
  }
  GetSceneObject().SetActive(true);
}

void PoolItem_Pickaxe::OnEnable() {
  engine::SceneObject* pivot = obj_rotate.Get();
  if (pivot == nullptr) return;
  engine::Transform& t = pivot->GetTransform();
  t.SetLocalEulerAngles(angle_init);
  const float half = animDuration * 0.5f;
  // Wind-up and strike, then back; the block shows its hit as the first half ends.
  seq_swing_.Kill();
  seq_swing_ =
      engine::Tweens::Sequence()
          .Append(
              engine::Tweens::LocalRotate(t, angle_target(), half).SetEase(engine::Ease::InCubic))
          .Append(engine::Tweens::LocalRotate(t, angle_init, half).SetEase(engine::Ease::OutCubic))
          .OnComplete([self = engine::Handle<PoolItem_Pickaxe>(this)] {
            if (PoolItem_Pickaxe* item = self.Get()) item->GetSceneObject().SetActive(false);
          })
          .SetLink(&GetSceneObject());
}

void PoolItem_Pickaxe::OnDisable() {
  // Hidden early (or by its own end): a later enable starts a clean swing.
  seq_swing_.Kill();
}

}  // namespace game
