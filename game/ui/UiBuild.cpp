/*
 * Creates and sets up UI objects in single calls: Fill and AddLabel both start from the child Rect
 * makes, while AddImage adds to an object the caller already has.
 */
#include "game/ui/UiBuild.hpp"

#include <utility>

#include "engine/core/World.hpp"

namespace game::ui_build {

engine::RectTransform* Rect(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                            engine::Vector2 size) {
  engine::SceneObject* o = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::RectTransform* Fill(engine::SceneObject& parent, const char* name, float inset) {
  // The zeros are only a start; the anchors and offsets below decide the final rectangle.
  engine::RectTransform* rect = Rect(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({inset, inset});
  // Negative because offsets run from the parent's corners: inset 6 in a 490 by 54 parent leaves
  // 478 by 42.
  rect->SetOffsetMax({-inset, -inset});
  return rect;
}

engine::Image* AddImage(engine::SceneObject& o, engine::SpriteRef sprite,
                        const engine::Color& color, bool touchable) {
  auto* image = o.AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  // Separate from colour: the close button passes a fully transparent image with this on, to widen
  // its touch area.
  image->SetRaycastTarget(touchable);
  return image;
}

engine::Label* AddLabel(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                        engine::Vector2 size, const std::string& text, float fontSize,
                        const engine::Color& color, engine::TextAlignment alignment) {
  engine::SceneObject& o = Rect(parent, name, position, size)->GetSceneObject();
  auto* label = o.AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace game::ui_build
