/*
 * Keeps property overrides in a small flat vector with at most one entry per id. Every setter goes
 * through Slot, which finds or appends the entry and bumps the version, and then writes both value
 * and texture so that nothing from an earlier type survives. The getters search with Find and fall
 * back to zero or null.
 */
#include "engine/render/MaterialPropertyBlock.hpp"

#include <algorithm>

#include "engine/render/Texture.hpp"

namespace engine {

MaterialPropertyBlock::MaterialPropertyBlock(const MaterialPropertyBlock& other)
    : version_(other.version_) {
  if (!other.values_.empty()) {
    // Reserving first matters: the assignment below reuses this storage, so copying one value
    // still leaves room for four.
    values_.reserve(std::max(kMinCapacity, other.values_.size()));
    values_ = other.values_;
  }
}

MaterialPropertyBlock& MaterialPropertyBlock::operator=(const MaterialPropertyBlock& other) {
  if (this == &other) return *this;
  if (values_.capacity() < other.values_.size()) {
    values_.reserve(std::max(kMinCapacity, other.values_.size()));
  }
  values_ = other.values_;
  version_ = other.version_;
  return *this;
}

// The version goes up even when the same value is written again. The reference points into
// values_, so use it before another value is added.
PropertyValue& MaterialPropertyBlock::Slot(int id, ShaderPropertyType type) {
  ++version_;
  for (PropertyValue& v : values_) {
    if (v.id == id) {
      v.type = type;
      return v;
    }
  }
  if (values_.capacity() == 0) values_.reserve(kMinCapacity);
  PropertyValue& v = values_.emplace_back();
  v.id = id;
  v.type = type;
  return v;
}

const PropertyValue* MaterialPropertyBlock::Find(int id) const {
  for (const PropertyValue& v : values_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
  PropertyValue& v = Slot(id, ShaderPropertyType::Float);
  v.value = Vector4(value, 0.0f, 0.0f, 0.0f);
  v.texture.reset();
}

void MaterialPropertyBlock::SetColor(int id, const Color& value) {
  PropertyValue& v = Slot(id, ShaderPropertyType::Color);
  v.value = value.ToVector4();
  v.texture.reset();
}

void MaterialPropertyBlock::SetVector(int id, const Vector4& value) {
  PropertyValue& v = Slot(id, ShaderPropertyType::Vector);
  v.value = value;
  v.texture.reset();
}

void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> texture) {
  PropertyValue& v = Slot(id, ShaderPropertyType::Texture);
  v.value = Vector4(0.0f);
  v.texture = std::move(texture);
}

float MaterialPropertyBlock::GetFloat(int id) const {
  const PropertyValue* v = Find(id);
  return v != nullptr && v->type != ShaderPropertyType::Texture ? v->value.x : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
  const Vector4 c = GetVector(id);
  return {c.x, c.y, c.z, c.w};
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  const PropertyValue* v = Find(id);
  return v != nullptr && v->type != ShaderPropertyType::Texture ? v->value : Vector4(0.0f);
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
  const PropertyValue* v = Find(id);
  // No type check is needed, because the other setters reset the texture and a non-texture entry
  // yields null.
  return v != nullptr ? v->texture : nullptr;
}

}  // namespace engine
