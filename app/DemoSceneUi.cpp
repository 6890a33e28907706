// The demo's UI: a top bar with a counter and a radial timer, a title with
// coloured words, a power bar, a vertical gauge and a fading hint.
#include <cmath>
#include <memory>
#include <string>

#include "app/DemoScene.hpp"
#include "engine/backend/TextureLibrary.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"

namespace app {
namespace {

using namespace engine;

// A ring: opaque between two radii with a pixel of soft edge.
std::shared_ptr<Texture> RingTexture(int size, float inner) {
  // The colour is white throughout and only the alpha draws the shape, so each Image can tint the
  // ring as it likes.
  auto t = Texture::Create(size, size);
  t->SetWrapMode(TextureWrapMode::Clamp);
  t->SetMipMaps(true);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from the centre as a share of the radius: 1 where the circle touches the sides of
      // the texture, more in the corners.
      const float r =
          std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) /
          half;
      // Two ramps, each one pixel wide, multiplied: the first cuts the outside, the second the
      // hole. With size 128 and inner 0.72 the band is 0.28 * 64, about 18 pixels wide.
      const float a =
          std::clamp((1.0f - r) * half, 0.0f, 1.0f) * std::clamp((r - inner) * half, 0.0f, 1.0f);
      // Adding 0.5 rounds to the nearest step. As a is at most 1, the largest sum is 255.5, which
      // still becomes 255.
      t->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255.0f + 0.5f)});
    }
  }
  return t;
}

// Works out every animated HUD value from scene time and carries nothing over between updates.
// BuildDemoHud fills in the handles; one that gives null is skipped.
class HudDriver final : public Component {
 public:
  Handle<Image> timer;
  Handle<Image> bar;
  Handle<Image> gauge;
  Handle<CanvasGroup> hint;
  Handle<Label> counter;

  void Update() override {
    const float t = Time::TimeSinceStart();
    // Uses the period of the particle bursts, so the ring is full just as the next burst is due
    // and then starts again from empty.
    if (Image* i = timer.Get()) i->SetFillAmount(std::fmod(t, kDemoBurstPeriod) / kDemoBurstPeriod);
    // The swings are chosen to stay inside 0..1: the bar runs from 0.15 to 0.95, the gauge from
    // 0.05 to 0.95, and the hint's alpha from 0.2 to 1.
    if (Image* i = bar.Get()) i->SetFillAmount(0.55f + 0.4f * std::sin(t * 1.3f));
    if (Image* i = gauge.Get()) i->SetFillAmount(0.5f + 0.45f * std::sin(t * 0.9f + 1.0f));
    if (CanvasGroup* g = hint.Get()) g->SetAlpha(0.6f + 0.4f * std::cos(t * 2.5f));
    if (Label* l = counter.Get()) {
      // Counts 25 gold for each whole period gone by: at t = 4 two periods are over, which gives
      // 1300.
      const int gold = 1250 + static_cast<int>(std::floor(t / kDemoBurstPeriod)) * 25;
      l->SetText("<color=#FFD34D>" + std::to_string(gold) + "</color> gold");
    }
  }
};

