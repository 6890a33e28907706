#pragma once
// Fits the mine's screen to whatever window or phone it runs on: tall phones
// with a notch and a home bar, the reference 9:16, square windows, landscape.
//
//   - The canvases expand to the window: the reference 1080 x 1920 canvas
//     units always fit inside it (match width on screens narrower than 9:16,
//     height on wider ones), so the upgrade card, laid out for the reference,
//     always fits and its buttons keep their size in canvas units.
//   - The top bar sits below the safe area's top edge and the upgrade badge
//     above its bottom edge; the open panel's card is centred in what is left
//     between the bar and the bottom edge, as large as fits up to a limit.
//   - The camera steps back along its line of sight (never closer than the
//     design view) until the whole field, floor and the blocks standing on
//     its edges, shows between the bar and the bottom edge, in width as well
//     as height. Stepping back keeps the design's lens, where a wider field of
//     view would stretch the near corners on tall phones.
//
// Runs when it wakes and whenever the screen size or its insets change.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

class MineScreenLayout : public engine::Component {
 public:
  std::vector<engine::Handle<engine::CanvasScaler>> scalers;
  engine::Handle<engine::RectTransform> topBar;  // anchored to the canvas's top edge
  float topBarHeight = 200.0f;
  engine::Handle<engine::RectTransform> upgradeButton;  // anchored bottom right
  engine::Vector2 upgradeButtonPosition{-150.0f, 190.0f};
  // The open panel: the backdrop leaves the top bar clear, the card is what
  // must fit, the close button sits on its corner.
  engine::Handle<engine::RectTransform> panelBackdrop;
  engine::Handle<engine::RectTransform> panelCard;
  engine::Handle<engine::RectTransform> panelClose;
  float panelMargin = 24.0f;
  // The card grows where there is room (landscape and square windows, whose
  // canvas is fitted to the short side), so its buttons stay thumb-sized.
  float maxPanelScale = 1.35f;

  engine::Handle<engine::Camera> camera;
  // Where the scene placed the camera; taken from it on the first layout.
  engine::Vector3 designPosition{0.0f};
  bool hasDesignPosition = false;
  // The field's floor, centred on the origin, and what stands on it.
  engine::Vector2 fieldSize{3.9f, 5.3f};
  float fieldRim = 0.05f;
  float fieldHeight = 0.55f;

  // How far back along its view the camera must stand, from where the scene
  // placed it, so that every corner of the field's box is in view on a screen
  // of `aspect` with the top `topShare` and the bottom `bottomShare` of its
  // height kept clear. Zero when the design view already shows it all.
  float BackOffToFit(float aspect, float topShare, float bottomShare) const;

  void Apply();
  void Awake() override { Apply(); }
  void Update() override;

 private:
  engine::Vector2Int appliedSize_{-1, -1};
  engine::Rect appliedSafe_{-1.0f, -1.0f, -1.0f, -1.0f};
};

}  // namespace game
