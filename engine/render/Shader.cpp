/*
 * Interns property names as ids and builds the fixed shaders that Find hands out. Both live in
 * function-local statics, so they are created on first use, even when that comes from another
 * file's static initialiser. Building the shaders interns their property names through
 * PropertyToID, and shader_ids caches single ids on top of the same table. Ids follow the order of
 * first use, so their numbers can differ between runs and should not be stored.
 */
#include "engine/render/Shader.hpp"

#include <array>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

// is_transparent, together with std::equal_to<>, lets the map be searched by string_view without
// building a std::string for each lookup.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The two members mirror each other: names[i] is the text whose entry in ids is i. Nothing is ever
// erased, which keeps ids stable.
struct PropertyTable {
  std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
  std::deque<std::string> names;  // deque: references stay valid as it grows
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

ShaderProperty Float(std::string_view name, float v) {
  return {Shader::PropertyToID(name), ShaderPropertyType::Float, Vector4(v, 0.0f, 0.0f, 0.0f)};
}
ShaderProperty Colour(std::string_view name, Vector4 v) {
  return {Shader::PropertyToID(name), ShaderPropertyType::Color, v};
}
ShaderProperty Vec(std::string_view name, Vector4 v) {
  return {Shader::PropertyToID(name), ShaderPropertyType::Vector, v};
}
ShaderProperty Tex(std::string_view name) {
  return {Shader::PropertyToID(name), ShaderPropertyType::Texture, Vector4(0.0f)};
}

constexpr Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vector4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Vector4 kIdentityST{1.0f, 1.0f, 0.0f, 0.0f};

// Each Shader keeps only a span into lit or textured. Those arrays must stay declared before
// shaders, because members are built in declaration order, and the object must not be copied or
// moved, or the spans would still point at the old arrays.
struct BuiltIns {
  std::array<ShaderProperty, 9> lit;
  std::array<ShaderProperty, 3> textured;
  std::array<Shader, 5> shaders;

  BuiltIns()
      : lit{Colour("_Color", kWhite),
            Tex("_MainTex"),
            Vec("_MainTex_ST", kIdentityST),
            Colour("_EmissionColor", kBlack),
            Float("_GlowTightness", 3.0f),
            Colour("_GlowColor", kBlack),
            Tex("_CrackTex"),
            Vec("_CrackTex_ST", kIdentityST),
            Float("_CrackAmount", 0.0f)},
        textured{Colour("_Color", kWhite), Tex("_MainTex"), Vec("_MainTex_ST", kIdentityST)},
        shaders{Shader("Lit", BlendMode::Opaque, lit), Shader("Unlit", BlendMode::Opaque, textured),
                Shader("UnlitAdditive", BlendMode::Additive, textured),
                Shader("Sprite", BlendMode::Transparent, textured),
                Shader("UI", BlendMode::Transparent, textured)} {}
};

const BuiltIns& Shaders() {
  static const BuiltIns builtIns;
  return builtIns;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyTable& t = Table();
  if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
  // The id is the index the name is about to take, so the size must be read before emplace_back:
  // with 3 names stored, the next gets id 3.
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(t.names.back(), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string empty;
  const PropertyTable& t = Table();
  if (id < 0 || static_cast<std::size_t>(id) >= t.names.size()) return empty;
  return t.names[static_cast<std::size_t>(id)];
}

Shader::Shader(std::string name, BlendMode blend, std::span<const ShaderProperty> properties)
    : name_(std::move(name)), blend_(blend), properties_(properties) {}

// The result points into the static set, so it stays valid until static destruction and the caller
// never frees it. Matching is exact, including case.
const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : Shaders().shaders) {
    if (s.Name() == name) return &s;
  }
  return nullptr;
}

const ShaderProperty* Shader::FindProperty(int id) const {
  for (const ShaderProperty& p : properties_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

namespace shader_ids {
// The static local does the string lookup once; later calls just return the stored id. The
// functions below work the same way.
int Color() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}
int MainTex() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}
int MainTexST() {
  static const int id = Shader::PropertyToID("_MainTex_ST");
  return id;
}
int EmissionColor() {
  static const int id = Shader::PropertyToID("_EmissionColor");
  return id;
}
int GlowTightness() {
  static const int id = Shader::PropertyToID("_GlowTightness");
  return id;
}
int GlowColor() {
  static const int id = Shader::PropertyToID("_GlowColor");
  return id;
}
int CrackTex() {
  static const int id = Shader::PropertyToID("_CrackTex");
  return id;
}
int CrackTexST() {
  static const int id = Shader::PropertyToID("_CrackTex_ST");
  return id;
}
int CrackAmount() {
  static const int id = Shader::PropertyToID("_CrackAmount");
  return id;
}
}  // namespace shader_ids

}  // namespace engine
