/*
 * Fits two stretched particle beams to the distance between their origin and whatever the ray
 * ahead meets. Each frame sets the overall size, then the length, then the particle size, and
 * places the beams last, because placement reads the scale and length set before it. A hit within
 * reach shortens the beams and can spawn a spark there.
 */
#include "game/field/LaserController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {
namespace {

engine::ParticleSystem* BeamOf(const engine::Handle<engine::SceneObject>& beam) {
  engine::SceneObject* o = beam.Get();
  return o != nullptr ? o->GetComponent<engine::ParticleSystem>() : nullptr;
}

// A faded beam (stopped, no particle left) shows nothing, so it hits nothing.
// Without beam particles to judge by, the controller counts as shown.
bool Shows(const engine::Handle<engine::SceneObject>& add,
           const engine::Handle<engine::SceneObject>& alpha) {
  bool any = false;
  for (const engine::ParticleSystem* ps : {BeamOf(add), BeamOf(alpha)}) {
    if (ps == nullptr) continue;
    if (ps->IsAlive(false)) return true;
    any = true;
  }
  return !any;
}

}  // namespace

void LaserController::Start() {
  ApplyOverallSize();
  SetStartSize();
  // The drawn length is width times this scale times the overall size, so width cancels out: at
  // size 1 the beam is length / 10 units long.
  SetLengthScale(length / width / 10.0f);
  CentreBeams();
}

void LaserController::Update() {
  const float s = OvarAll_Size;
  ApplyOverallSize();
  // Start from full reach each frame; a hit farther than length / 10 * s leaves it standing.
  SetLengthScale(length / width / 10.0f);

  const engine::Transform& self = GetTransform();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(self.Position(), self.Forward(), hit)) {
    engine::Log::Debug("laser hit at ", hit.distance);
    if (hit.GetCollider() != nullptr && hit.distance <= length / 10.0f * s) {
      // Dividing by s offsets the parent's scale: distance 2.2, width 0.22 and s = 2 give 5, and
      // 0.22 * 5 * 2 is 2.2 again.
      SetLengthScale(hit.distance * 10.0f / width / 10.0f / s);
      // Beams that have faded out leave no sparks behind on their way back to the pool.
      if (hit_effect && Shows(laser_add, laser_alpha)) {
        engine::SceneObject* spark =
            engine::Instantiate(hit_effect, hit.point, engine::quat::identity);
        spark->GetTransform().SetLocalScale(engine::Vector3(s));
      }
    }
  } else {
    SetLengthScale(length / width / 10.0f);
  }
  SetStartSize();
  CentreBeams();
}

void LaserController::ApplyOverallSize() {
  if (engine::SceneObject* o = trf_scaleController.Get()) {
    o->GetTransform().SetLocalScale(engine::Vector3(OvarAll_Size));
  }
}

void LaserController::SetStartSize() {
  if (engine::ParticleSystem* ps = BeamOf(laser_add)) ps->SetStartSize(width);
  if (engine::ParticleSystem* ps = BeamOf(laser_alpha)) ps->SetStartSize(width);
}

void LaserController::SetLengthScale(float scale) {
  lengthScale_ = scale;
  if (engine::ParticleSystem* ps = BeamOf(laser_add)) ps->SetLengthScale(scale);
  if (engine::ParticleSystem* ps = BeamOf(laser_alpha)) ps->SetLengthScale(scale);
}

void LaserController::CentreBeams() {
  if (!std::isfinite(lengthScale_)) return;  // a zero width or size: nothing to place
  const engine::Transform& self = GetTransform();
  const engine::Vector3 origin = self.Position();
  const engine::Vector3 forward = self.Forward();
  for (const engine::Handle<engine::SceneObject>* beam : {&laser_add, &laser_alpha}) {
    engine::SceneObject* o = beam->Get();
    // Moving the controller's own object would push the ray's origin further along every frame.
    if (o == nullptr || o == &GetSceneObject()) continue;
    engine::Transform& t = o->GetTransform();
    const engine::Vector3 scale = t.LossyScale();
    const float sizeScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // A stretched particle is centred on its position, so the beam sits half its length ahead: 1.1
    // units for a 2.2-unit beam.
    t.SetPosition(origin + forward * (width * sizeScale * lengthScale_ * 0.5f));
  }
}

}  // namespace game
