#include "zubkit/flow/FingerArt.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/TextureLibrary.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/SupersampledTexture.hpp"

namespace Zubkit {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSamples = 4;  // per axis, per pixel

std::shared_ptr<engine::Texture> Rasterise(std::string_view name, int width, int height,
                                           const std::function<Color(Vector2)>& shade) {
  return engine::SupersampledTexture(std::string(name), width, height, kSamples, shade);
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Colour a over b, straight alpha.
Color Over(const Color& a, const Color& b) {
  const float outA = a.a + b.a * (1.0f - a.a);
  if (outA <= 0.0f) return Color::Clear();
  const auto mix = [&](float ca, float cb) { return (ca * a.a + cb * b.a * (1.0f - a.a)) / outA; };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), outA};
}

// --- Hand -------------------------------------------------------------------------
// Signed distances in pixels (negative inside) of the hand's parts, in the
// picture's own pixels with y up. A right hand from the back: the index finger
// points up and a little left, the other fingers fold into a fist whose
// knuckles make the bumps along its top, the thumb lies along its left side.

Vector2 SafeNormal(Vector2 v) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : Vector2{0.0f};
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
  const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

const Vector2 kTipCentre{68.0f, 266.0f};
const Vector2 kIndexBase{86.0f, 150.0f};
constexpr float kIndexRadius = 24.0f;

struct Part {
  std::function<float(Vector2)> distance;
  float depth;  // how far in, in pixels, the shading reaches full tone
  Color base;
  Color shade;
  Color outline;
  float line = 3.0f;  // outline width
  bool glint = false;
};

const Color kSkin{0.99f, 0.84f, 0.71f, 1.0f};
const Color kSkinShade{0.87f, 0.63f, 0.50f, 1.0f};
const Color kSkinLine{0.38f, 0.21f, 0.14f, 1.0f};
const Color kSleeve{0.23f, 0.44f, 0.85f, 1.0f};
const Color kSleeveShade{0.14f, 0.28f, 0.60f, 1.0f};
const Color kSleeveLine{0.08f, 0.14f, 0.30f, 1.0f};
const Color kNail{1.0f, 0.91f, 0.88f, 1.0f};
const Color kNailLine{0.84f, 0.58f, 0.52f, 1.0f};
const Vector2 kLight = glm::normalize(Vector2{-0.6f, 0.8f});  // from the upper left, as all our UI

// Back to front.
const std::vector<Part>& HandParts() {
  static const std::vector<Part> parts = {
      {[](Vector2 p) {
         return RoundBox(p, {124, 14}, {58, 34}, 10);
       },
       30, kSleeve, kSleeveShade, kSleeveLine},
      {[](Vector2 p) {
         return Capsule(p, {74, 70}, {50, 126}, 19);
       },
       19, kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) {
         return RoundBox(p, {124, 104}, {58, 60}, 30);
       },
       45, kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) {
         return Capsule(p, {176, 128}, {178, 116}, 17);
       },
       17, kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) {
         return Capsule(p, {150, 148}, {156, 136}, 20);
       },
       20, kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) {
         return Capsule(p, {118, 158}, {126, 146}, 22);
       },
       22, kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) { return Capsule(p, kTipCentre, kIndexBase, kIndexRadius); }, kIndexRadius,
       kSkin, kSkinShade, kSkinLine},
      {[](Vector2 p) {
         return RoundBox(p, kTipCentre + Vector2{0.5f, -1.0f}, {12, 15}, 10);
       },
       10, kNail, kNail, kNailLine, 1.5f, true},
  };
  return parts;
}

float HandDistance(Vector2 p) {
  float d = 1e9f;
  for (const Part& part : HandParts()) d = std::min(d, part.distance(p));
  return d;
}

Color ShadePart(const Part& part, Vector2 p, float d) {
  if (d > 0.0f) return Color::Clear();
  if (d > -part.line) return part.outline;
  // The outward normal: lit where it faces the light, and more so near the
  // edge, where the surface turns; the middle keeps the flat tone.
  constexpr float e = 0.75f;
  const Vector2 n =
      SafeNormal({part.distance(p + Vector2{e, 0}) - part.distance(p - Vector2{e, 0}),
                  part.distance(p + Vector2{0, e}) - part.distance(p - Vector2{0, e})});
  const float rim = 1.0f - SmoothStep(0.0f, part.depth, -d);
  const float lit = std::clamp(0.62f + glm::dot(n, kLight) * rim * 0.55f - rim * 0.18f, 0.0f, 1.0f);
  Color c = engine::Lerp(part.shade, part.base, lit);
  if (part.glint) {
    // A glint on the nail's upper left.
    const float glint =
        1.0f - SmoothStep(2.0f, 7.0f, glm::length(p - (kTipCentre + Vector2{-4, 6})));
    c = engine::Lerp(c, Color::White(), glint * 0.8f);
  }
  return c;
}

