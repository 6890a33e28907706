/*
 * Builds the UI pieces that the demo scenes are laid out with, each helper creating scene objects
 * in the given world and handing back raw pointers or a reference to them. Place gives an object
 * its rectangle, AddImage and AddLabel build on Place, and AddButton stacks both into a root with
 * a visual child. The look helpers then take the finished GalleryButton and attach scale or tint
 * handlers to it, so AddButton has to run first. Positions are offsets of an element's centre from
 * its parent.
 */
#include "zubkit/scenes/GalleryWidgets.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"

namespace Zubkit::gallery {

using engine::Color;
using engine::Image;
using engine::Label;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;

Transform& AddCanvas(engine::World& w) {
  w.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  SceneObject* canvasObject = w.CreateObject("Canvas");
  canvasObject->AddComponent<engine::RectTransform>();
  canvasObject->AddComponent<engine::CanvasScaler>();
  canvasObject->AddComponent<engine::Canvas>();
  return canvasObject->GetTransform();
}

// Adds the RectTransform itself, so pass an object that has none yet.
engine::RectTransform* Place(SceneObject* o, Vector2 center, Vector2 size) {
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(center);
  return rect;
}

Image* AddImage(engine::World& w, Transform& parent, const std::string& name, Vector2 center,
                Vector2 size, const Color& color) {
  SceneObject* o = w.CreateObject(name, &parent);
  Place(o, center, size);
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  // Decoration must not catch the pointer; a caller that wants hits, such as a scroll viewport,
  // turns this back on.
  image->SetRaycastTarget(false);
  return image;
}

Label* AddLabel(engine::World& w, Transform& parent, const std::string& name, Vector2 center,
                Vector2 size, std::string text, float fontSize, const Color& color,
                engine::TextAlignment align) {
  SceneObject* o = w.CreateObject(name, &parent);
  Place(o, center, size);
  auto* label = o->AddComponent<Label>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(align);
  label->SetRaycastTarget(false);
  return label;
}

GalleryButton AddButton(engine::World& w, Transform& parent, const std::string& name,
                        Vector2 center, Vector2 size, const std::string& text, const Color& face,
                        float fontSize) {
  GalleryButton b{};
  b.root = w.CreateObject(name, &parent);
  Place(b.root, center, size);
  // This image is made directly, not through AddImage, so its raycast setting is not switched off
  // and the transparent root can take the press.
  b.root->AddComponent<Image>()->SetColor(Color::Clear());
  b.face = AddImage(w, b.root->GetTransform(), "Visual", {0, 0}, size, face);
  b.visual = &b.face->GetSceneObject();
  b.caption = AddLabel(w, b.visual->GetTransform(), "Caption", {0, 0}, size, text, fontSize, kText);
  b.button = b.root->AddComponent<ZubButton>();
  return b;
}

void AddScaleLook(GalleryButton& b, const std::shared_ptr<const ZubSoButtonScale>& so) {
  ZubButtonSimpleScale* scale = b.button->AddSimpleScale();
  scale->so = so;
  // Scaling the child leaves the root's hit area at full size.
  scale->scaleChangeTransform = b.visual;
}

void AddTintLook(GalleryButton& b, const std::shared_ptr<const ZubSoButtonTint>& so) {
  ZubButtonSimpleTint* tint = b.button->AddSimpleTint();
  tint->so = so;
  // The tint goes to the visible face; the root's image stays clear.
  tint->graphics = {engine::Handle<engine::Graphic>(b.face)};
}

}  // namespace Zubkit::gallery
