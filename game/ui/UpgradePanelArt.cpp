#include "game/ui/UpgradePanelArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Coverage of an edge at signed distance d (pixels, negative inside): one
// pixel of smoothing keeps the shapes crisp at the sizes the panel shows them.
float Coverage(float d) { return Clamp01(0.5f - d); }
Color Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

// Distance to a rounded rectangle centred in a w x h picture (pixels, negative inside).
float RoundedBox(Vector2 p, float w, float h, float radius) {
  const Vector2 q =
      glm::abs(p - Vector2{w * 0.5f, h * 0.5f}) - Vector2{w * 0.5f - radius, h * 0.5f - radius};
  return glm::length(glm::max(q, Vector2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 e = b - a;
  const float t = Clamp01(glm::dot(p - a, e) / glm::dot(e, e));
  return glm::length(p - (a + e * t));
}

using Shade = std::function<Color(Vector2 p)>;

// Each picture's size in pixels, known without drawing it: a sprite is made
// from its size alone, and the pixels are drawn when the texture is first used.
struct Size {
  int x, y;
};
constexpr Size kCardSize{240, 330};
constexpr Size kGlowSize{256, 256};
constexpr Size kBarSize{256, 40};
constexpr Size kButtonSize{256, 104};
constexpr Size kRoundSize{128, 128};
constexpr Size kCrossSize{64, 64};
constexpr Size kArrowSize{64, 64};
constexpr Size kSparkSize{64, 64};

std::shared_ptr<engine::Texture> Draw(const std::string& name, int w, int h, const Shade& shade) {
  auto tex = engine::Texture::Create(w, h);
  tex->SetName(name);
  tex->SetWrapMode(engine::TextureWrapMode::Clamp);
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
             static_cast<std::size_t>(x)] =
          engine::Color32::FromColor(
              shade({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
    }
  }
  tex->SetPixels32(pixels);
  return tex;
}

// The card: a dark slab, lighter at the top, in a gold rim with a thin inner
// line. Drawn in its own colours (the rim and the face would need two tints).
std::shared_ptr<engine::Texture> Card(const std::string& name) {
  constexpr int kW = kCardSize.x, kH = kCardSize.y;
  return Draw(name, kW, kH, [](Vector2 p) {
    const float d = RoundedBox(p, kW, kH, 24.0f);
    const float cover = Coverage(d);
    if (cover <= 0.0f) return Color::Clear();
    const float v = p.y / kH;
    const Color gold{0.93f, 0.72f, 0.32f, 1.0f};
    Color c = engine::Lerp(Color(0.11f, 0.09f, 0.13f), Color(0.22f, 0.18f, 0.25f), v);
    if (d > -3.5f) {
      c = engine::Lerp(gold, Color(1.0f, 0.9f, 0.6f), v);  // rim, lit from the top
    } else if (d > -5.0f) {
      c = Color(0.05f, 0.04f, 0.05f);  // its shadow on the face
    } else if (d > -11.0f && d < -9.8f) {
      c = engine::Lerp(c, gold, 0.45f);  // inner line
    }
    return c.WithAlpha(cover);
  });
}

// A soft round glow with twelve gentle rays.
std::shared_ptr<engine::Texture> Glow(const std::string& name) {
  constexpr int kS = kGlowSize.x;
  return Draw(name, kS, kS, [](Vector2 p) {
    const Vector2 d = (p - Vector2{kS * 0.5f}) / (kS * 0.5f);
    const float r = glm::length(d);
    if (r >= 1.0f) return Color::Clear();
    const float core = std::pow(1.0f - r, 2.2f);
    const float angle = std::atan2(d.y, d.x);
    const float rays = std::pow(std::max(0.0f, std::cos(angle * 6.0f)), 8.0f) * (1.0f - r) * 0.6f;
    return Grey(1.0f, Clamp01(core + rays));
  });
}

// A capsule, brighter along its top half: bars and their backs.
std::shared_ptr<engine::Texture> Bar(const std::string& name) {
  constexpr int kW = kBarSize.x, kH = kBarSize.y;
  return Draw(name, kW, kH, [](Vector2 p) {
    const float d = RoundedBox(p, kW, kH, kH * 0.5f - 1.0f);
    const float cover = Coverage(d);
    if (cover <= 0.0f) return Color::Clear();
    const float v = p.y / kH;
    float shade = 0.78f + 0.22f * v;
    if (v > 0.62f && v < 0.8f && d < -4.0f) shade = 1.0f;  // a glossy streak
    return Grey(shade, cover);
  });
}

// A chunky button: a rounded face over a darker lip along its bottom edge.
std::shared_ptr<engine::Texture> Button(const std::string& name) {
  constexpr int kW = kButtonSize.x, kH = kButtonSize.y;
  return Draw(name, kW, kH, [](Vector2 p) {
    const float outer = RoundedBox(p, kW, kH, 34.0f);
    const float cover = Coverage(outer);
    if (cover <= 0.0f) return Color::Clear();
    // The face is the box lifted by the lip.
    const float face = RoundedBox(p - Vector2{0.0f, 8.0f}, kW, kH - 8.0f, 30.0f);
    const float v = p.y / kH;
    Color c = face < 0.0f ? Grey(0.78f + 0.22f * v) : Grey(0.52f);
    if (face < -3.0f && face > -6.0f && v > 0.55f) c = Grey(1.0f);  // top highlight
    return c.WithAlpha(cover);
  });
}

// A round badge with a rim, lit from above.
std::shared_ptr<engine::Texture> Round(const std::string& name) {
  constexpr int kS = kRoundSize.x;
  return Draw(name, kS, kS, [](Vector2 p) {
    const Vector2 d = p - Vector2{kS * 0.5f};
    const float r = glm::length(d);
    const float cover = Coverage(r - (kS * 0.5f - 1.0f));
    if (cover <= 0.0f) return Color::Clear();
    const float v = p.y / kS;
    Color c = Grey(0.72f + 0.28f * v);
    if (r > kS * 0.5f - 7.0f) c = Grey(0.45f);  // rim
    return c.WithAlpha(cover);
  });
}

std::shared_ptr<engine::Texture> Cross(const std::string& name) {
  constexpr int kS = kCrossSize.x;
  return Draw(name, kS, kS, [](Vector2 p) {
    const float a = Segment(p, {16, 16}, {48, 48});
    const float b = Segment(p, {16, 48}, {48, 16});
    return Grey(1.0f, Coverage(std::min(a, b) - 5.5f));
  });
}

// An arrow pointing up.
std::shared_ptr<engine::Texture> Arrow(const std::string& name) {
  constexpr int kS = kArrowSize.x;
  return Draw(name, kS, kS, [](Vector2 p) {
    const float stem = Segment(p, {32, 10}, {32, 44}) - 6.0f;
    const float left = Segment(p, {32, 52}, {14, 33}) - 6.0f;
    const float right = Segment(p, {32, 52}, {50, 33}) - 6.0f;
    return Grey(1.0f, Coverage(std::min({stem, left, right})));
  });
}

// A four-pointed twinkle around a bright round core.
std::shared_ptr<engine::Texture> Spark(const std::string& name) {
  constexpr int kS = kSparkSize.x;
  return Draw(name, kS, kS, [](Vector2 p) {
    const Vector2 d = (p - Vector2{kS * 0.5f}) / (kS * 0.5f);
    const float r = glm::length(d);
    const float core = Clamp01(1.0f - r * 1.6f) * 1.6f;
    const float arms = Clamp01(1.0f - std::abs(d.x) * std::abs(d.y) * 25.0f - r * 0.8f);
    return Grey(1.0f, Clamp01(std::max(core, arms)));
  });
}

struct Entry {
  std::string_view name;
  Size size;
  std::shared_ptr<engine::Texture> (*draw)(const std::string&);
};

constexpr std::array<Entry, 8> kEntries = {{{"upgrade_card", kCardSize, &Card},
                                            {"upgrade_glow", kGlowSize, &Glow},
                                            {"upgrade_bar", kBarSize, &Bar},
                                            {"upgrade_button", kButtonSize, &Button},
                                            {"upgrade_round", kRoundSize, &Round},
                                            {"upgrade_cross", kCrossSize, &Cross},
                                            {"upgrade_arrow", kArrowSize, &Arrow},
                                            {"upgrade_spark", kSparkSize, &Spark}}};

int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    if (kEntries[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::shared_ptr<engine::Texture>& TextureAt(int i) {
  static std::array<std::shared_ptr<engine::Texture>, kEntries.size()> cache;
  std::shared_ptr<engine::Texture>& t = cache[static_cast<std::size_t>(i)];
  if (!t) {
    const Entry& e = kEntries[static_cast<std::size_t>(i)];
    t = e.draw(std::string(e.name));
  }
  return t;
}

}  // namespace

engine::SpriteRef UpgradePanelArt::Get(std::string_view name) {
  static std::array<engine::SpriteRef, kEntries.size()> sprites;
  const int i = IndexOf(name);
  if (i < 0) return nullptr;
  engine::SpriteRef& s = sprites[static_cast<std::size_t>(i)];
  if (!s) {
    const Size size = kEntries[static_cast<std::size_t>(i)].size;
    engine::Sprite sprite;
    sprite.name = std::string(name);
    sprite.texture = std::string(name);
    sprite.rect = {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
    s = engine::MakeSprite(std::move(sprite));
  }
  return s;
}

std::shared_ptr<const engine::Texture> UpgradePanelArt::GetTexture(std::string_view textureName) {
  const int i = IndexOf(textureName);
  if (i < 0) return nullptr;
  return TextureAt(i);
}

const std::vector<std::string_view>& UpgradePanelArt::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Entry& e : kEntries) out.push_back(e.name);
    return out;
  }();
  return names;
}

}  // namespace game
