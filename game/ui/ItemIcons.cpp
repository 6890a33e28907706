#include "game/ui/ItemIcons.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/SupersampledTexture.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSamples = 4;  // per axis, per pixel
constexpr float kPi = 3.14159265f;
const Vector2 kCentre{ItemIcons::kSize * 0.5f, ItemIcons::kSize * 0.5f};
// Light from the upper left, as everywhere in the game's UI.
const Vector2 kLight = glm::normalize(Vector2{-0.6f, 0.8f});
const Vector2 kShadowOffset{2.5f, -3.0f};
constexpr float kShadowAlpha = 0.35f;

// Draws a picture given as a colour per sub-sample point (in pixels, y up).
template <class Shade>
std::shared_ptr<engine::Texture> Rasterise(const std::string& name, Shade shade) {
  return engine::SupersampledTexture(name, ItemIcons::kSize, ItemIcons::kSize, kSamples, shade);
}

Color Mix(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, t); }
Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// --- Coin -----------------------------------------------------------------------

bool InStar(Vector2 p, float outer, float inner) {
  // Five-pointed star, point up: inside if within the radius of the star's
  // outline along p's angle (a straight edge between a point and a notch).
  const float angle = std::atan2(p.x, p.y);  // 0 straight up, clockwise
  const float sector = 2.0f * kPi / 5.0f;
  float t = std::fmod(angle + 2.0f * kPi, sector) / sector;  // 0 at a point, 0.5 at a notch
  t = std::abs(t - 0.5f) * 2.0f;                             // 1 at a point, 0 at a notch
  const float half = sector * 0.5f;
  // Edge from the point (angle 0, r = outer) to the notch (angle half, r = inner).
  const Vector2 a{0.0f, outer};
  const Vector2 b{std::sin(half) * inner, std::cos(half) * inner};
  const float phi = (1.0f - t) * half;
  const Vector2 dir{std::sin(phi), std::cos(phi)};
  // Intersection of the ray along dir with segment a-b.
  const Vector2 e = b - a;
  const float denom = dir.x * e.y - dir.y * e.x;
  const float s = (a.x * e.y - a.y * e.x) / denom;
  return glm::length(p) <= s;
}

Color ShadeCoin(Vector2 p) {
  const Color rim{0.45f, 0.26f, 0.02f, 1.0f};
  const Color goldLight{1.0f, 0.92f, 0.45f, 1.0f};
  const Color gold{0.98f, 0.74f, 0.16f, 1.0f};
  const Color goldDark{0.78f, 0.47f, 0.05f, 1.0f};
  constexpr float kOuter = 42.0f;
  constexpr float kOutline = 2.5f;
  constexpr float kBevel = 33.0f;

  const Vector2 d = p - kCentre;
  const float r = glm::length(d);
  if (r > kOuter) {
    if (glm::length(d - kShadowOffset) <= kOuter) return Color::Black().WithAlpha(kShadowAlpha);
    return Color::Clear();
  }
  if (r > kOuter - kOutline) return rim;
  // Lit from the upper left: the body runs from light to dark across the face.
  const float lit = 0.5f + 0.5f * glm::dot(d / kOuter, kLight);
  if (r > kBevel) {
    // The raised rim: its inner edge catches the light on the far side.
    const float edge = (r - kBevel) / (kOuter - kOutline - kBevel);
    const float rimLit = std::clamp(lit + (0.5f - edge) * 0.25f, 0.0f, 1.0f);
    return Mix(goldDark, goldLight, rimLit);
  }
  if (r > kBevel - 2.0f) {
    // A thin groove between rim and face, lit opposite to the rim.
    return Mix(goldDark, gold, 1.0f - lit);
  }
  Color face = Mix(gold, goldLight, lit * 0.6f);
  // An embossed star: its lit side bright, its shaded side dark.
  const Vector2 local = d - Vector2{0.0f, -1.0f};
  if (InStar(local, 19.0f, 8.0f)) {
    const bool litSide = !InStar(local - kLight * 2.2f, 19.0f, 8.0f);
    const bool darkSide = !InStar(local + kLight * 2.2f, 19.0f, 8.0f);
    if (litSide) return goldLight;
    if (darkSide) return Mix(goldDark, rim, 0.3f);
    return Mix(goldDark, gold, 0.45f + lit * 0.3f);
  }
  // A soft sheen across the upper left of the face.
  const float sheen =
      std::clamp(1.0f - glm::length(d - Vector2{-12.0f, 14.0f}) / 16.0f, 0.0f, 1.0f);
  face = Mix(face, Color::White(), sheen * sheen * 0.35f);
  return face;
}

