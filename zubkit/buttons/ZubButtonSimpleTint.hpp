#pragma once
// Tints UI graphics to the look's colour for each button state, moving there
// over the state's duration with one per-frame routine. Each graphic moves from
// its own colour at the state change, all by the same factor. A state change
// during a move only retargets the running routine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Graphic.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"

namespace Zubkit {

class ZubButtonSimpleTint : public engine::Component,
                            public IZubButtonEventHandler,
                            public IZubButton_GetDuration {
 public:
  engine::Handle<ZubButton> Provider;
  std::shared_ptr<const ZubSoButtonTint> so;
  std::vector<engine::Handle<engine::Graphic>> graphics;
  // One per graphic: where the current move started.
  std::vector<engine::Color> startColors;
  engine::Color endColor = engine::Color::White();
  bool transition = false;
  // Seconds.
  float duraiton = 0.0f;
  float timeLeft = 0.0f;

  void SetProvider(ZubButton* value) override { Provider.Reset(value); }
  void OnStartEnterAnim(ButtonAnimationEvent ev) override;
  void OnEventSend(ButtonAnimationEvent ev) override;
  // Switch signals leave the tint alone.
  void OnEventSend_ON_OFF(ButtonAnimationEvent /*ev*/) override {}
  // The look's duration; 0 without a look, since nothing moves then.
  std::int32_t GetMiliDuration(ButtonAnimationEvent ev) const override;

 private:
  engine::Task Transition();
  void Apply(float t);
};

}  // namespace Zubkit
