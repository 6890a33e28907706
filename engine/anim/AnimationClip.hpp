#pragma once
// Keyframed animation of a scene object and its children. A clip has a name, a
// length in seconds, a loop flag and tracks; each track addresses one object by
// a path below the animated one ("" itself, "Child/Sub" by child names) and one
// property of it. Values between keys are interpolated linearly (the active flag
// steps: it switches at each key); before the first key the first value holds,
// after the last key the last one.
//
// Values are stored as Vector4 whatever the property: xyz for positions, Euler
// angles (degrees, interpolated per component) and scales; rgba for colours; x
// for floats and the active flag (> 0.5 is active).
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

enum class AnimatedProperty {
  LocalPosition,
  LocalEulerAngles,
  LocalScale,
  Active,        // the object's own active flag
  GraphicColor,  // the colour of the object's Graphic
  Float,         // a named float, through AnimatedFloatTarget
};

struct AnimationKey {
  float time;
  Vector4 value;
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::string floatName;           // AnimatedProperty::Float only
  std::vector<AnimationKey> keys;  // ascending time

  // Inserts a key in time order; a key at an existing time replaces it.
  void AddKey(float time, const Vector4& value);
  Vector4 Sample(float time) const;
  bool Steps() const { return property == AnimatedProperty::Active; }
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false)
      : name_(std::move(name)), length_(length < 0.0f ? 0.0f : length), loop_(loop) {}

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  void SetLength(float seconds) { length_ = seconds < 0.0f ? 0.0f : seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // The track for (path, property[, floatName]), made on first use. The
  // reference holds until the next track is added.
  AnimationTrack& Track(std::string_view path, AnimatedProperty property,
                        std::string_view floatName = {});
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

  AnimationClip& AddPositionKey(std::string_view path, float time, const Vector3& v);
  AnimationClip& AddEulerKey(std::string_view path, float time, const Vector3& degrees);
  AnimationClip& AddScaleKey(std::string_view path, float time, const Vector3& v);
  AnimationClip& AddActiveKey(std::string_view path, float time, bool active);
  AnimationClip& AddColorKey(std::string_view path, float time, const Color& c);
  AnimationClip& AddFloatKey(std::string_view path, std::string_view name, float time, float v);

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace engine
