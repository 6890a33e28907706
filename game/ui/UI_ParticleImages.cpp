#include "game/ui/UI_ParticleImages.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void UI_ParticleImages::Awake() {
  if (!system) system = GetSceneObject().GetComponent<engine::ParticleSystem>();
  const engine::ParticleSystem* ps = system.Get();
  if (ps == nullptr) return;
  // Made up front and reused: an effect allocates nothing while it plays.
  const int count = std::max(ps->Main().maxParticles, 0);
  engine::World& w = GetWorld();
  images_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = w.CreateObject("Particle", &GetTransform());
    o->AddComponent<engine::RectTransform>();
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);  // sparks never take a touch meant for a button
    o->SetActive(false);
    images_.emplace_back(image);
  }
}

void UI_ParticleImages::LateUpdate() {
  const engine::ParticleSystem* ps = system.Get();
  int n = 0;
  if (ps != nullptr) {
    for (const engine::Particle& p : ps->Particles()) {
      if (n >= static_cast<int>(images_.size())) break;
      engine::Image* image = images_[static_cast<std::size_t>(n)].Get();
      if (image == nullptr) continue;
      engine::SceneObject& o = image->GetSceneObject();
      // Flat on the canvas: depth means nothing to a screen overlay.
      o.GetTransform().SetLocalPosition({p.position.x, p.position.y, 0.0f});
      if (auto* rect = o.GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({p.size, p.size});
      image->SetColor(p.color);
      if (!o.ActiveSelf()) o.SetActive(true);
      ++n;
    }
  }
  for (int i = n; i < shown_; ++i) {
    if (engine::Image* image = images_[static_cast<std::size_t>(i)].Get()) {
      image->GetSceneObject().SetActive(false);
    }
  }
  shown_ = n;
}

void UI_ParticleImages::OnDisable() {
  // The system clears its particles when it goes; so do its images.
  for (int i = 0; i < shown_; ++i) {
    if (engine::Image* image = images_[static_cast<std::size_t>(i)].Get()) {
      image->GetSceneObject().SetActive(false);
    }
  }
  shown_ = 0;
}

}  // namespace game
