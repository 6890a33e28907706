/*
 * Fills one tall canvas with sections that each show a part of the button framework. Build loads
 * the look assets once, makes the canvas and passes both to the section builders, which run from
 * top to bottom. Each section starts with AddSection, which draws the panel and returns a status
 * label; relays on the buttons then write into that label when a button reaches a given state.
 * Clip-driven buttons animate the child named "Visual" that AddButton creates, so that name ties
 * the clips to the widgets.
 */
#include "zubkit/scenes/ZubkitGalleryScene.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ClipAnimator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubButtonClipAnimation.hpp"
#include "zubkit/buttons/ZubButtonEvents.hpp"
#include "zubkit/buttons/ZubButtonGroup.hpp"
#include "zubkit/buttons/ZubButtonRadio.hpp"
#include "zubkit/buttons/ZubButtonRadioGroup.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"
#include "zubkit/buttons/ZubButtonToggle.hpp"
#include "zubkit/buttons/ZubButton_ScrollView.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"
#include "zubkit/scenes/GalleryWidgets.hpp"

namespace Zubkit {
namespace {

using engine::Color;
using engine::Image;
using engine::Label;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Ev = ButtonAnimationEvent;
using namespace gallery;

constexpr Color kSwitchOff = Color::FromRgba(0x4A5263FF);
constexpr Color kSwitchOn = Color::FromRgba(0x3FAE5AFF);
constexpr Color kClipFace = Color::FromRgba(0xB0489AFF);

// Loaded once per build and shared by all sections; popIn is used for the staggered buttons and
// item for the scrolling list.
struct Looks {
  std::shared_ptr<const ZubSoButtonScale> scale;
  std::shared_ptr<const ZubSoButtonScale> popIn;
  std::shared_ptr<const ZubSoButtonTint> tint;
  std::shared_ptr<const ZubSoButtonTint> item;
};

// A relay that writes `text` into `label` when the button reaches one of `states`.
ZubButtonEvents* AddCaptionRelay(GalleryButton& b, Ev states, ZubButtonEvents::EnWaitMode mode,
                                 Label* label, std::string text) {
  ZubButtonEvents* relay = b.button->AddEvents();
  relay->EventNames = states;
  relay->WaitMode = mode;
  // The listener may run long after this function returns, so it holds its own copy of the text
  // and a handle to the label, which is tested on every call.
  engine::Handle<Label> target(label);
  relay->Events.AddListener(label, [target, text] {
    if (Label* l = target.Get()) l->SetText(text);
  });
  return relay;
}

// top is the panel's upper edge, not its centre. Top 415 with height 230 puts the centre at 415 -
// 115 = 300, so the panel runs from 415 down to 185, with the title and status line centred at
// 379.
Label* AddSection(engine::World& w, Transform& canvas, const std::string& title, float top,
                  float height) {
  AddImage(w, canvas, title + "Panel", {0, top - height * 0.5f}, {1000, height}, kPanel);
  AddLabel(w, canvas, title + "Title", {-230, top - 36}, {500, 56}, title, 40, kAccent,
           engine::TextAlignment::Left);
  return AddLabel(w, canvas, title + "Status", {230, top - 36}, {480, 56}, "", 32, kDimText,
                  engine::TextAlignment::Right);
}

// --- Clip look ------------------------------------------------------------------------

std::shared_ptr<const engine::AnimationClip> ScaleClip(const std::string& name, float length,
                                                       std::vector<std::pair<float, float>> keys) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  // Keys address the child by name and leave the root, which is the hit area, unscaled. Depth
  // stays at 1.
  for (const auto& [time, s] : keys) clip->AddScaleKey("Visual", time, Vector3(s, s, 1.0f));
  return clip;
}

// Clips for every pointer state: a squash on press, a spin and pop on click.
void AddClipLook(GalleryButton& b) {
  auto* clips = b.root->AddComponent<ZubButtonClipAnimation>();
  clips->Reset();  // adds the object's animator
  // Read this only after Reset, which puts the animator in place.
  engine::ClipAnimator* player = clips->ClipPlayer.Get();
  // A zero-length clip with one key simply sets the size to 0.6, which is where Idle starts
  // growing from.
  player->AddState("First", ScaleClip("First", 0.0f, {{0.0f, 0.6f}}));
  player->AddState("Idle", ScaleClip("Idle", 0.25f, {{0.0f, 0.6f}, {0.25f, 1.0f}}));
  // The clips are chained by their end values: Hover starts at the 1.0 where Idle ends, Down
  // starts at Hover's 1.08, and Cancel and Click start at Down's 0.85. Change one end and the
  // start of its followers must change too, or the visual jumps.
  player->AddState("Hover", ScaleClip("Hover", 0.12f, {{0.0f, 1.0f}, {0.12f, 1.08f}}));
  player->AddState("Down", ScaleClip("Down", 0.08f, {{0.0f, 1.08f}, {0.08f, 0.85f}}));
  player->AddState("Cancel", ScaleClip("Cancel", 0.15f, {{0.0f, 0.85f}, {0.15f, 1.0f}}));
  // Three tracks share the 0.45 s. Scale peaks at 1.15 at 0.15 s, the turn swings to -12 and then
  // to 8 degrees, and the colour fades from gold. All of them end at the resting look: scale 1, no
  // turn, and the same kClipFace the button was created with.
  auto click = std::make_shared<engine::AnimationClip>("Click", 0.45f);
  click->AddScaleKey("Visual", 0.0f, {0.85f, 0.85f, 1.0f})
      .AddScaleKey("Visual", 0.15f, {1.15f, 1.15f, 1.0f})
      .AddScaleKey("Visual", 0.45f, {1.0f, 1.0f, 1.0f})
      .AddEulerKey("Visual", 0.0f, {0, 0, 0})
      .AddEulerKey("Visual", 0.15f, {0, 0, -12})
      .AddEulerKey("Visual", 0.3f, {0, 0, 8})
      .AddEulerKey("Visual", 0.45f, {0, 0, 0})
      .AddColorKey("Visual", 0.0f, kAccent)
      .AddColorKey("Visual", 0.45f, kClipFace);
  player->AddState("Click", click);
  // Each flag here has a state of the same name added to the player above; keep the two lists in
  // step.
  clips->ButtonAnimationEvents =
      Ev::First | Ev::Idle | Ev::Hover | Ev::Down | Ev::Cancel | Ev::Click;
}

// --- Sections --------------------------------------------------------------------------

void BuildLooks(engine::World& w, Transform& canvas, const Looks& looks) {
  // The panel spans y 860 down to 430 and holds two rows of buttons, centred at 710 and 540.
  Label* status = AddSection(w, canvas, "Looks", 860, 430);
  status->SetText("Tap, hold, drag off");

  GalleryButton scale = AddButton(w, canvas, "ScaleButton", {-330, 710}, {290, 140}, "Scale",
                                  Color::FromRgba(0x3A6FD8FF));
  AddScaleLook(scale, looks.scale);
  // Fires once the click look has settled: the relay waits for the scale handler.
  AddCaptionRelay(scale, Ev::Click, ZubButtonEvents::EnWaitMode::AutoSync, status,
                  "Scale: relay after the click look");

  GalleryButton tint = AddButton(w, canvas, "TintButton", {0, 710}, {290, 140}, "Tint", kPanel);
  AddTintLook(tint, looks.tint);
  AddCaptionRelay(tint, Ev::Click, ZubButtonEvents::EnWaitMode::NoWait, status, "Tint: clicked");

  GalleryButton clip =
      AddButton(w, canvas, "ClipButton", {330, 710}, {290, 140}, "Clip", kClipFace);
  AddClipLook(clip);
  AddCaptionRelay(clip, Ev::Click, ZubButtonEvents::EnWaitMode::NoWait, status, "Clip: clicked");

  // The click-keep levels side by side, all tinted so the gold Click look shows how long it stays.
  struct Keep {
    const char* name;
    const char* text;
    ZubButton::EnClickKeep keep;
    float x;
  };
  // These take the left and middle columns of the second row; the disabled button fills the right
  // one at x = 330.
  const Keep keeps[] = {
      {"KeepLv0", "Keep: exit", ZubButton::EnClickKeep::Lv0_マウスExitで解除, -330},
      {"KeepLv2", "Keep: press", ZubButton::EnClickKeep::Lv2_再Downで解除, 0},
  };
  for (const Keep& k : keeps) {
    GalleryButton b = AddButton(w, canvas, k.name, {k.x, 540}, {290, 120}, k.text, kPanel, 34);
    // Set per button, so the two differ only in this level and can be compared with otherwise
    // equal looks.
    b.button->ClickKeep = k.keep;
    AddTintLook(b, looks.tint);
    AddScaleLook(b, looks.scale);
  }
  GalleryButton disabled =
      AddButton(w, canvas, "DisabledButton", {330, 540}, {290, 120}, "Disabled", kPanel, 34);
  AddTintLook(disabled, looks.tint);
  AddScaleLook(disabled, looks.scale);
  // Disables just the button component. The object stays active, so its face and caption remain on
  // screen.
  disabled.button->SetEnabled(false);
}

void BuildRadio(engine::World& w, Transform& canvas, const Looks& looks) {
  Label* status = AddSection(w, canvas, "Radio", 415, 230);
  SceneObject* groupObject = w.CreateObject("RadioGroup", &canvas);
  // The buttons are children of this object, so their positions count from its centre at y 280,
  // not from the canvas.
  Place(groupObject, {0, 280}, {1000, 140});
  groupObject->AddComponent<ZubButtonGroup>();
  groupObject->AddComponent<ZubButtonRadioGroup>()->defaultSelectIndex = 1;

  const char* names[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) {
    GalleryButton b =
        AddButton(w, groupObject->GetTransform(), std::string("Radio") + names[i],
                  {-330.0f + 330.0f * static_cast<float>(i), 0}, {290, 120}, names[i], kPanel, 38);
    AddTintLook(b, looks.tint);
    AddScaleLook(b, looks.scale);
    // The selection bar under the caption, and a dimmer caption while unselected.
    Image* bar = AddImage(w, b.visual->GetTransform(), "SelectedBar", {0, -46}, {200, 10}, kAccent);
    // The bar hangs under the visual, so it shrinks and grows with the button. Its centre at -46
    // keeps it within the lower edge at -60.
    ZubButtonRadio* radio = b.button->AddRadio();
    radio->activesOnSelect = {&bar->GetSceneObject()};
    // All three relays write to the same label, so it shows whichever option was switched on last.
    AddCaptionRelay(b, Ev::ON, ZubButtonEvents::EnWaitMode::NoWait, status,
                    std::string("Selected: ") + names[i]);
  }
}

void BuildToggle(engine::World& w, Transform& canvas, const Looks& looks) {
  Label* status = AddSection(w, canvas, "Toggle", 170, 210);
  // The caption is left empty because the ON and OFF labels below take its place.
  GalleryButton b = AddButton(w, canvas, "MusicToggle", {0, 30}, {360, 120}, "", kSwitchOff);
  AddScaleLook(b, looks.scale);
  Transform& track = b.visual->GetTransform();
  // The knob does not slide: there are two knobs and two texts, and the toggle shows one pair or
  // the other. In the OFF pair the knob covers x -165 to -55 and its text starts at -50, and the
  // ON pair mirrors this.
  Image* knobOff = AddImage(w, track, "KnobOff", {-110, 0}, {110, 96}, kText);
  Image* knobOn = AddImage(w, track, "KnobOn", {110, 0}, {110, 96}, kText);
  Label* textOff = AddLabel(w, track, "TextOff", {50, 0}, {200, 80}, "OFF", 40, kText);
  Label* textOn = AddLabel(w, track, "TextOn", {-50, 0}, {200, 80}, "ON", 40, kText);
  ZubButtonToggle* toggle = b.button->AddToggle();
  toggle->activesIf_ON_ = {&knobOn->GetSceneObject(), &textOn->GetSceneObject()};
  toggle->activesIf_OFF_ = {&knobOff->GetSceneObject(), &textOff->GetSceneObject()};

  // The track's colour follows the switch through ON and OFF clips.
  auto* clips = b.root->AddComponent<ZubButtonClipAnimation>();
  clips->Reset();  // adds the object's animator
  engine::ClipAnimator* player = clips->ClipPlayer.Get();
  auto on = std::make_shared<engine::AnimationClip>("ON", 0.2f);
  // Each clip starts at the colour the other ends on, so a flip fades without a jump. OFF also
  // ends on the colour the track was created with.
  on->AddColorKey("Visual", 0.0f, kSwitchOff).AddColorKey("Visual", 0.2f, kSwitchOn);
  auto off = std::make_shared<engine::AnimationClip>("OFF", 0.2f);
  off->AddColorKey("Visual", 0.0f, kSwitchOn).AddColorKey("Visual", 0.2f, kSwitchOff);
  player->AddState("ON", on);
  player->AddState("OFF", off);
  // The clips answer only to the switch states; presses are left to the scale look, which changes
  // size and not colour.
  clips->ButtonAnimationEvents = Ev::ON | Ev::OFF;

  AddCaptionRelay(b, Ev::ON, ZubButtonEvents::EnWaitMode::NoWait, status, "Music: on");
  AddCaptionRelay(b, Ev::OFF, ZubButtonEvents::EnWaitMode::NoWait, status, "Music: off");
}

void BuildStagger(engine::World& w, Transform& canvas, const Looks& looks) {
  Label* status = AddSection(w, canvas, "Staggered", -55, 290);
  status->SetText("500 ms, then every 100 ms");
  SceneObject* groupObject = w.CreateObject("StaggerGroup", &canvas);
  Place(groupObject, {0, -190}, {1000, 130});
  auto* group = groupObject->AddComponent<ZubButtonGroup>();
  // Both delays are in milliseconds: the four buttons are due at 500, 600, 700 and 800 ms. The
  // status text above repeats these figures and has to be changed with them.
  group->firstDelay = 500;
  group->eachDelayEnter = 100;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    GalleryButton b =
        AddButton(w, groupObject->GetTransform(), "Stagger" + n,
                  {-360.0f + 240.0f * static_cast<float>(i), 0}, {210, 120}, n, kPanel, 48);
    // The staggered entry uses the pop-in scale asset, where the other sections use the default
    // one.
    AddScaleLook(b, looks.popIn);
    AddTintLook(b, looks.tint);
  }
  // Reloading the scene runs the staggered entry again.
  GalleryButton replay =
      AddButton(w, canvas, "ReplayButton", {0, -300}, {300, 70}, "Replay", kPanel, 32);
  // The replay button is a child of the canvas, not of the group, so the group's delays do not
  // apply to it.
  AddTintLook(replay, looks.tint);
  AddScaleLook(replay, looks.scale);
  // The listener keeps a reference to the world, not a handle, so the world has to outlive this
  // button.
  replay.button->onClick.AddListener(replay.button,
                                     [&w] { w.GetScenes().LoadScene(ZubkitGalleryScene::kName); });
}

