#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {
namespace {

// Rate emission rounds down, with a little slack so that float frame steps that add
// up to a whole particle (6 steps of 1/60 s at 10 per second) do emit it.
constexpr double kEmitSlack = 1e-4;
// Reserve at most this many up front; a larger maximum grows on demand.
constexpr int kMaxReserve = 1 << 16;

const std::shared_ptr<Material>& DefaultParticleMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Material::Create("UnlitAdditive");
    m->SetName("Particle-Default");
    m->SetMainTexture(ProceduralTexture::SoftDot(64));
    return m;
  }();
  return material;
}

}  // namespace

ParticleSystem::ParticleSystem() : Renderer(RendererKind::Particles) {
  SetSharedMaterial(DefaultParticleMaterial());
}

ParticleSystem::~ParticleSystem() {
  if (Registry() != nullptr) Registry()->Remove(*this);
}

namespace {

// Visits the particle systems below `t` (not t's own), without building lists.
template <class F>
void ForEachBelow(const Transform& t, F& f) {
  for (Transform* child : t.Children()) {
    for (const auto& c : child->GetSceneObject().Components()) {
      if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
    }
    ForEachBelow(*child, f);
  }
}

}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  f(*this);
  if (withChildren) ForEachBelow(GetTransform(), f);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    if (!ps.playing_) ps.StartCycle();
  });
}

void ParticleSystem::StartCycle() {
  playing_ = true;
  emitting_ = true;
  stopActionDone_ = false;
  time_ = 0.0f;
  emitDebt_ = 0.0;
  if (autoSeed_) {
    // Drawn from the world's stream so a seeded world replays the same effect.
    const std::uint64_t hi = GetWorld().GetRandom().NextU32();
    seed_ = (hi << 32) | GetWorld().GetRandom().NextU32();
  }
  random_.Seed(seed_);
  ReserveParticles();
  if (Registry() != nullptr) Registry()->Wake(*this);
}

