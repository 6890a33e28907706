/*
 * Builds the finger overlay's object tree in code and returns pointers to its parts. Textures are
 * registered first; then an inactive root gets its canvas, a zero-sized view below it and two
 * images in that view. Last comes the chosen component, whose links are filled before the root is
 * switched on. Both images are placed on the view's origin, so moving the view alone carries the
 * circle and the fingertip together.
 */
#include "zubkit/flow/FingerOverlay.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "zubkit/flow/FingerArt.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace Zubkit {

namespace {

using engine::Image;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

Image* AddOverlayImage(engine::World& world, SceneObject& parent, const char* name,
                       engine::SpriteRef sprite, Vector2 size, Vector2 pivot,
                       const engine::Color& color) {
  SceneObject* o = world.CreateObject(name, &parent.GetTransform());
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  // A zero offset puts the image's pivot on the view's origin, so the pivot passed in decides
  // which point of the picture sits on the pointer.
  rect->SetAnchoredPosition({0.0f, 0.0f});
  auto* image = o->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Relies only on the four link names, so it serves either component; renaming a link in just one
// of them stops the build.
template <class Finger>
Finger* Link(Finger* component, const FingerOverlay::Parts& parts) {
  component->viewTf = parts.view;
  component->fingerTf = parts.fingerObject;
  component->circle = parts.circle;
  component->finger = parts.finger;
  return component;
}

}  // namespace

FingerOverlay::Parts FingerOverlay::Build(engine::World& world, const Options& options) {
  FingerArt::Register(world);
  // Done before the component exists, because FingerUI::Start hides the overlay if it reads Build.
  // With no data asset loaded the switch is skipped.
  if (options.forceCapture) {
    if (Data* data = Data::Inst()) data->_Templates.gameMode = GameMode::Capture;
  }

  Parts parts;
  // The whole tree is built inactive and switched on once linked, so the
  // component wakes with its links in place.
  parts.root = world.CreateObject(kObjectName);
  parts.root->SetActive(false);
  parts.root->AddComponent<RectTransform>();
  parts.root->AddComponent<engine::CanvasScaler>();
  parts.root->AddComponent<engine::Canvas>()->SetSortOrder(kSortOrder);

  parts.view = world.CreateObject("FingerView", &parts.root->GetTransform());
  auto* viewRect = parts.view->AddComponent<RectTransform>();
  // Anchored to the lower left so that the view's position and the pointer's
  // agree before the first frame too.
  viewRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  viewRect->SetSizeDelta({0.0f, 0.0f});

  parts.circle = AddOverlayImage(world, *parts.view, "TouchCircle", FingerArt::CircleSprite(),
                                 Vector2(options.circleSize), {0.5f, 0.5f},
                                 engine::Color::White().WithAlpha(0.0f));
  // The cast keeps the division in floats; 200 / 300 in ints would be 0. At the default height of
  // 380 the finger comes out about 253 units wide.
  const float aspect = static_cast<float>(FingerArt::kFingerWidth) / FingerArt::kFingerHeight;
  parts.finger = AddOverlayImage(world, *parts.view, "Finger", FingerArt::FingerSprite(),
                                 {options.fingerHeight * aspect, options.fingerHeight},
                                 FingerArt::FingertipPivot(), engine::Color::White());
  parts.fingerObject = &parts.finger->GetSceneObject();

  // One of fakeFinger and fingerUI is set here and the other stays null, so callers must check
  // before using either.
  if (options.fake) {
    parts.fakeFinger = Link(parts.root->AddComponent<FakeFinger>(), parts);
  } else {
    parts.fingerUI = Link(parts.root->AddComponent<FingerUI>(), parts);
  }
  parts.root->SetActive(true);
  return parts;
}

}  // namespace Zubkit
