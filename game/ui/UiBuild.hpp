#pragma once
// The few calls every screen builder of the game lays its UI out with: a
// placed rect, a rect stretched over its parent, an image and a label.
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game::ui_build {

// A child of `parent` centred at `position` (anchored in the parent's middle).
engine::RectTransform* Rect(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                            engine::Vector2 size);
// A child stretched over `parent`, inset by `inset` on every side.
engine::RectTransform* Fill(engine::SceneObject& parent, const char* name, float inset = 0.0f);
engine::Image* AddImage(engine::SceneObject& o, engine::SpriteRef sprite,
                        const engine::Color& color, bool touchable);
// Text never takes a touch: it must not steal presses from the button under it.
engine::Label* AddLabel(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                        engine::Vector2 size, const std::string& text, float fontSize,
                        const engine::Color& color,
                        engine::TextAlignment alignment = engine::TextAlignment::Center);

}  // namespace game::ui_build
