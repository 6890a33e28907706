/*
 * Stores a shader choice, draw state and the values set on one material, and answers reads from
 * them. Numeric getters go through Resolve, which falls back to the shader's default, while
 * textures come from the set values alone. Each setter here bumps version_, directly or through
 * SetVector, so a change shows as a new version under the same id.
 */
#include "engine/render/Material.hpp"

#include <atomic>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Atomic, so materials created on different threads still get distinct ids.
std::atomic<std::uint64_t> gNextMaterialId{1};

const Shader& ResolveShader(std::string_view name) {
  if (const Shader* s = Shader::Find(name)) return *s;
  Log::Warning("material: unknown shader \"" + std::string(name) + "\", using Unlit");
  // "Unlit" must itself be a known shader, since the result is dereferenced without a test.
  return *Shader::Find("Unlit");
}

int DefaultQueue(BlendMode mode) {
  return mode == BlendMode::Opaque ? render_queue::kGeometry : render_queue::kTransparent;
}

// "_MainTex" gives the id of "_MainTex_ST".
int StId(std::string_view textureName) {
  std::string st(textureName);
  st += "_ST";
  return Shader::PropertyToID(st);
}

}  // namespace

// Each initialiser reads the one before it, so shader_, blend_ and renderQueue_ must stay declared
// in that order.
Material::Material(std::string_view shaderName)
    : id_(gNextMaterialId.fetch_add(1)),
      shader_(&ResolveShader(shaderName)),
      blend_(shader_->DefaultBlendMode()),
      renderQueue_(DefaultQueue(blend_)) {}

// version_ is not copied: the copy starts again at 1 under its new id.
Material::Material(const Material& other)
    : id_(gNextMaterialId.fetch_add(1)),
      name_(other.name_),
      shader_(other.shader_),
      blend_(other.blend_),
      renderQueue_(other.renderQueue_),
      values_(other.values_) {}

void Material::SetShader(std::string_view shaderName) {
  shader_ = &ResolveShader(shaderName);
  blend_ = shader_->DefaultBlendMode();
  renderQueue_ = DefaultQueue(blend_);
  ++version_;
}

void Material::SetBlendMode(BlendMode mode) {
  blend_ = mode;
  // Overwrites a queue chosen earlier, so call SetRenderQueue after this; SetShader does the same.
  renderQueue_ = DefaultQueue(mode);
  ++version_;
}

void Material::SetRenderQueue(int queue) {
  renderQueue_ = queue;
  ++version_;
}

bool Material::HasProperty(int id) const {
  return shader_->HasProperty(id) || FindSet(id) != nullptr;
}

void Material::SetFloat(int id, float value) {
  values_.SetFloat(id, value);
  ++version_;
}
void Material::SetColor(int id, const Color& value) {
  values_.SetColor(id, value);
  ++version_;
}
void Material::SetVector(int id, const Vector4& value) {
  values_.SetVector(id, value);
  ++version_;
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
  values_.SetTexture(id, std::move(texture));
  ++version_;
}

Vector4 Material::Resolve(int id) const {
  // A texture set under this id has no numeric value to give, so the read falls through to the
  // shader's default.
  if (const PropertyValue* v = FindSet(id);
      v != nullptr && v->type != ShaderPropertyType::Texture) {
    return v->value;
  }
  if (const ShaderProperty* p = shader_->FindProperty(id)) return p->defaultValue;
  return Vector4(0.0f);
}

float Material::GetFloat(int id) const { return Resolve(id).x; }

Color Material::GetColor(int id) const {
  const Vector4 c = Resolve(id);
  return {c.x, c.y, c.z, c.w};
}

Vector4 Material::GetVector(int id) const { return Resolve(id); }

std::shared_ptr<Texture> Material::GetTexture(int id) const { return values_.GetTexture(id); }

void Material::SetTextureOffset(std::string_view textureName, const Vector2& offset) {
  const int id = StId(textureName);
  // Starts from the current vector so the scale survives: (2, 2, 0, 0) with offset (0.5, 0)
  // becomes (2, 2, 0.5, 0). Without one, scale 1 and offset 0 are assumed.
  Vector4 st = HasProperty(id) ? GetVector(id) : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
  st.z = offset.x;
  st.w = offset.y;
  SetVector(id, st);
}

Vector2 Material::GetTextureOffset(std::string_view textureName) const {
  const int id = StId(textureName);
  if (!HasProperty(id)) return Vector2(0.0f);
  const Vector4 st = GetVector(id);
  return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view textureName, const Vector2& scale) {
  const int id = StId(textureName);
  Vector4 st = HasProperty(id) ? GetVector(id) : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
  st.x = scale.x;
  st.y = scale.y;
  SetVector(id, st);
}

Vector2 Material::GetTextureScale(std::string_view textureName) const {
  const int id = StId(textureName);
  // The neutral scale is 1, where the neutral offset is 0; both match what the setters start from.
  if (!HasProperty(id)) return Vector2(1.0f);
  const Vector4 st = GetVector(id);
  return {st.x, st.y};
}

}  // namespace engine