// Creates a child object with its rectangle placed. Where the two anchors coincide on an axis,
// size is the element's extent; where they are apart, size is added to the span between them, so
// stretched elements pass zero or a negative number as a margin.
RectTransform* Element(World& world, const char* name, Transform& parent, Vector2 anchorMin,
                       Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  SceneObject* o = world.CreateObject(name, &parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// Puts the image on the element's own object. Without a sprite the image has only its colour, as
// the bars and panels here do.
Image* AddImage(RectTransform* rt, const Color& color, SpriteRef sprite = nullptr) {
  auto* image = rt->GetSceneObject().AddComponent<Image>();
  image->SetColor(color);
  image->SetSprite(std::move(sprite));
  return image;
}

Label* AddLabel(RectTransform* rt, const std::string& text, float size, TextAlignment align,
                const Color& color = Color::White()) {
  auto* label = rt->GetSceneObject().AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(align);
  label->SetColor(color);
  return label;
}

}  // namespace

void BuildDemoHud(World& world) {
  auto& library = world.Service<TextureLibrary>();
  // The faint timer track and its fill both use this one sprite, so their outlines coincide.
  const SpriteRef ring = library.Sprite("demo.ring", RingTexture(128, 0.72f));
  const SpriteRef dot = library.Sprite("demo.dot", ProceduralTexture::SoftDot(64, 0.85f));

  SceneObject* root = world.CreateObject("Canvas");
  // Positions and sizes below are in units of this 1080 by 1920 portrait layout, not in screen
  // pixels.
  root->AddComponent<CanvasScaler>()->SetReferenceResolution({1080.0f, 1920.0f});
  root->AddComponent<Canvas>();
  Transform& canvas = root->GetTransform();
  // Sits on the canvas root and is made first, so each animated element can be handed to it as
  // soon as it exists.
  auto* driver = root->AddComponent<HudDriver>();

  // Top bar: a counter on the left, a radial timer on the right.
  RectTransform* top =
      Element(world, "TopBar", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 170});
  AddImage(top, Color(0.04f, 0.05f, 0.09f, 0.72f));
  AddImage(Element(world, "Coin", top->GetTransform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {95, 0},
                   {104, 104}),
           Color(1.0f, 0.8f, 0.25f), dot);
  // The text stays empty until the driver's first update. The size and offset leave 170 units free
  // on the left and 190 on the right, which clears the coin, ending at 147, and the timer,
  // reaching 157 in from the right.
  driver->counter = AddLabel(Element(world, "Counter", top->GetTransform(), {0, 0}, {1, 1},
                                     {0.5f, 0.5f}, {-10, 0}, {-360, 0}),
                             "", 68.0f, TextAlignment::Left);
  RectTransform* timerRt = Element(world, "Timer", top->GetTransform(), {1, 0.5f}, {1, 0.5f},
                                   {0.5f, 0.5f}, {-95, 0}, {124, 124});
  // The faint full ring shows the part of the timer that is not filled yet.
  AddImage(timerRt, Color(1, 1, 1, 0.18f), ring);
  // Anchors at the corners with zero size make the fill cover its parent exactly.
  RectTransform* fillRt = Element(world, "TimerFill", timerRt->GetTransform(), {0, 0}, {1, 1},
                                  {0.5f, 0.5f}, {0, 0}, {0, 0});
  Image* timer = AddImage(fillRt, Color(0.45f, 0.85f, 1.0f), ring);
  // The driver only changes the fill amount, so the type, method and origin that give it a meaning
  // are set once here.
  timer->SetType(Image::Type::Filled);
  timer->SetFillMethod(Image::FillMethod::Radial360);
  // The origin is passed as a plain int, hence the cast from the enum for full circles.
  timer->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  driver->timer = timer;

  // Title with coloured words.
  AddLabel(Element(world, "Title", canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -250}, {1000, 130}),
           "DEEPVEIN", 120.0f, TextAlignment::Center, Color(1.0f, 0.96f, 0.88f));
  AddLabel(
      Element(world, "Subtitle", canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -385}, {1000, 70}),
      "<color=#7FDBFF>lit</color> \xC2\xB7 <color=#FFB347>instanced</color> \xC2\xB7 "
      "<color=#9DFF8A>particles</color> \xC2\xB7 text",
      46.0f, TextAlignment::Center, Color(0.85f, 0.87f, 0.92f));

  // Power bar: a dark track, a horizontal fill and a caption over both.
  RectTransform* track =
      Element(world, "PowerBar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 250}, {-260, 84});
  AddImage(track, Color(0.04f, 0.05f, 0.09f, 0.8f));
  // The -16 leaves a border of 8 units on each side, so the 84 high track holds a fill 68 high.
  Image* bar = AddImage(Element(world, "PowerFill", track->GetTransform(), {0, 0}, {1, 1},
                                {0.5f, 0.5f}, {0, 0}, {-16, -16}),
                        Color(1.0f, 0.55f, 0.15f));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  driver->bar = bar;
  // Added after the fill, as a later child of the same track, so that the caption lies over it.
  AddLabel(Element(world, "PowerLabel", track->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                   {0, 0}),
           "POWER", 44.0f, TextAlignment::Center);

  // Vertical gauge beside the bar.
  RectTransform* gaugeTrack =
      Element(world, "Gauge", canvas, {1, 0}, {1, 0}, {1, 0}, {-60, 190}, {84, 330});
  AddImage(gaugeTrack, Color(0.04f, 0.05f, 0.09f, 0.8f));
  // The same border of 8 units as in the power bar: the track of 84 by 330 holds a fill of 68 by
  // 314.
  Image* gauge = AddImage(Element(world, "GaugeFill", gaugeTrack->GetTransform(), {0, 0}, {1, 1},
                                  {0.5f, 0.5f}, {0, 0}, {-16, -16}),
                          Color(0.45f, 0.95f, 0.5f));
  gauge->SetType(Image::Type::Filled);
  gauge->SetFillMethod(Image::FillMethod::Vertical);
  driver->gauge = gauge;

  // A hint that fades in and out through its canvas group.
  RectTransform* hint =
      Element(world, "Hint", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {-80, 110});
  // The group sits on the panel itself, so one alpha fades the background and the text inside it
  // together.
  driver->hint = hint->GetSceneObject().AddComponent<CanvasGroup>();
  AddImage(hint, Color(0.0f, 0.0f, 0.0f, 0.45f));
  AddLabel(Element(world, "HintText", hint->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                   {0, 0}),
           "Tap and hold to mine", 52.0f, TextAlignment::Center, Color(1.0f, 0.92f, 0.6f));
}

}  // namespace app
