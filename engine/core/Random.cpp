#include "engine/core/Random.hpp"

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {

static std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void RandomStream::Seed(std::uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+
std::uint32_t RandomStream::NextU32() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

float RandomStream::Value() {
  // 24 bits over (2^24 - 1) so that both 0 and 1 come out.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>((NextU32() * span) >> 32));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

Vector3 RandomStream::InsideUnitSphere() {
  return OnUnitSphere() * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float a = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

Vector2 RandomStream::InsideUnitCircle() {
  const float a = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(Value());
  return {r * std::cos(a), r * std::sin(a)};
}

Quaternion RandomStream::RotationUniform() {
  const float u1 = Value();
  const float u2 = Range(0.0f, 2.0f * Mathf::PI);
  const float u3 = Range(0.0f, 2.0f * Mathf::PI);
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return glm::normalize(Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

RandomStream& Random::Stream() { return World::Current().GetRandom(); }
void Random::InitState(std::uint64_t seed) { Stream().Seed(seed); }
float Random::Value() { return Stream().Value(); }
int Random::Range(int min, int max) { return Stream().Range(min, max); }
float Random::Range(float min, float max) { return Stream().Range(min, max); }
Vector3 Random::InsideUnitSphere() { return Stream().InsideUnitSphere(); }
Vector3 Random::OnUnitSphere() { return Stream().OnUnitSphere(); }
Vector2 Random::InsideUnitCircle() { return Stream().InsideUnitCircle(); }
Quaternion Random::RotationUniform() { return Stream().RotationUniform(); }

}  // namespace engine
