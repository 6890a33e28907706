#pragma once
// Shader property ids and the fixed set of shaders the backends implement.
//
// A property name maps to a small int id, interned on first use and stable for
// the life of the process, so hot code looks names up once and then passes ids.
//
// Shaders (inputs each one declares, with defaults):
//   "Lit"           diffuse + ambient from the directional light, optional emission and glow.
//                   _Color (white), _MainTex (none = white), _MainTex_ST (1,1,0,0),
//                   _EmissionColor (black), _GlowTightness (3), _GlowColor (black),
//                   _CrackTex (none), _CrackTex_ST (1,1,0,0), _CrackAmount (0). Opaque.
//   "Unlit"         _Color * _MainTex. Opaque.
//   "UnlitAdditive" _Color * _MainTex added to the frame (beams, sparks). Additive.
//   "Sprite"        _Color * _MainTex, alpha blended. Transparent.
//   "UI"            _Color * _MainTex, alpha blended. Transparent.
// "none" for a texture means the backend samples plain white.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.hpp"

namespace engine {

class Texture;

enum class ShaderPropertyType { Float, Color, Vector, Texture };

// How a material is blended into the frame.
enum class BlendMode {
  Opaque,       // depth write on, no blending
  Transparent,  // alpha blended (src alpha, one minus src alpha), drawn back to front
  Additive,     // src alpha, one; drawn after opaque, back to front
  // Colour already multiplied by alpha (one, one minus src alpha): a fragment
  // with alpha 0 adds its light, so blended and additive pictures share a draw.
  Premultiplied,
};

// Default render queues by blend mode; lower queues draw first.
namespace render_queue {
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;
}  // namespace render_queue

struct ShaderProperty {
  int id = -1;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultValue{0.0f};  // float in x; colour and vector in xyzw; unused for textures
};

class Shader {
 public:
  // Interned id of a property name ("_Color" -> n). Never fails; ids start at 0.
  static int PropertyToID(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  static const std::string& PropertyName(int id);

  // One of the built-in shaders by name; nullptr for an unknown name.
  static const Shader* Find(std::string_view name);

  const std::string& Name() const { return name_; }
  BlendMode DefaultBlendMode() const { return blend_; }
  std::span<const ShaderProperty> Properties() const { return properties_; }
  // The declaration of a property, or nullptr when this shader has no such input.
  const ShaderProperty* FindProperty(int id) const;
  bool HasProperty(int id) const { return FindProperty(id) != nullptr; }

  Shader(std::string name, BlendMode blend, std::span<const ShaderProperty> properties);

 private:
  std::string name_;
  BlendMode blend_;
  std::span<const ShaderProperty> properties_;
};

// Ids of the inputs the engine itself reads, looked up once.
namespace shader_ids {
int Color();          // _Color
int MainTex();        // _MainTex
int MainTexST();      // _MainTex_ST
int EmissionColor();  // _EmissionColor
int GlowTightness();  // _GlowTightness
int GlowColor();      // _GlowColor
int CrackTex();       // _CrackTex
int CrackTexST();     // _CrackTex_ST
int CrackAmount();    // _CrackAmount
}  // namespace shader_ids

}  // namespace engine
