#include "game/field/UvScroll.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

namespace game {

void UvScroll::Start() {
  if (!rend) rend = GetSceneObject().GetComponent<engine::Renderer>();
}

void UvScroll::Update() {
  engine::Renderer* r = rend.Get();
  if (r == nullptr) return;
  const std::shared_ptr<engine::Material>& material = r->GetMaterial();
  if (material == nullptr) return;
  // The offset is -time * speed; a repeating texture looks the same one whole
  // width further on, so only the fraction is kept and the value stays exact
  // however long the game runs.
  const double scrolled = engine::Time::State().time * scrollSpeed;
  const float offset = -static_cast<float>(scrolled - std::floor(scrolled));
  material->SetMainTextureOffset({offset, 0.0f});
}

}  // namespace game
