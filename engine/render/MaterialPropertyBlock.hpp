#pragma once
// Per-renderer overrides of material inputs, so renderers sharing one material
// can look different (a block flashing white, a crack level) without copying
// the material. A renderer copies the block it is given; applying a block
// replaces the renderer's whole override set.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class Texture;

// One named input value (also the storage of Material).
struct PropertyValue {
  int id = -1;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 value{0.0f};  // float in x
  std::shared_ptr<Texture> texture;
};

class MaterialPropertyBlock {
 public:
  MaterialPropertyBlock() = default;
  // Copies keep room for a few values, like the blocks they copy, so that a
  // renderer given a block one value larger than the last does not reallocate.
  MaterialPropertyBlock(const MaterialPropertyBlock& other);
  MaterialPropertyBlock& operator=(const MaterialPropertyBlock& other);
  MaterialPropertyBlock(MaterialPropertyBlock&&) noexcept = default;
  MaterialPropertyBlock& operator=(MaterialPropertyBlock&&) noexcept = default;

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

  // 0 / (0,0,0,0) / null when the block holds no such value.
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

  bool HasProperty(int id) const { return Find(id) != nullptr; }
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  // The value stored under `id`, or nullptr.
  const PropertyValue* Find(int id) const;

  void Clear() { values_.clear(); }
  bool IsEmpty() const { return values_.empty(); }
  std::span<const PropertyValue> Values() const { return values_; }

  // Bumped by every change; a renderer compares it to skip work.
  std::uint64_t Version() const { return version_; }

 private:
  // Room reserved at the first value: blocks hold a few, and should not regrow.
  static constexpr std::size_t kMinCapacity = 4;

  PropertyValue& Slot(int id, ShaderPropertyType type);

  std::vector<PropertyValue> values_;  // few entries: linear search beats hashing
  std::uint64_t version_ = 0;
};

}  // namespace engine
