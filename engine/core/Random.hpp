#pragma once
// The main-thread random stream: seedable and the same on every platform
// (its own generator and mappings, not the standard library's distributions).
#include <cstdint>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint32_t NextU32();
  // [0, 1], both ends reachable.
  float Value();
  // min inclusive, max exclusive; min when max <= min.
  int Range(int min, int max);
  // Both ends inclusive.
  float Range(float min, float max);
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Vector2 InsideUnitCircle();
  Quaternion RotationUniform();

 private:
  std::uint64_t state_[2];
};

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static float Value();
  static int Range(int min, int max);
  static float Range(float min, float max);
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static Vector2 InsideUnitCircle();
  static Quaternion RotationUniform();
  static RandomStream& Stream();
};

}  // namespace engine
