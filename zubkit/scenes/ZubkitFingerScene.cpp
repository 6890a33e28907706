/*
 * Lays out a demo screen of four tap-counting tiles, a fade-out button and a scripted pointer,
 * then puts the finger overlay on top. Build loads the shared looks, creates the canvas, and hands
 * each tile's rectangle to the tour as it is made. Each click listener carries the state it needs,
 * so nothing has to outlive Build except the scene objects themselves.
 */
#include "zubkit/scenes/ZubkitFingerScene.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "zubkit/flow/FingerOverlay.hpp"
#include "zubkit/flow/FingerUI.hpp"
#include "zubkit/scenes/FingerTour.hpp"
#include "zubkit/scenes/GalleryWidgets.hpp"

namespace Zubkit {
namespace {

using namespace gallery;
using engine::Handle;
using engine::Label;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kTile = engine::Color::FromRgba(0x2C3547FF);

GalleryButton AddTile(engine::World& w, Transform& canvas, const std::string& name, Vector2 at,
                      const std::string& caption,
                      const std::shared_ptr<const ZubSoButtonScale>& scale,
                      const std::shared_ptr<const ZubSoButtonTint>& tint) {
  GalleryButton b = AddButton(w, canvas, name, at, {440, 300}, caption + "\n0 taps", kTile, 48);
  AddScaleLook(b, scale);
  AddTintLook(b, tint);
  // The counter lives inside the listener, one per tile, and mutable lets it grow between clicks.
  // The label is reached through a handle, so a destroyed caption is skipped while the count still
  // advances.
  b.button->onClick.AddListener(
      b.button, [label = Handle<Label>(b.caption), caption, taps = 0]() mutable {
        ++taps;
        if (Label* l = label.Get()) {
          // The first tap reads "1 tap", the second "2 taps".
          l->SetText(caption + "\n" + std::to_string(taps) + (taps == 1 ? " tap" : " taps"));
        }
      });
  return b;
}

}  // namespace

void ZubkitFingerScene::Build(engine::World& world) {
  const auto scale = Load<ZubSoButtonScale>("ZubSoButtonScale_Default");
  const auto tint = Load<ZubSoButtonTint>("ZubSoButtonTint_Default");

  Transform& canvas = AddCanvas(world);
  AddImage(world, canvas, "Backdrop", {0, 0}, {1080, 1920}, kBackground);
  AddLabel(world, canvas, "Title", {0, 840}, {1000, 80}, "Finger overlay", 56, kText);
  AddLabel(world, canvas, "About", {0, 700}, {1000, 150},
           "FingerUI follows the pointer, tilts while pressed\nand shows a soft circle under the "
           "fingertip.\nIts presses go through to the buttons.",
           34, kDimText);

  auto* tour = world.CreateObject("FingerTour")->AddComponent<gallery::FingerTour>();
  // The array order is the tour's order: clockwise from the top left tile.
  const struct {
    const char* name;
    const char* caption;
    Vector2 at;
  } tiles[] = {{"DigButton", "Dig", {-245, 330}},
               {"SellButton", "Sell", {245, 330}},
               {"ChestButton", "Chest", {245, -30}},
               {"UpgradeButton", "Upgrade", {-245, -30}}};
  for (const auto& tile : tiles) {
    GalleryButton b = AddTile(world, canvas, tile.name, tile.at, tile.caption, scale, tint);
    tour->stops.emplace_back(b.root->GetComponent<engine::RectTransform>());
  }
  const engine::Vector2Int screen = world.ScreenSize();
  // In screen pixels, unlike the canvas units around it: a 1080 x 1920 screen gives (756, 422.4).
  tour->start = {screen.x * 0.7f, screen.y * 0.22f};

  GalleryButton fade =
      AddButton(world, canvas, "FadeOutButton", {0, -420}, {520, 130}, "FadeOut", kPanel, 44);
  AddScaleLook(fade, scale);
  AddTintLook(fade, tint);
  fade.button->onClick.AddListener(fade.button, [] {
    // Looked up at click time, because the overlay is built only after this listener is added, and
    // ignored if there is no finger then.
    if (FingerUI* finger = FingerUI::Inst()) finger->FadeOut();
  });
  AddLabel(world, canvas, "Hint", {0, -780}, {1000, 60}, "Any key: stop the tour, use the mouse",
           30, kDimText);

  FingerOverlay::Build(world, {.forceCapture = true});
}

void RegisterFingerScene(engine::SceneManager& scenes) {
  scenes.AddScene(std::string(ZubkitFingerScene::kName),
                  [](engine::World& world) { ZubkitFingerScene::Build(world); });
}

}  // namespace Zubkit
