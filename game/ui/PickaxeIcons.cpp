#include "game/ui/PickaxeIcons.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSamples = 2;  // per axis, per pixel (with bilinear sampling, smooth enough)
const Vector2 kLight = glm::normalize(Vector2{-0.6f, 0.8f});  // the UI's light, upper left
const Vector2 kShadowOffset{0.012f, -0.016f};
constexpr float kOutline = 0.016f;
const Color kInk{0.12f, 0.08f, 0.07f, 1.0f};

struct PickaxeLook {
  Color handle;
  Color handleDark;  // grain and the shaded side
  Color head;
  Color collar;
  float headHalfLength;  // along the arc, in icon widths
  float headThickness;
  float taper;   // 0 blunt ends .. 1 needle points
  bool faceted;  // crystal: two-tone facets and a gem on top
};

PickaxeLook LookOf(int kind) {
  switch (kind) {
    case 0:  // wood: light wood, a short blunt stone head, a leather lashing
      return {Color(0.86f, 0.64f, 0.38f),
              Color(0.6f, 0.4f, 0.22f),
              Color(0.63f, 0.61f, 0.58f),
              Color(0.48f, 0.3f, 0.16f),
              0.27f,
              0.095f,
              0.35f,
              false};
    case 1:  // iron: dark wood, a long steel head with two points, a steel socket
      return {Color(0.6f, 0.4f, 0.24f),
              Color(0.38f, 0.24f, 0.14f),
              Color(0.8f, 0.84f, 0.9f),
              Color(0.45f, 0.47f, 0.52f),
              0.37f,
              0.085f,
              0.85f,
              false};
    default:  // crystal: a violet shaft, a gold collar, a wide crystal head
      return {Color(0.45f, 0.32f, 0.58f),
              Color(0.28f, 0.18f, 0.4f),
              Color(0.55f, 0.95f, 1.0f),
              Color(1.0f, 0.8f, 0.3f),
              0.4f,
              0.11f,
              0.75f,
              true};
  }
}

// The pick lies diagonally, grip at the lower left, head at the upper right.
const Vector2 kGrip{0.2f, 0.16f};
const Vector2 kTop{0.64f, 0.68f};
const Vector2 kAlong = glm::normalize(kTop - kGrip);
const Vector2 kAcross{-kAlong.y, kAlong.x};
constexpr float kHandleRadius = 0.042f;
constexpr float kArcRadius = 0.62f;  // the head bends down along a circle this wide

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Color Mix(const Color& a, const Color& b, float t) { return engine::Lerp(a, b, t); }

// Signed distances (negative inside), in icon widths.
float HandleDistance(Vector2 p) {
  const Vector2 e = kTop - kGrip;
  const float t = std::clamp(glm::dot(p - kGrip, e) / glm::dot(e, e), 0.0f, 1.0f);
  return glm::length(p - (kGrip + e * t)) - kHandleRadius;
}

float CollarDistance(Vector2 p) {
  const Vector2 d = p - kTop;
  const float a = std::abs(glm::dot(d, kAlong)) - 0.045f;
  const float b = std::abs(glm::dot(d, kAcross)) - 0.062f;
  return std::max(a, b);
}

// The head: a band along an arc around a centre below the top of the handle,
// thinning towards its points. `side` is where across the band p lies (-1 inner .. 1 outer).
float HeadDistance(const PickaxeLook& look, Vector2 p, float* side = nullptr) {
  const Vector2 centre = kTop - kAlong * (kArcRadius - 0.03f);
  const Vector2 d = p - centre;
  const float r = glm::length(d);
  const float angle = std::atan2(Cross(kAlong, d), glm::dot(kAlong, d));
  const float span = look.headHalfLength / kArcRadius;
  const float along = std::min(std::abs(angle) / span, 1.5f);
  const float thin = 1.0f - look.taper * std::pow(std::min(along, 1.0f), 1.6f);
  const float half = look.headThickness * 0.5f * std::max(thin, 0.05f);
  if (side != nullptr) *side = (r - kArcRadius) / std::max(half, 1e-4f);
  const float across = std::abs(r - kArcRadius) - half;
  const float ends = (std::abs(angle) - span) * kArcRadius;
  return std::max(across, ends);
}

Color ShadeHandle(const PickaxeLook& look, Vector2 p) {
  const Vector2 e = kTop - kGrip;
  const float t = std::clamp(glm::dot(p - kGrip, e) / glm::dot(e, e), 0.0f, 1.0f);
  const float across = glm::dot(p - kGrip, kAcross) / kHandleRadius;  // -1 .. 1
  // Round: lit along the edge that faces the light.
  const float lit = 0.5f + 0.5f * across * (glm::dot(kAcross, kLight) > 0.0f ? 1.0f : -1.0f);
  Color c = Mix(look.handleDark, look.handle, 0.35f + 0.65f * lit);
  // Wood grain: a few thin darker streaks along the shaft.
  const float grain = std::sin(across * 9.0f + std::sin(t * 23.0f) * 0.8f);
  if (grain > 0.86f) c = Mix(c, look.handleDark, 0.45f);
  // A wrapped grip at the bottom.
  if (t < 0.22f && std::fmod(t * 60.0f, 2.0f) < 1.0f) c = Mix(c, look.handleDark, 0.3f);
  return c;
}

Color ShadeHead(const PickaxeLook& look, Vector2 p) {
  float side = 0.0f;
  HeadDistance(look, p, &side);
  const Color light = Mix(look.head, Color::White(), 0.55f);
  const Color dark = Mix(look.head, Color::Black(), 0.4f);
  if (look.faceted) {
    // Two facets meeting along the middle of the band, and a bright edge.
    Color c = side > 0.0f ? Mix(look.head, light, 0.5f) : Mix(look.head, dark, 0.35f);
    if (std::abs(side) < 0.08f) c = light;
    return c;
  }
  // Metal and stone: bright along the top edge, darker underneath.
  return Mix(dark, light, std::clamp(0.45f + side * 0.45f, 0.0f, 1.0f));
}

