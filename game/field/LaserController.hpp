#pragma once
// Fits a particle beam to whatever it points at: every frame it casts a ray
// along its forward direction, cuts the beams' stretched length to the hit
// distance and spawns an impact effect at the hit point.
//
// Beam particles are stretched billboards: length = start size x length scale.
// With start size `width` and length scale `length` / `width` / 10 a beam is
// `length` / 10 long at overall size 1 (500 -> 50 units); a hit at distance d
// gives length scale d x 10 / `width` / 10 / S, so the beam ends on the hit.
#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class LaserController : public engine::Component {
 public:
  float length = 500.0f;        // nominal beam length, tenths of a world unit at size 1
  float width = 0.1f;           // beam start size
  float OvarAll_Size = 1.0f;    // overall size factor S
  engine::Template hit_effect;  // spawned at the hit point (carries a DestroyObj)
  engine::Handle<engine::SceneObject> laser_add;    // additive beam particles, optional
  engine::Handle<engine::SceneObject> laser_alpha;  // alpha-blended beam particles, optional
  engine::Handle<engine::SceneObject> trf_scaleController;  // scaled by S, optional

  // The length scale both beams have now.
  float CurrentLengthScale() const { return lengthScale_; }

  void Start() override;
  void Update() override;

 private:
  void ApplyOverallSize();
  void SetStartSize();
  void SetLengthScale(float scale);
  // Our stretched billboards are centred on their particle, so each beam is
  // put halfway along its span: it then runs from here to where it ends.
  void CentreBeams();

  float lengthScale_ = 0.0f;
};

}  // namespace game
