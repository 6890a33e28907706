#pragma once
// The recording finger as a scene singleton: the same overlay as FakeFinger,
// with softer smoothing, the pointer move as its last step, and hidden on its
// first frame when the global data asset says the run is a player's build.
// The end screens find it through Inst() and fade it out.
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace Zubkit {

class FingerUI : public SingletonBehaviour<FingerUI> {
 public:
  engine::Handle<engine::Transform> viewTf;
  engine::Handle<engine::Transform> fingerTf;
  engine::Handle<engine::Image> circle;
  engine::Handle<engine::Image> finger;

  // Stops following the pointer and fades the finger picture to alpha 0 over
  // a second. Does nothing once disabled, so a second call is harmless.
  void FadeOut();

 protected:
  void InstanceAwake() override {}
};

}  // namespace Zubkit
