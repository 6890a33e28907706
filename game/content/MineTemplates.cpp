#include "game/content/MineTemplates.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/MineTextures.hpp"
#include "game/ui/UI_MoveItemCont.hpp"

namespace game {

engine::Template MineTemplates::MoveItemIcon() {
  return {"MoveItemIcon", [](engine::SceneObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({84.0f, 84.0f});
            auto* image = root.AddComponent<engine::Image>();
            // Icons fly over buttons; they must never take a touch meant for them.
            image->SetRaycastTarget(false);
            auto* unit = root.AddComponent<UI_MoveItemCont>();
            unit->image_icon = image;
            // A wide scatter reads as a burst on a phone (canvas units).
            unit->positionRange = 130.0f;
            unit->moveRate = 1.0f;
            unit->isMoveEndNotActive = true;
          }};
}

engine::SpriteRef MineTemplates::PanelSprite() {
  static const engine::SpriteRef sprite = [] {
    engine::Sprite s;
    s.name = "mine_panel";
    s.texture = "mine_panel";
    s.rect = {0.0f, 0.0f, 64.0f, 64.0f};
    return engine::MakeSprite(std::move(s));
  }();
  return sprite;
}

}  // namespace game