// --- Gems -----------------------------------------------------------------------

using Polygon = std::vector<Vector2>;

bool InPolygon(const Polygon& poly, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

float DistanceToEdges(const Polygon& poly, Vector2 p) {
  float best = 1e9f;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[j];
    const Vector2 e = poly[i] - a;
    const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (a + e * t)));
  }
  return best;
}

Polygon Regular(int sides, float radius, float rotation, Vector2 stretch = {1.0f, 1.0f}) {
  Polygon out;
  for (int i = 0; i < sides; ++i) {
    const float a = rotation + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    out.push_back(kCentre +
                  Vector2{std::cos(a) * radius * stretch.x, std::sin(a) * radius * stretch.y});
  }
  return out;
}

Polygon Scaled(const Polygon& poly, float k, Vector2 shift) {
  Polygon out;
  for (const Vector2& v : poly) out.push_back(kCentre + (v - kCentre) * k + shift);
  return out;
}

struct GemLook {
  Polygon outer;
  Color base;   // the stone's own colour
  Color dark;   // its outline and deepest facets
  float table;  // size of the flat top, relative to the outline
};

// The cut worked out once per stone: the table and one facet per side.
struct GemCut {
  GemLook look;
  Polygon table;
  std::vector<Polygon> facets;

  explicit GemCut(GemLook l) : look(std::move(l)) {
    table = Scaled(look.outer, look.table, {-2.0f, 2.0f});
    const std::size_t n = look.outer.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      facets.push_back({look.outer[i], look.outer[j], table[j], table[i]});
    }
  }
};

// A cut stone seen from above: a flat table in the middle, one facet per side
// of the outline between them, each lit by how it faces the light.
Color ShadeGem(const GemCut& cut, Vector2 p) {
  constexpr float kOutline = 2.5f;
  const GemLook& gem = cut.look;
  const Polygon& table = cut.table;
  if (!InPolygon(gem.outer, p)) {
    if (InPolygon(gem.outer, p - kShadowOffset)) return Color::Black().WithAlpha(kShadowAlpha);
    return Color::Clear();
  }
  if (DistanceToEdges(gem.outer, p) < kOutline) return gem.dark;

  const Color light = Mix(gem.base, Color::White(), 0.45f);
  if (InPolygon(table, p)) {
    // The table: a gradient with a glint in its upper left corner.
    const Vector2 d = (p - kCentre) / 40.0f;
    Color c = Mix(gem.base, light, 0.35f + 0.35f * glm::dot(d, kLight));
    const float glint =
        std::clamp(1.0f - glm::length(p - (kCentre + Vector2{-9.0f, 10.0f})) / 7.0f, 0.0f, 1.0f);
    c = Mix(c, Color::White(), glint * 0.8f);
    // Thin facet lines keep the table from reading as a flat disc.
    if (DistanceToEdges(table, p) < 0.9f) c = Mix(c, light, 0.7f);
    return c;
  }
  const std::size_t n = gem.outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const Polygon& facet = cut.facets[i];
    if (!InPolygon(facet, p)) continue;
    const Vector2 mid = (gem.outer[i] + gem.outer[j]) * 0.5f - kCentre;
    const float facing = glm::dot(glm::normalize(mid), kLight);  // -1 .. 1
    Color c = facing >= 0.0f ? Mix(gem.base, light, facing * 0.8f)
                             : Mix(gem.base, gem.dark, -facing * 0.75f);
    // Alternate facets a touch, as a real cut flashes unevenly.
    if (i % 2 == 1) c = Scale(c, 0.92f);
    if (DistanceToEdges(facet, p) < 0.7f) c = Mix(c, gem.dark, 0.35f);
    return c;
  }
  return gem.base;  // on a facet seam
}

