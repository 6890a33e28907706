#pragma once
// The scene's directional light: it shines along its transform's forward.
// With several enabled lights, the first one enabled lights the scene.
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class RenderRegistry;

class Light : public Component {
 public:
  ~Light() override;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }
  // Light that reaches every surface regardless of direction.
  const Color& AmbientColor() const { return ambient_; }
  void SetAmbientColor(const Color& c) { ambient_ = c; }

  // Unit vector the light travels along (world space).
  Vector3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  Color color_ = Color(1.0f, 0.96f, 0.9f, 1.0f);
  float intensity_ = 1.0f;
  Color ambient_ = Color(0.35f, 0.37f, 0.42f, 1.0f);
  RenderRegistry* registry_ = nullptr;  // set while registered
};

}  // namespace engine