void BuildScroll(engine::World& w, Transform& canvas, const Looks& looks) {
  Label* status = AddSection(w, canvas, "Scroll", -360, 590);
  status->SetText("Drag the list, tap an item");
  // The viewport's own image takes drags that start between the items.
  Image* viewport = AddImage(w, canvas, "ScrollView", {0, -680}, {900, 500}, kBackground);
  // AddImage switches raycasts off, so they are turned back on here.
  viewport->SetRaycastTarget(true);
  auto* scroll = viewport->GetSceneObject().AddComponent<engine::ScrollView>();
  scroll->SetHorizontal(false);

  constexpr int kItems = 12;
  constexpr float kPitch = 120.0f;
  SceneObject* content = w.CreateObject("Content", &viewport->GetTransform());
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  // Anchor and pivot both sit at the top centre, so the list starts flush with the viewport's top
  // and extends downwards, whatever its height.
  contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  contentRect->SetPivot({0.5f, 1.0f});
  // 120 * 12 + 20 = 1460 units tall in a 500 unit viewport, which leaves 960 to scroll.
  contentRect->SetSizeDelta({900, kPitch * kItems + 20.0f});
  contentRect->SetAnchoredPosition({0, 0});
  scroll->SetContent(contentRect);

  // Items are placed from the content's centre, so the first one counts down from half the height,
  // 730. Item 1 lands at 730 - 10 - 60 = 660 and item 12 at 730 - 10 - 1380 = -660, which leaves
  // equal margins at both ends. Items are 100 tall on a pitch of 120, so 20 units lie between
  // them.
  const float top = (kPitch * kItems + 20.0f) * 0.5f;
  for (int i = 0; i < kItems; ++i) {
    const std::string n = std::to_string(i + 1);
    GalleryButton b = AddButton(w, content->GetTransform(), "Item" + n,
                                {0, top - 10.0f - kPitch * (static_cast<float>(i) + 0.5f)},
                                {840, 100}, "Item " + n, kPanel, 36);
    // Items cover most of the viewport, so each button gets its own scroll part beside the
    // viewport's image.
    b.button->AddScrollView();
    AddScaleLook(b, looks.scale);
    AddTintLook(b, looks.item);
    AddCaptionRelay(b, Ev::Click, ZubButtonEvents::EnWaitMode::NoWait, status, "Picked item " + n);
  }
}

}  // namespace