GemLook RedGem() {
  return {Regular(8, 40.0f, kPi / 8.0f),
          {0.90f, 0.12f, 0.18f, 1.0f},
          {0.36f, 0.02f, 0.06f, 1.0f},
          0.56f};
}
GemLook BlueGem() {
  // A pointed hexagon, taller than wide.
  return {Regular(6, 42.0f, kPi / 2.0f, {0.92f, 1.0f}),
          {0.18f, 0.45f, 0.98f, 1.0f},
          {0.04f, 0.12f, 0.40f, 1.0f},
          0.52f};
}
GemLook GreenGem() {
  // An emerald cut: an upright rectangle with clipped corners.
  const float w = 27.0f;
  const float h = 40.0f;
  const float c = 11.0f;
  Polygon outer{
      kCentre + Vector2{w - c, -h},  kCentre + Vector2{w, -h + c},  kCentre + Vector2{w, h - c},
      kCentre + Vector2{w - c, h},   kCentre + Vector2{-w + c, h},  kCentre + Vector2{-w, h - c},
      kCentre + Vector2{-w, -h + c}, kCentre + Vector2{-w + c, -h},
  };
  return {outer, {0.16f, 0.78f, 0.36f, 1.0f}, {0.02f, 0.28f, 0.10f, 1.0f}, 0.58f};
}

struct IconEntry {
  std::string_view name;
  std::string_view texture;
  std::shared_ptr<engine::Texture> (*draw)(const std::string& textureName);
};

const std::array<IconEntry, 4> kIcons{{
    {"coin", "item_icon_coin", [](const std::string& t) { return Rasterise(t, ShadeCoin); }},
    {"ore_red", "item_icon_ore_red",
     [](const std::string& t) {
       const GemCut g(RedGem());
       return Rasterise(t, [&](Vector2 p) { return ShadeGem(g, p); });
     }},
    {"ore_blue", "item_icon_ore_blue",
     [](const std::string& t) {
       const GemCut g(BlueGem());
       return Rasterise(t, [&](Vector2 p) { return ShadeGem(g, p); });
     }},
    {"ore_green", "item_icon_ore_green",
     [](const std::string& t) {
       const GemCut g(GreenGem());
       return Rasterise(t, [&](Vector2 p) { return ShadeGem(g, p); });
     }},
}};

// Each is made on its first request and kept for the run. The sprite only names
// its texture, so handing out sprites draws nothing: the pixels are drawn when
// a renderer first asks for them, and a run that never draws never draws them.
const engine::SpriteRef& SpriteOf(std::size_t i) {
  static std::array<engine::SpriteRef, kIcons.size()> cache;
  engine::SpriteRef& s = cache[i];
  if (!s) {
    engine::Sprite sprite;
    sprite.name = std::string(kIcons[i].name);
    sprite.texture = std::string(kIcons[i].texture);
    sprite.rect = {0.0f, 0.0f, static_cast<float>(ItemIcons::kSize),
                   static_cast<float>(ItemIcons::kSize)};
    s = engine::MakeSprite(std::move(sprite));
  }
  return s;
}

// Every image showing an icon shares one texture.
const std::shared_ptr<engine::Texture>& TextureOf(std::size_t i) {
  static std::array<std::shared_ptr<engine::Texture>, kIcons.size()> cache;
  std::shared_ptr<engine::Texture>& t = cache[i];
  if (!t) t = kIcons[i].draw(std::string(kIcons[i].texture));
  return t;
}

}  // namespace

engine::SpriteRef ItemIcons::Get(std::string_view name) {
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    if (kIcons[i].name == name) return SpriteOf(i);
  }
  return nullptr;
}

std::shared_ptr<const engine::Texture> ItemIcons::GetTexture(std::string_view textureName) {
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    if (kIcons[i].texture == textureName) return TextureOf(i);
  }
  return nullptr;
}

const std::vector<std::string_view>& ItemIcons::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const IconEntry& e : kIcons) out.push_back(e.name);
    return out;
  }();
  return names;
}

}  // namespace game
