#pragma once
// The square under the finger that strikes blocks: it follows the field
// position from the field ray, shows itself while the finger is down, and every
// minerDuration strikes up to attackMax blocks inside it with attackValue each.
#include <cstddef>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace game {

class AttackAreaCont : public engine::Component {
 public:
  static AttackAreaCont* Inst() { return inst_.Get(); }

  engine::Handle<engine::SceneObject> obj_main;      // the visible area; active = shown
  engine::Handle<engine::MeshRenderer> colmesh;      // its world bounds give the strike radius
  engine::Vector3 offset{0.0f};                      // added to every position handed in
  engine::Color gizmoColor{0.0f, 1.0f, 1.0f, 1.0f};  // editor outline only
  float timer = 0.0f;  // seconds since the last strike or since the area was shown
  // The playable scene's touch: a touch that shows the area strikes at once
  // when a rhythm has passed since the last strike (else as soon as one has),
  // so a tap mines and tapping never beats holding. Off: a fresh touch waits
  // a whole rhythm.
  bool strikeOnTouch = false;

  // Shortest strike rhythm, in seconds, whatever the parameters say; the
  // enhances stop at the same floor.
  static constexpr float kMinRhythm = 0.1f;

  // The live parameters, read anew on every use.
  float duration() const;
  int attackValue() const;
  float areaSize() const;
  int attackNum() const;

  // Joins the update hub and follows parameter changes; called once by the watcher.
  void Init();
  // Scales the area to the live areaSize.
  void Set_GameParam();
  // Moves (and shows) the area; a forced call strikes at once when more than
  // 0.1 s passed since the last strike of a still-shown area.
  void Set_Position(engine::Vector3 _posi, bool _isForceAttack);
  void Set_PointerUp();
  // One pass of the update hub.
  void OnUpdate();

  void Awake() override;

 private:
  void Attack();
  bool Shown() const;

  static constexpr std::size_t kOverlapStart = 64;

  static inline engine::Handle<AttackAreaCont> inst_;
  bool initialized_ = false;
  float sinceStrike_ = 1e9f;  // hub seconds since the last strike, shown or not
  // The strike's overlap results, kept for their capacity; emptied after each
  // strike, so no collider pointer outlives it.
  std::vector<engine::Collider*> overlap_;
};

}  // namespace game
