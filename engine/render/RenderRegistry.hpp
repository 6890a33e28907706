#pragma once
// The world's set of drawable things. Renderers and lights add themselves when
// they become active and enabled and remove themselves when they stop being so
// (which always happens before destruction), so every entry is live: the
// lists hold raw pointers only because of that guarantee.
//
// It also simulates the particle systems once per frame, at
// FramePoint::LateUpdate with order frame_order::kParticles.
#include <span>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

class Renderer;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;
class Light;

class RenderRegistry : public WorldService {
 public:
  explicit RenderRegistry(World& world);
  ~RenderRegistry() override;

  // Live entries, in no particular order (removal swaps the last entry in).
  std::span<MeshRenderer* const> MeshRenderers() const { return meshes_; }
  std::span<SpriteRenderer* const> SpriteRenderers() const { return sprites_; }
  std::span<ParticleSystem* const> ParticleSystems() const { return particles_; }
  // The registered particle systems that are not idle: emitting, holding
  // particles or owing their stop action. Idle ones cost nothing per frame;
  // Play and Emit put a system back here.
  std::span<ParticleSystem* const> AwakeParticleSystems() const { return awake_; }
  // The light that lights the scene: the first enabled one still enabled; null if none.
  Light* MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
  std::size_t RendererCount() const { return meshes_.size() + sprites_.size() + particles_.size(); }

  // Advances every registered particle system (what the frame loop calls).
  void SimulateParticles(float dt, float unscaledDt);

 private:
  friend class Renderer;
  friend class Light;
  friend class ParticleSystem;
  void Add(Renderer& r);
  void Remove(Renderer& r);
  void Add(Light& l);
  void Remove(Light& l);
  // Stop actions run after the simulation loop, since they may change the lists.
  void QueueStopAction(ParticleSystem& ps);
  void Wake(ParticleSystem& ps);

  World& world_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<ParticleSystem*> particles_;
  std::vector<ParticleSystem*> awake_;
  std::vector<Light*> lights_;  // in enable order: the front one lights the scene
  std::vector<Handle<ParticleSystem>> stopActions_;
};

}  // namespace engine
