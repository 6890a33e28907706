#pragma once
// A particle effect, simulated headless by the RenderRegistry every frame at
// the late-update point (FramePoint::LateUpdate, frame_order::kParticles), on
// scaled frame time unless it asks for unscaled time. Only active and enabled
// systems simulate. It is also the effect's renderer (material, sorting order,
// billboard or stretched billboard), so GetComponent<Renderer>() finds it.
//
// Particles live in one flat array reserved to maxParticles, so a running
// effect allocates nothing per frame. Randomness comes from a stream of its
// own, seeded from the world's random stream at each Play (or from a fixed
// seed), so a seeded world replays effects exactly.
//
// Play, Stop and Clear act on the ParticleSystems below this object too unless
// told otherwise: an effect is often a small tree of systems.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleRenderMode { Billboard, StretchedBillboard };
enum class ParticleShapeType { None, Sphere, Hemisphere, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// What happens to the object when a stopped or finished system has no particles left.
enum class ParticleStopAction { None, Disable, Destroy };

// A value picked uniformly between min and max (inclusive) per particle.
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a constant converts
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 1;
  int cycles = 1;         // how many times it fires per cycle
  float interval = 0.0f;  // seconds between its cycles
};

struct ParticleMainModule {
  float duration = 5.0f;  // one cycle, seconds
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the system becomes active and enabled
  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f};
  ParticleRange startSize{1.0f};
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // times kGravity
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

// Where particles start and which way they fly. Local space of the system: the
// cone opens along +Z (forward), the hemisphere is the +Z half.
struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shape = ParticleShapeType::Cone;
  float radius = 1.0f;
  float angle = 25.0f;  // cone half angle, degrees
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Color start = Color::White();  // multiplies the start colour at birth ...
  Color end = Color::White();    // ... blending linearly to this at death
};

struct ParticleSizeOverLifetime {
  bool enabled = false;
  float start = 1.0f;  // multiplies the start size at birth ...
  float end = 1.0f;    // ... blending linearly to this at death
};

struct ParticleRenderSettings {
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  // Stretched billboards are size * lengthScale + speed * speedScale long along the velocity.
  float lengthScale = 2.0f;
  float speedScale = 0.0f;
};

// One live particle, in the simulation space.
struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  float size = 1.0f;  // current, after size over lifetime
  Color startColor = Color::White();
  Color color = Color::White();  // current, after colour over lifetime
};

class ParticleSystem : public Renderer {
 public:
  static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

  ParticleSystem();
  // Leaves the registry while still a whole ParticleSystem (it is in the awake list).
  ~ParticleSystem() override;

  ParticleMainModule& Main() { return main_; }
  const ParticleMainModule& Main() const { return main_; }
  ParticleEmissionModule& Emission() { return emission_; }
  const ParticleEmissionModule& Emission() const { return emission_; }
  ParticleShapeModule& Shape() { return shape_; }
  const ParticleShapeModule& Shape() const { return shape_; }
  ParticleColorOverLifetime& ColorOverLifetime() { return colorOverLifetime_; }
  ParticleSizeOverLifetime& SizeOverLifetime() { return sizeOverLifetime_; }
  ParticleRenderSettings& RenderSettings() { return render_; }
  const ParticleRenderSettings& RenderSettings() const { return render_; }

  // Shorthands the game uses.
  void SetStartSize(float size) { main_.startSize = size; }
  void SetStartSize(float min, float max) { main_.startSize = {min, max}; }
  const ParticleRange& StartSize() const { return main_.startSize; }
  void SetLengthScale(float scale) { render_.lengthScale = scale; }
  float LengthScale() const { return render_.lengthScale; }
  void SetSpeedScale(float scale) { render_.speedScale = scale; }
  float SpeedScale() const { return render_.speedScale; }
  void SetRenderMode(ParticleRenderMode mode) { render_.renderMode = mode; }
  ParticleRenderMode RenderMode() const { return render_.renderMode; }

  // Starts (or restarts when stopped) the cycle at time 0; a playing system keeps going.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless the behaviour clears them.
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every live particle; playing state is unchanged.
  void Clear(bool withChildren = true);
  // Reserves room for maxParticles now rather than at the first Play, so that
  // an effect built ahead (a pooled object's) allocates nothing when it first plays.
  void ReserveParticles();
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // Advances by `dt` seconds of effect time (the registry calls this every frame).
  void Simulate(float dt);

  // Playing: from Play until Stop, or until a non-looping cycle has ended and its
  // particles are gone.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  // Emitting or any particle alive (here or, with children, below).
  bool IsAlive(bool withChildren = true) const;
  // Seconds into the current cycle.
  float Time() const { return time_; }

  // Fixed seed for the next Play instead of one drawn from the world's stream.
  void SetRandomSeed(std::uint64_t seed) {
    seed_ = seed;
    autoSeed_ = false;
  }
  void UseAutoRandomSeed() { autoSeed_ = true; }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> Particles() const {
    RefreshLook();
    return particles_;
  }

  // Local: the box around the particles in the system's local space (world-space
  // simulations have no local box and answer the world box moved into local space).
  Bounds GetLocalBounds() const override;
  Bounds GetBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void StartCycle();
  // Where the system stands for one step's emission, fetched on first use.
  struct EmitPose {
    Matrix4x4 toWorld{1.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool ready = false;
    void Fetch(const Transform& t);
  };
  void EmitOne(EmitPose& pose);
  void EmitBurstsBetween(float from, float to, EmitPose& pose);
  void Age(float dt);
  // Size and colour of the particles aged since they were last read.
  void RefreshLook() const;
  void ClearParticles() {
    particles_.clear();
    lookStale_ = 0;
  }
  void ApplyStopAction();

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleColorOverLifetime colorOverLifetime_;
  ParticleSizeOverLifetime sizeOverLifetime_;
  ParticleRenderSettings render_;

  // Mutable for the look only: ageing moves particles, and their size and colour
  // (which only drawing and bounds read) follow when next read, from the
  // over-lifetime settings of the step that aged them.
  mutable std::vector<Particle> particles_;
  mutable std::size_t lookStale_ = 0;  // particles [0, n) aged since their look was set
  ParticleSizeOverLifetime agedSize_;
  ParticleColorOverLifetime agedColor_;
  RandomStream random_;
  std::uint64_t seed_ = 0;
  bool autoSeed_ = true;
  bool playing_ = false;
  bool emitting_ = false;
  bool stopActionDone_ = true;
  bool awake_ = false;  // in the registry's awake list
  // Nothing to simulate: a step would change nothing.
  bool Idle() const { return !playing_ && !emitting_ && particles_.empty() && stopActionDone_; }
  float time_ = 0.0f;
  double emitDebt_ = 0.0;  // fractional particles owed by the rate
  // Sine and cosine of the cone's clamped angle, for the angle they were made from
  // (NaN: none yet).
  float coneAngle_ = std::numeric_limits<float>::quiet_NaN();
  float coneSin_ = 0.0f;
  float coneCos_ = 1.0f;
};

}  // namespace engine
