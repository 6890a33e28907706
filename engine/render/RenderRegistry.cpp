#include "engine/render/RenderRegistry.hpp"

#include <algorithm>

#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
namespace {

// Swap-remove from an unordered list whose entries remember their index.
template <class T, class Fix>
void RemoveAt(std::vector<T*>& list, int slot, Fix&& fixSlot) {
  const auto i = static_cast<std::size_t>(slot);
  if (i + 1 != list.size()) {
    list[i] = list.back();
    fixSlot(*list[i], slot);
  }
  list.pop_back();
}

}  // namespace

RenderRegistry::RenderRegistry(World& world) : world_(world) {
  world.GetFrameLoop().Subscribe(FramePoint::LateUpdate, frame_order::kParticles, [this] {
    const TimeState& t = world_.GetTime();
    SimulateParticles(t.deltaTime, t.unscaledDeltaTime);
  });
}

RenderRegistry::~RenderRegistry() {
  // Anything still listed outlives us only during world teardown; cut the link.
  for (MeshRenderer* r : meshes_) r->registry_ = nullptr;
  for (SpriteRenderer* r : sprites_) r->registry_ = nullptr;
  for (ParticleSystem* r : particles_) r->registry_ = nullptr;
  for (Light* l : lights_) l->registry_ = nullptr;
}

void RenderRegistry::Add(Renderer& r) {
  if (r.registry_ != nullptr) return;
  r.registry_ = this;
  switch (r.Kind()) {
    case RendererKind::Mesh:
      r.registrySlot_ = static_cast<int>(meshes_.size());
      meshes_.push_back(static_cast<MeshRenderer*>(&r));
      break;
    case RendererKind::Sprite:
      r.registrySlot_ = static_cast<int>(sprites_.size());
      sprites_.push_back(static_cast<SpriteRenderer*>(&r));
      break;
    case RendererKind::Particles:
      r.registrySlot_ = static_cast<int>(particles_.size());
      particles_.push_back(static_cast<ParticleSystem*>(&r));
      // Every awake system is a registered one: room for all of them now means
      // waking one mid-frame never grows the list.
      awake_.reserve(particles_.capacity());
      Wake(static_cast<ParticleSystem&>(r));
      break;
  }
}

void RenderRegistry::Remove(Renderer& r) {
  if (r.registry_ != this) return;
  auto fix = [](Renderer& moved, int slot) { moved.registrySlot_ = slot; };
  switch (r.Kind()) {
    case RendererKind::Mesh:
      RemoveAt(meshes_, r.registrySlot_, fix);
      break;
    case RendererKind::Sprite:
      RemoveAt(sprites_, r.registrySlot_, fix);
      break;
    case RendererKind::Particles: {
      RemoveAt(particles_, r.registrySlot_, fix);
      auto& ps = static_cast<ParticleSystem&>(r);
      if (ps.awake_) {
        std::erase(awake_, &ps);
        ps.awake_ = false;
      }
      break;
    }
  }
  r.registry_ = nullptr;
  r.registrySlot_ = -1;
}

void RenderRegistry::Add(Light& l) {
  if (l.registry_ != nullptr) return;
  l.registry_ = this;
  lights_.push_back(&l);
}

void RenderRegistry::Remove(Light& l) {
  if (l.registry_ != this) return;
  // Kept in enable order (few lights): the oldest enabled one stays the main light.
  lights_.erase(std::find(lights_.begin(), lights_.end(), &l));
  l.registry_ = nullptr;
}

void RenderRegistry::QueueStopAction(ParticleSystem& ps) { stopActions_.emplace_back(&ps); }

void RenderRegistry::Wake(ParticleSystem& ps) {
  if (ps.registry_ != this || ps.awake_ || ps.Idle()) return;
  ps.awake_ = true;
  awake_.push_back(&ps);
}

void RenderRegistry::SimulateParticles(float dt, float unscaledDt) {
  // Simulating touches nothing but the system itself (stop actions wait in a
  // queue), so the list stays put while it runs; systems that went idle leave it.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < awake_.size(); ++i) {
    ParticleSystem& ps = *awake_[i];
    const ParticleMainModule& main = ps.Main();
    ps.Simulate((main.useUnscaledTime ? unscaledDt : dt) * main.simulationSpeed);
    if (ps.Idle()) {
      ps.awake_ = false;
    } else {
      awake_[kept++] = &ps;
    }
  }
  awake_.resize(kept);
  for (Handle<ParticleSystem>& h : stopActions_) {
    ParticleSystem* ps = h.Get();
    if (ps == nullptr) continue;
    switch (ps->Main().stopAction) {
      case ParticleStopAction::Disable:
        ps->GetSceneObject().SetActive(false);
        break;
      case ParticleStopAction::Destroy:
        world_.Destroy(&ps->GetSceneObject());
        break;
      case ParticleStopAction::None:
        break;
    }
  }
  stopActions_.clear();
}

}  // namespace engine