Color ShadeCollar(const PickaxeLook& look, Vector2 p) {
  const float lit = 0.5f + 0.5f * glm::dot(glm::normalize(p - kTop + Vector2{1e-4f}), kLight);
  return Mix(Mix(look.collar, Color::Black(), 0.3f), Mix(look.collar, Color::White(), 0.3f), lit);
}

// The crystal pick's gem, a diamond standing on the collar.
float GemDistance(Vector2 p) {
  const Vector2 d = p - (kTop + kAlong * 0.075f);
  return std::abs(glm::dot(d, kAlong)) / 0.05f + std::abs(glm::dot(d, kAcross)) / 0.032f - 1.0f;
}

Color ShadeGem(Vector2 p) {
  const Vector2 d = p - (kTop + kAlong * 0.075f);
  const bool litHalf = glm::dot(d, kLight) > 0.0f;
  return litHalf ? Color(0.95f, 0.75f, 1.0f) : Color(0.62f, 0.36f, 0.85f);
}

Color Shade(const PickaxeLook& look, Vector2 p) {
  // Front to back: a part's outline is drawn over whatever lies behind it.
  if (look.faceted) {
    const float g = GemDistance(p) * 0.032f;
    if (g < 0.0f) return ShadeGem(p);
    if (g < kOutline) return kInk;
  }
  const float collar = CollarDistance(p);
  if (collar < 0.0f) return ShadeCollar(look, p);
  if (collar < kOutline) return kInk;
  const float head = HeadDistance(look, p);
  if (head < 0.0f) return ShadeHead(look, p);
  if (head < kOutline) return kInk;
  const float handle = HandleDistance(p);
  if (handle < 0.0f) return ShadeHandle(look, p);
  if (handle < kOutline) return kInk;
  // A soft drop shadow under the whole pick.
  const Vector2 s = p - kShadowOffset;
  if (std::min({CollarDistance(s), HeadDistance(look, s), HandleDistance(s)}) < kOutline) {
    return Color(0.0f, 0.0f, 0.0f, 0.35f);
  }
  return Color::Clear();
}

std::shared_ptr<engine::Texture> Draw(int kind, const std::string& name) {
  const PickaxeLook look = LookOf(kind);
  auto tex = engine::Texture::Create(PickaxeIcons::kSize, PickaxeIcons::kSize);
  tex->SetName(name);
  tex->SetWrapMode(engine::TextureWrapMode::Clamp);
  tex->SetMipMaps(true);
  const float px = 1.0f / static_cast<float>(PickaxeIcons::kSize);
  std::vector<engine::Color32> pixels(
      static_cast<std::size_t>(PickaxeIcons::kSize * PickaxeIcons::kSize));
  for (int y = 0; y < PickaxeIcons::kSize; ++y) {
    for (int x = 0; x < PickaxeIcons::kSize; ++x) {
      // Straight colours weighted by coverage, so the edges do not darken.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Vector2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamples) * px,
                          (static_cast<float>(y) + (sy + 0.5f) / kSamples) * px};
          const Color c = Shade(look, p);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      const Color out =
          a > 0.0f ? Color(r / a, g / a, b / a, a / (kSamples * kSamples)) : Color::Clear();
      pixels[static_cast<std::size_t>(y * PickaxeIcons::kSize + x)] =
          engine::Color32::FromColor(out);
    }
  }
  tex->SetPixels32(pixels);
  return tex;
}

constexpr std::array<std::string_view, 3> kNames = {"pickaxe_wood", "pickaxe_iron",
                                                    "pickaxe_crystal"};
constexpr std::array<std::string_view, 3> kTextures = {"pickaxe_icon_wood", "pickaxe_icon_iron",
                                                       "pickaxe_icon_crystal"};

int KindOf(std::string_view name, const std::array<std::string_view, 3>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::shared_ptr<engine::Texture>& TextureOf(int kind) {
  static std::array<std::shared_ptr<engine::Texture>, 3> cache;
  std::shared_ptr<engine::Texture>& t = cache[static_cast<std::size_t>(kind)];
  if (!t) t = Draw(kind, std::string(kTextures[static_cast<std::size_t>(kind)]));
  return t;
}

}  // namespace

engine::SpriteRef PickaxeIcons::Get(std::string_view name) {
  static std::array<engine::SpriteRef, 3> sprites;
  const int kind = KindOf(name, kNames);
  if (kind < 0) return nullptr;
  engine::SpriteRef& s = sprites[static_cast<std::size_t>(kind)];
  if (!s) {
    engine::Sprite sprite;
    sprite.name = std::string(name);
    sprite.texture = std::string(kTextures[static_cast<std::size_t>(kind)]);
    sprite.rect = {0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)};
    s = engine::MakeSprite(std::move(sprite));
  }
  return s;
}

std::shared_ptr<const engine::Texture> PickaxeIcons::GetTexture(std::string_view textureName) {
  const int kind = KindOf(textureName, kTextures);
  if (kind < 0) return nullptr;
  return TextureOf(kind);
}

const std::vector<std::string_view>& PickaxeIcons::Names() {
  static const std::vector<std::string_view> names(kNames.begin(), kNames.end());
  return names;
}

const std::vector<std::string_view>& PickaxeIcons::TextureNames() {
  static const std::vector<std::string_view> names(kTextures.begin(), kTextures.end());
  return names;
}

}  // namespace game
