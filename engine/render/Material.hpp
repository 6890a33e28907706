#pragma once
// A shader (one of the built-in set, see Shader.hpp) and values for its inputs.
// Shared between renderers through std::shared_ptr<Material>; a renderer's
// GetMaterial() makes it a private copy on first use.
//
// Reading an input gives, in order: the value set on this material, the
// shader's default, then zero. HasProperty is true for inputs the shader
// declares and for any value set on the material.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class Texture;

class Material {
 public:
  // An unknown shader name logs a warning and falls back to "Unlit".
  explicit Material(std::string_view shaderName = "Lit");
  // A copy with its own id (renderer.GetMaterial() instances use this).
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(std::string_view shaderName = "Lit") {
    return std::make_shared<Material>(shaderName);
  }

  std::uint64_t Id() const { return id_; }
  // Bumped by every change of a value, mode or queue.
  std::uint64_t Version() const { return version_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const Shader& GetShader() const { return *shader_; }
  const std::string& ShaderName() const { return shader_->Name(); }
  // Switches shader; set values are kept. Resets blend mode and queue to the shader's.
  void SetShader(std::string_view shaderName);

  BlendMode GetBlendMode() const { return blend_; }
  void SetBlendMode(BlendMode mode);
  bool IsTransparent() const { return blend_ != BlendMode::Opaque; }
  // Draw order between materials; defaults by blend mode (2000 opaque, 3000 otherwise).
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue);

  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetColor(int id, const Color& value);
  void SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
  }
  void SetVector(int id, const Vector4& value);
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }

  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  std::shared_ptr<Texture> GetTexture(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }

  // Tiling and offset of a texture input, kept in its "<name>_ST" vector
  // (scale in xy, offset in zw), as the shaders read it.
  void SetTextureOffset(std::string_view textureName, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view textureName) const;
  void SetTextureScale(std::string_view textureName, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view textureName) const;

  // Shorthands for _Color and _MainTex.
  Color GetMainColor() const { return GetColor(shader_ids::Color()); }
  void SetMainColor(const Color& c) { SetColor(shader_ids::Color(), c); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(shader_ids::MainTex()); }
  void SetMainTexture(std::shared_ptr<Texture> t) {
    SetTexture(shader_ids::MainTex(), std::move(t));
  }
  Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

  // Values set on this material (not the shader defaults).
  std::span<const PropertyValue> Values() const { return values_.Values(); }

 private:
  const PropertyValue* FindSet(int id) const { return values_.Find(id); }
  Vector4 Resolve(int id) const;

  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::string name_;
  const Shader* shader_;
  BlendMode blend_;
  int renderQueue_;
  MaterialPropertyBlock values_;
};

}  // namespace engine