void ParticleSystem::ReserveParticles() {
  const int reserve = std::clamp(main_.maxParticles, 0, kMaxReserve);
  if (particles_.capacity() < static_cast<std::size_t>(reserve)) {
    particles_.reserve(static_cast<std::size_t>(reserve));
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.ClearParticles();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) { ps.ClearParticles(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  bool alive = false;
  auto check = [&alive](ParticleSystem& ps) {
    alive = alive || ps.emitting_ || !ps.particles_.empty();
  };
  ForEachBelow(GetTransform(), check);
  return alive;
}

void ParticleSystem::Emit(int count) {
  EmitPose pose;
  for (int i = 0; i < count; ++i) EmitOne(pose);
  stopActionDone_ = false;
  if (Registry() != nullptr) Registry()->Wake(*this);
}

void ParticleSystem::EmitOne(EmitPose& pose) {
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  Vector3 position{0.0f};
  Vector3 direction = vec3::forward;
  if (shape_.enabled) {
    switch (shape_.shape) {
      case ParticleShapeType::None:
        break;
      case ParticleShapeType::Sphere:
      case ParticleShapeType::Hemisphere: {
        direction = random_.OnUnitSphere();
        if (shape_.shape == ParticleShapeType::Hemisphere) direction.z = std::abs(direction.z);
        position = direction * (shape_.radius * std::cbrt(random_.Value()));
        break;
      }
      case ParticleShapeType::Cone: {
        // A point of the base disc; its direction leans out by the angle in proportion
        // to how far from the axis it starts.
        const Vector2 q = random_.InsideUnitCircle();
        if (!(shape_.angle == coneAngle_)) {
          // A burst emits many particles of one angle: its sine and cosine are kept.
          coneAngle_ = shape_.angle;
          const float a = Mathf::Clamp(shape_.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
          coneSin_ = std::sin(a);
          coneCos_ = std::cos(a);
        }
        position = Vector3(q.x * shape_.radius, q.y * shape_.radius, 0.0f);
        direction = SafeNormalize(Vector3(q.x * coneSin_, q.y * coneSin_, coneCos_));
        break;
      }
    }
  }
  Particle& p = particles_.emplace_back();
  const float speed = random_.Range(main_.startSpeed.min, main_.startSpeed.max);
  if (main_.simulationSpace == ParticleSimulationSpace::World) {
    pose.Fetch(GetTransform());
    p.position = MultiplyPoint(pose.toWorld, position);
    p.velocity = pose.rotation * (direction * speed);
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  p.age = 0.0f;
  p.lifetime = std::max(random_.Range(main_.startLifetime.min, main_.startLifetime.max), 1e-4f);
  p.startSize = random_.Range(main_.startSize.min, main_.startSize.max);
  p.startColor = main_.startColor;
  p.size = p.startSize * (sizeOverLifetime_.enabled ? sizeOverLifetime_.start : 1.0f);
  p.color = p.startColor * (colorOverLifetime_.enabled ? colorOverLifetime_.start : Color::White());
}

void ParticleSystem::EmitBurstsBetween(float from, float to, EmitPose& pose) {
  for (const ParticleBurst& b : emission_.bursts) {
    const int cycles = std::max(b.cycles, 1);
    for (int c = 0; c < cycles; ++c) {
      const float at = b.time + static_cast<float>(c) * b.interval;
      if (at >= from && at < to) {
        for (int i = 0; i < b.count; ++i) EmitOne(pose);
      }
      if (b.interval <= 0.0f) break;
    }
  }
}

namespace {

// One frame of ageing: time, death, motion. A dead particle takes the last
// one's place, as it always has: the draw order follows from it.
void AgeAll(std::vector<Particle>& particles, float dt, const Vector3& gravity) {
  const Vector3 gravityStep = gravity * dt;
  for (std::size_t i = 0; i < particles.size();) {
    Particle& p = particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = particles.back();
      particles.pop_back();
      continue;
    }
    p.velocity += gravityStep;
    p.position += p.velocity * dt;
    ++i;
  }
}

// Size and colour from the age, with the over-lifetime choices fixed at compile
// time so the loop body has no branch.
template <bool kSizeOverLifetime, bool kColorOverLifetime>
void SetLook(std::span<Particle> particles, const ParticleSizeOverLifetime& size,
             const ParticleColorOverLifetime& color) {
  const float sizeFrom = size.start;
  const float sizeTo = size.end;
  const Color colorFrom = color.start;
  const Color colorTo = color.end;
  for (Particle& p : particles) {
    const float t = p.age / p.lifetime;
    if constexpr (kSizeOverLifetime) {
      p.size = p.startSize * Mathf::LerpUnclamped(sizeFrom, sizeTo, t);
    } else {
      p.size = p.startSize;
    }
    if constexpr (kColorOverLifetime) {
      p.color = p.startColor * LerpUnclamped(colorFrom, colorTo, t);
    } else {
      p.color = p.startColor;
    }
  }
}

}  // namespace

void ParticleSystem::Age(float dt) {
  const Vector3 gravityWorld = kGravity * main_.gravityModifier;
  const Vector3 gravity = main_.simulationSpace == ParticleSimulationSpace::World
                              ? gravityWorld
                              : glm::inverse(GetTransform().Rotation()) * gravityWorld;
  AgeAll(particles_, dt, gravity);
  // Every particle left has aged; their look follows from this step's settings.
  agedSize_ = sizeOverLifetime_;
  agedColor_ = colorOverLifetime_;
  lookStale_ = particles_.size();
}

void ParticleSystem::RefreshLook() const {
  if (lookStale_ == 0) return;
  const std::span<Particle> aged(particles_.data(), lookStale_);
  lookStale_ = 0;
  if (agedSize_.enabled && agedColor_.enabled) {
    SetLook<true, true>(aged, agedSize_, agedColor_);
  } else if (agedSize_.enabled) {
    SetLook<true, false>(aged, agedSize_, agedColor_);
  } else if (agedColor_.enabled) {
    SetLook<false, true>(aged, agedSize_, agedColor_);
  } else {
    SetLook<false, false>(aged, agedSize_, agedColor_);
  }
}

void ParticleSystem::EmitPose::Fetch(const Transform& t) {
  if (ready) return;
  toWorld = t.LocalToWorldMatrix();
  rotation = t.Rotation();
  ready = true;
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  if (!particles_.empty()) Age(dt);
  if (emitting_) {
    // Where the system stands is looked up only if it emits this step.
    EmitPose pose;
    const float duration = std::max(main_.duration, 1e-3f);
    float from = time_;
    float remaining = dt;
    // Walks the step cycle by cycle so bursts fire once per cycle even on long steps.
    while (true) {
      const float to = std::min(from + remaining, duration);
      if (emission_.enabled) {
        // With no rate the debt stays below one particle: nothing to add or pay.
        if (emission_.rateOverTime != 0.0f) {
          emitDebt_ += static_cast<double>(emission_.rateOverTime) * static_cast<double>(to - from);
          const auto owed = static_cast<int>(std::floor(emitDebt_ + kEmitSlack));
          if (owed > 0) {
            emitDebt_ -= owed;
            for (int i = 0; i < owed; ++i) EmitOne(pose);
          }
        }
        EmitBurstsBetween(from, to, pose);
      }
      remaining -= to - from;
      if (to < duration) {
        time_ = to;
        break;
      }
      if (!main_.loop) {
        time_ = duration;
        emitting_ = false;
        break;
      }
      from = 0.0f;
      time_ = 0.0f;
      if (remaining <= 0.0f) break;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  if (!emitting_ && particles_.empty() && !stopActionDone_) {
    stopActionDone_ = true;
    if (main_.stopAction != ParticleStopAction::None && Registry() != nullptr) {
      Registry()->QueueStopAction(*this);
    }
  }
}

Bounds ParticleSystem::GetBounds() const {
  if (main_.simulationSpace == ParticleSimulationSpace::Local) return Renderer::GetBounds();
  RefreshLook();
  if (particles_.empty()) return {GetTransform().Position(), Vector3(0.0f)};
  Vector3 lo = particles_.front().position;
  Vector3 hi = lo;
  for (const Particle& p : particles_) {
    const Vector3 r(p.size * 0.5f);
    lo = glm::min(lo, p.position - r);
    hi = glm::max(hi, p.position + r);
  }
  return Bounds::FromMinMax(lo, hi);
}

Bounds ParticleSystem::GetLocalBounds() const {
  if (main_.simulationSpace == ParticleSimulationSpace::World) {
    return TransformBounds(GetTransform().WorldToLocalMatrix(), GetBounds());
  }
  if (particles_.empty()) return {};
  RefreshLook();
  Vector3 lo = particles_.front().position;
  Vector3 hi = lo;
  for (const Particle& p : particles_) {
    const Vector3 r(p.size * 0.5f);
    lo = glm::min(lo, p.position - r);
    hi = glm::max(hi, p.position + r);
  }
  return Bounds::FromMinMax(lo, hi);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // A pooled effect shown again starts fresh rather than mid-flight.
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