Color ShadeHand(Vector2 p) {
  // A soft drop shadow to the lower right lifts the hand off any background.
  const float shadowDistance = HandDistance(p - Vector2{7.0f, -9.0f});
  Color out = Color::Black().WithAlpha(0.28f * (1.0f - SmoothStep(-5.0f, 7.0f, shadowDistance)));
  for (const Part& part : HandParts()) {
    const float d = part.distance(p);
    if (d > 0.0f) continue;
    out = Over(ShadePart(part, p, d), out);
  }
  // The sleeve runs on towards the arm: fade it out at the bottom edge.
  const float armFade = SmoothStep(0.0f, 26.0f, p.y);
  out.a *= armFade;
  return out;
}

// --- Touch circle ----------------------------------------------------------------------
// White, brightest on a ring just inside the edge with a light fill inside it,
// and a grey outer rim so it still reads on a pale background.
Color ShadeCircle(Vector2 p) {
  const float half = FingerArt::kCircleSize * 0.5f;
  const float r = glm::length(p - Vector2(half)) / half;  // 0 centre, 1 edge
  if (r >= 1.0f) return Color::Clear();
  const float ring = std::exp(-std::pow((r - 0.80f) / 0.09f, 2.0f));
  const float fill = 0.42f * (1.0f - SmoothStep(0.72f, 0.92f, r));
  const float edge = 1.0f - SmoothStep(0.90f, 1.0f, r);
  const float alpha = std::max(ring, fill) * edge;
  const float grey = 1.0f - 0.4f * SmoothStep(0.84f, 0.97f, r);
  return Color{grey, grey, grey, alpha};
}

struct Drawn {
  std::shared_ptr<engine::Texture> texture;
  engine::SpriteRef sprite;
};

const Drawn& Hand() {
  static const Drawn drawn = [] {
    Drawn d;
    d.texture = Rasterise(FingerArt::kFingerTexture, FingerArt::kFingerWidth,
                          FingerArt::kFingerHeight, ShadeHand);
    engine::Sprite s;
    s.name = "finger";
    s.texture = std::string(FingerArt::kFingerTexture);
    s.rect = {0.0f, 0.0f, static_cast<float>(FingerArt::kFingerWidth),
              static_cast<float>(FingerArt::kFingerHeight)};
    s.pivot = FingerArt::FingertipPivot();
    d.sprite = engine::MakeSprite(std::move(s));
    return d;
  }();
  return drawn;
}

const Drawn& Circle() {
  static const Drawn drawn = [] {
    Drawn d;
    d.texture = Rasterise(FingerArt::kCircleTexture, FingerArt::kCircleSize, FingerArt::kCircleSize,
                          ShadeCircle);
    engine::Sprite s;
    s.name = "touch_circle";
    s.texture = std::string(FingerArt::kCircleTexture);
    s.rect = {0.0f, 0.0f, static_cast<float>(FingerArt::kCircleSize),
              static_cast<float>(FingerArt::kCircleSize)};
    d.sprite = engine::MakeSprite(std::move(s));
    return d;
  }();
  return drawn;
}

}  // namespace

engine::Vector2 FingerArt::FingertipPixel() {
  // On the pad, a little below the very top of the tip.
  return kTipCentre + Vector2{-1.0f, kIndexRadius * 0.55f};
}

engine::Vector2 FingerArt::FingertipPivot() {
  return FingertipPixel() /
         Vector2{static_cast<float>(kFingerWidth), static_cast<float>(kFingerHeight)};
}

engine::SpriteRef FingerArt::FingerSprite() { return Hand().sprite; }
engine::SpriteRef FingerArt::CircleSprite() { return Circle().sprite; }

std::shared_ptr<const engine::Texture> FingerArt::GetTexture(std::string_view textureName) {
  if (textureName == kFingerTexture) return Hand().texture;
  if (textureName == kCircleTexture) return Circle().texture;
  return nullptr;
}

void FingerArt::Register(engine::World& world) {
  auto& library = world.Service<engine::TextureLibrary>();
  library.Add(std::string(kFingerTexture), Hand().texture);
  library.Add(std::string(kCircleTexture), Circle().texture);
}

}  // namespace Zubkit