void ZubkitGalleryScene::Build(engine::World& world) {
  Looks looks;
  // Loading comes before any object is created, so a bad asset stops the program before a
  // half-built screen exists.
  looks.scale = Load<ZubSoButtonScale>("ZubSoButtonScale_Default");
  looks.popIn = Load<ZubSoButtonScale>("ZubSoButtonScale_PopIn");
  looks.tint = Load<ZubSoButtonTint>("ZubSoButtonTint_Default");
  looks.item = Load<ZubSoButtonTint>("ZubSoButtonTint_Item");

  Transform& canvas = AddCanvas(world);

  // Added before the sections so that they come later on the canvas and lie over it.
  AddImage(world, canvas, "Background", {0, 0}, {1080, 1920}, kBackground);
  AddLabel(world, canvas, "Title", {0, 905}, {1000, 70}, "Zubkit buttons", 52, kText);

  BuildLooks(world, canvas, looks);
  BuildRadio(world, canvas, looks);
  BuildToggle(world, canvas, looks);
  BuildStagger(world, canvas, looks);
  BuildScroll(world, canvas, looks);
}

void RegisterGalleryScene(engine::SceneManager& scenes) {
  scenes.AddScene(std::string(ZubkitGalleryScene::kName),
                  [](engine::World& world) { ZubkitGalleryScene::Build(world); });
}

}  // namespace Zubkit
