/*
 * Counts its timer down by frame time and destroys its scene object at zero, unless destruction is
 * already requested.
 */
#include "game/field/DestroyObj.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace game {

void DestroyObj::Update() {
  timer -= engine::Time::DeltaTime();
  engine::SceneObject& self = GetSceneObject();
  if (timer <= 0.0f && !self.IsDestroyRequested()) engine::Destroy(&self);
}

}  // namespace game
