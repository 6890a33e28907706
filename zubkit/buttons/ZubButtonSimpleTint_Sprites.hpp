#pragma once
// ZubButtonSimpleTint that also tints sprite renderers in the world: the same
// look, moved over the same duration by the same factor. startColors holds the
// graphics' colours first, then the sprite renderers'.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"

namespace Zubkit {

class ZubButtonSimpleTint_Sprites : public engine::Component,
                                    public IZubButtonEventHandler,
                                    public IZubButton_GetDuration {
 public:
  engine::Handle<ZubButton> Provider;
  std::shared_ptr<const ZubSoButtonTint> so;
  std::vector<engine::Handle<engine::Graphic>> graphics;
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
  // One per graphic, then one per sprite renderer.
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
