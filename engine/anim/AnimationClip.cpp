/*
 * Builds clips key by key and samples their tracks. Each Add call finds or creates its track
 * through Track, packs the value into a Vector4 and hands it to AddKey, which keeps the keys in
 * ascending time. Sample relies on that order for its binary search.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>

namespace engine {

void AnimationTrack::AddKey(float time, const Vector4& value) {
  const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                   [](const AnimationKey& k, float t) { return k.time < t; });
  // Only an exactly equal time replaces a key, so keys added through here never share a time.
  if (at != keys.end() && at->time == time) {
    at->value = value;
  } else {
    keys.insert(at, AnimationKey{time, value});
  }
}

Vector4 AnimationTrack::Sample(float time) const {
  // front() and back() below need at least one key.
  if (keys.empty()) return Vector4{0.0f};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; the one before it exists since time > front.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  // At a key's exact time upper_bound has already passed it, so a is that key and the flag
  // switches there.
  if (Steps()) return a.value;
  const float span = b.time - a.time;
  // With keys 0 at 1 s and 10 at 3 s, time 1.5 gives u = 0.5 / 2 = 0.25 and a value of 2.5.
  const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

AnimationTrack& AnimationClip::Track(std::string_view path, AnimatedProperty property,
                                     std::string_view floatName) {
  for (AnimationTrack& t : tracks_) {
    // floatName counts only for Float tracks; for other properties it is neither compared nor
    // stored.
    if (t.property == property && t.path == path &&
        (property != AnimatedProperty::Float || t.floatName == floatName)) {
      return t;
    }
  }
  AnimationTrack& t = tracks_.emplace_back();
  t.path = std::string(path);
  t.property = property;
  if (property == AnimatedProperty::Float) t.floatName = std::string(floatName);
  return t;
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& v) {
  Track(path, AnimatedProperty::LocalPosition).AddKey(time, Vector4(v, 0.0f));
  return *this;
}

AnimationClip& AnimationClip::AddEulerKey(std::string_view path, float time,
                                          const Vector3& degrees) {
  Track(path, AnimatedProperty::LocalEulerAngles).AddKey(time, Vector4(degrees, 0.0f));
  return *this;
}

AnimationClip& AnimationClip::AddScaleKey(std::string_view path, float time, const Vector3& v) {
  Track(path, AnimatedProperty::LocalScale).AddKey(time, Vector4(v, 0.0f));
  return *this;
}

AnimationClip& AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
  // ClipAnimator reads the flag back from x with a 0.5 threshold.
  Track(path, AnimatedProperty::Active).AddKey(time, Vector4(active ? 1.0f : 0.0f));
  return *this;
}

AnimationClip& AnimationClip::AddColorKey(std::string_view path, float time, const Color& c) {
  Track(path, AnimatedProperty::GraphicColor).AddKey(time, c.ToVector4());
  return *this;
}

AnimationClip& AnimationClip::AddFloatKey(std::string_view path, std::string_view name, float time,
                                          float v) {
  Track(path, AnimatedProperty::Float, name).AddKey(time, Vector4(v, 0.0f, 0.0f, 0.0f));
  return *this;
}

}  // namespace engine
