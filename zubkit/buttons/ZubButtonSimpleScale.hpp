#pragma once
// Scales one transform uniformly to the look's scale for each button state,
// moving there over the state's duration with one per-frame routine. A state
// change during a move only retargets the running routine: it carries on from
// the current scale toward the new one, over the new full duration.
#include <cstdint>
#include <memory>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"

namespace Zubkit {

class ZubButtonSimpleScale : public engine::Component,
                             public IZubButtonEventHandler,
                             public IZubButton_GetDuration {
 public:
  engine::Handle<ZubButton> Provider;
  std::shared_ptr<const ZubSoButtonScale> so;
  // Whose local scale is set.
  engine::Handle<engine::SceneObject> scaleChangeTransform;
  float startScale = 1.0f;
  float endScale = 1.0f;
  // A transition routine is running.
  bool transition = false;
  // Seconds.
  float duraiton = 0.0f;
  float timeLeft = 0.0f;

  void SetProvider(ZubButton* value) override { Provider.Reset(value); }
  void OnStartEnterAnim(ButtonAnimationEvent ev) override;
  void OnEventSend(ButtonAnimationEvent ev) override;
  // Switch signals leave the scale alone.
  void OnEventSend_ON_OFF(ButtonAnimationEvent /*ev*/) override {}
  // The look's duration; 0 without a look, since nothing moves then.
  std::int32_t GetMiliDuration(ButtonAnimationEvent ev) const override;

 private:
  engine::Task Transition();
  void Apply(float scale);
};

}  // namespace Zubkit
