/*
 * Sets up a screen that mixes a 3D row with UI panels to show the toolkit's movers, oscillators,
 * billboards, named UI states, timed destruction and canvas band. Build loads the assets, makes
 * the canvas and calls one builder per topic. BuildWorld makes the camera and the 3D objects and
 * pins a UI label to each. The other builders work on the canvas alone and wire their buttons to
 * components through click listeners. Those listeners hold handles, so they do nothing once their
 * target is gone.
 */
#include "zubkit/scenes/ZubkitToolkitScene.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Texture.hpp"
#include "zubkit/scenes/GalleryWidgets.hpp"
#include "zubkit/scenes/ToolkitGalleryParts.hpp"
#include "zubkit/toolkit/AutoDestroyObject.hpp"
#include "zubkit/toolkit/AutoMove_ComeHere.hpp"
#include "zubkit/toolkit/AutoMove_GoToEnd.hpp"
#include "zubkit/toolkit/AutoMove_Pendulum.hpp"
#include "zubkit/toolkit/AutoRotate.hpp"
#include "zubkit/toolkit/AutoRotate_Pendulum.hpp"
#include "zubkit/toolkit/AutoScale_Pendulum.hpp"
#include "zubkit/toolkit/AutoUIStatus.hpp"
#include "zubkit/toolkit/Billboard.hpp"
#include "zubkit/toolkit/ColorSo.hpp"
#include "zubkit/toolkit/ZubCanvasLimitter.hpp"

namespace Zubkit {
namespace {

using namespace gallery;
using engine::Color;
using engine::Handle;
using engine::Image;
using engine::Label;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr Color kCardFace = Color::FromRgba(0x3A6FD8FF);
constexpr Color kTrack = Color::FromRgba(0x2C3547FF);
constexpr Color kCrate = Color::FromRgba(0xB8733AFF);

// Loaded once in Build. The colours feed the named looks of the status panel, while scale and tint
// dress every button made by AddLookedButton.
struct Assets {
  std::shared_ptr<const ZubSoButtonScale> scale;
  std::shared_ptr<const ZubSoButtonTint> tint;
  std::shared_ptr<const ColorSo> accent;
  std::shared_ptr<const ColorSo> muted;
  std::shared_ptr<const ColorSo> alert;
};

GalleryButton AddLookedButton(engine::World& w, Transform& parent, const std::string& name,
                              Vector2 center, Vector2 size, const std::string& text,
                              const Assets& assets) {
  GalleryButton b = AddButton(w, parent, name, center, size, text, kPanel, 36);
  AddScaleLook(b, assets.scale);
  AddTintLook(b, assets.tint);
  return b;
}

Label* AddHeading(engine::World& w, Transform& canvas, const std::string& name, Vector2 at,
                  const std::string& text) {
  return AddLabel(w, canvas, name, at, {1000, 50}, text, 36, kAccent, engine::TextAlignment::Left);
}

// --- Movers ------------------------------------------------------------------------

void BuildMovers(engine::World& w, Transform& canvas, const Assets& assets) {
  AddImage(w, canvas, "MoversPanel", {0, 720}, {1000, 250}, kPanel);
  AddHeading(w, canvas, "MoversTitle", {0, 815}, "Movers: AutoMove_ComeHere + AutoMove_GoToEnd");

  // The card flies in from the left whenever it is switched on, and is sent
  // off to the right by its second mover, enabled on demand.
  Image* card = AddImage(w, canvas, "MoverCard", {-190, 725}, {560, 100}, kCardFace);
  AddLabel(w, card->GetTransform(), "CardText", {0, 0}, {540, 90}, "Flies in, slides off", 38,
           kText);
  SceneObject& cardObject = card->GetSceneObject();
  // The start is an offset from the card's place: from x -190 it begins at -1090. At 560 wide its
  // right edge is then at -810, well outside the canvas edge at -540.
  auto* comeHere = cardObject.AddComponent<AutoMove_ComeHere>();
  comeHere->PositionMode = AutoMoves::Position::入力した数値を使う;
  comeHere->StartPosition = {-900, 0, 0};
  comeHere->RelativeMode = AutoMoves::Relative::この数値を加算する;
  comeHere->Duration = 0.45f;
  comeHere->Ease = engine::Ease::OutBack;
  auto* goToEnd = cardObject.AddComponent<AutoMove_GoToEnd>();
  goToEnd->PositionMode = AutoMoves::Position::入力した数値を使う;
  // Also an offset: -190 + 1100 = 910, which puts the card's left edge at 630, past the canvas
  // edge at 540. A wider card needs a longer trip to leave the screen.
  goToEnd->EndPosition = {1100, 0, 0};
  goToEnd->RelativeMode = AutoMoves::Relative::この数値を加算する;
  goToEnd->Duration = 0.4f;
  goToEnd->Ease = engine::Ease::InBack;
  // Both movers act on the same position, so the exit trip must stay off until MoverToggle enables
  // it.
  goToEnd->SetEnabled(false);

  GalleryButton toggle =
      AddLookedButton(w, canvas, "MoverButton", {330, 725}, {260, 100}, "Send off", assets);
  // The switch sits on the button, which stays active while the card is switched off. The card
  // starts out shown, so the caption has to start as "Send off", since MoverToggle rewrites it
  // only on a click.
  auto* mover = toggle.root->AddComponent<MoverToggle>();
  mover->card = &cardObject;
  mover->leave = goToEnd;
  mover->caption = toggle.caption;
  toggle.button->onClick.AddListener(mover, [h = Handle<MoverToggle>(mover)] {
    if (MoverToggle* m = h.Get()) m->Toggle();
  });

  // A dot on an endless trip along its track.
  AddImage(w, canvas, "LoopTrack", {-80, 630}, {720, 8}, kTrack);
  Image* dot = AddImage(w, canvas, "LoopDot", {-430, 630}, {34, 34}, kAccent);
  auto* loop = dot->GetSceneObject().AddComponent<AutoMove_GoToEnd>();
  loop->PositionMode = AutoMoves::Position::入力した数値を使う;
  // From -430 the dot runs to 270. The track covers -440 to 280, so the dot's centre turns 10
  // units short of either end.
  loop->EndPosition = {700, 0, 0};
  loop->RelativeMode = AutoMoves::Relative::この数値を加算する;
  loop->Duration = 1.6f;
  loop->Ease = engine::Ease::InOutSine;
  loop->LoopNum = -1;
  AddLabel(w, canvas, "LoopText", {410, 630}, {180, 40}, "LoopNum -1", 28, kDimText);
}

// --- 3D: oscillators, spinner, billboards --------------------------------------------

// A card face with an arrow pointing up, so a reader can tell which way a quad faces.
std::shared_ptr<engine::Texture> ArrowCard(const Color& face) {
  constexpr int kSize = 64;
  auto t = engine::Texture::Create(kSize, kSize);
  t->SetName("ToolkitArrowCard");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples at pixel centres and shifts to a range around zero: column 0 gives -0.492 and
      // column 63 gives 0.492, so the arrow comes out symmetric.
      const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
      const float v = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
      // The head is a triangle: 0.288 wide to each side at its base, v = 0.02, and narrowing to
      // nothing at v = 0.34. The shaft continues from the same v = 0.02 downwards, so there is no
      // gap between them.
      const bool head = v > 0.02f && v < 0.34f && std::abs(u) < (0.34f - v) * 0.9f;
      const bool shaft = v <= 0.02f && v > -0.32f && std::abs(u) < 0.08f;
      const bool rim = std::abs(u) > 0.44f || std::abs(v) > 0.44f;
      // The arrow wins over the rim and the rim over the face. Multiplying the colour by 0.6
      // darkens it, and the alpha is then set back to 1 so the rim stays opaque. The rim is 4
      // pixels wide on each side.
      t->SetPixel(x, y, head || shaft ? Color::White() : rim ? (face * 0.6f).WithAlpha(1.0f) : face);
    }
  }
  return t;
}

// The object gets no parent, so the position is in world space; size scales all three axes alike.
SceneObject* AddShape(engine::World& w, const std::string& name, const Vector3& at,
                      std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                      float size) {
  SceneObject* o = w.CreateObject(name);
  o->GetTransform().SetPosition(at);
  o->GetTransform().SetLocalScale(Vector3(size));
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

void AddWorldLabel(engine::World& w, Transform& canvas, SceneObject* target, const std::string& text,
                   float below) {
  // The {0, 0} position is only a start value, as FollowScreenPoint overwrites it every frame.
  Label* label = AddLabel(w, canvas, target->Name() + "Label", {0, 0}, {300, 70}, text, 28, kText);
  auto* follow = label->GetSceneObject().AddComponent<FollowScreenPoint>();
  follow->target = target;
  // The offset is in world units, so the label's distance on screen shrinks and grows with the
  // object's.
  follow->worldOffset = {0.0f, -below, 0.0f};
}

std::shared_ptr<engine::Material> LitColor(const char* name, const Color& c) {
  auto m = engine::Material::Create("Lit");
  m->SetName(name);
  m->SetMainColor(c);
  return m;
}

void BuildWorld(engine::World& w, Transform& canvas) {
  // The camera sways on a pivot: the toolkit's own rotation oscillator moves it.
  SceneObject* pivot = w.CreateObject("CameraPivot");
  // The pivot stays at the world origin and the camera hangs 9 units behind it, so turning the
  // pivot swings the camera around the row instead of panning it on the spot.
  auto* sway = pivot->AddComponent<AutoRotate_Pendulum>();
  sway->amplitude = {0.0f, 24.0f, 0.0f};
  sway->interval = 9.0f;
  SceneObject* eye = w.CreateObject("Main Camera", &pivot->GetTransform());
  eye->GetTransform().SetLocalPosition({0.0f, 1.2f, -9.0f});
  // Aim only after the camera has its parent and position, since the direction is worked out from
  // where it stands.
  eye->GetTransform().LookAt(Vector3(0.0f, 0.6f, 0.0f));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60.0f);
  // This value is the one that lasts, because FitWidthCamera sets the camera's field of view again
  // every frame. Change the view here, not only on the camera above.
  eye->AddComponent<FitWidthCamera>()->fieldOfView = 60.0f;
  camera->SetBackgroundColor(kBackground);

  SceneObject* sun = w.CreateObject("Sun");
  sun->GetTransform().SetLocalEulerAngles({50.0f, -35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->SetIntensity(1.05f);
  light->SetAmbientColor(Color(0.34f, 0.36f, 0.45f));

  const auto cube = engine::Mesh::Cube();
  // The four shapes share this height and stand 1.4 apart, from -2.1 to 2.1, so the row is centred
  // on the pivot.
  constexpr float kRowY = 2.3f;
  SceneObject* bob = AddShape(w, "PositionPendulum", {-2.1f, kRowY, 0}, cube,
                              LitColor("ToolkitBob", Color::FromRgba(0x3FAE5AFF)), 0.7f);
  // Only the amplitude is set, so this one keeps the component's default interval, unlike the two
  // oscillators after it.
  bob->AddComponent<AutoMove_Pendulum>()->amplitude = {0.0f, 0.35f, 0.0f};
  AddWorldLabel(w, canvas, bob, "AutoMove_\nPendulum", 0.95f);

  SceneObject* swing = AddShape(w, "RotationPendulum", {-0.7f, kRowY, 0}, cube,
                                LitColor("ToolkitSwing", Color::FromRgba(0x3A6FD8FF)), 0.7f);
  auto* rock = swing->AddComponent<AutoRotate_Pendulum>();
  rock->amplitude = {0.0f, 0.0f, 35.0f};
  rock->interval = 2.0f;
  AddWorldLabel(w, canvas, swing, "AutoRotate_\nPendulum", 0.95f);

  SceneObject* pulse = AddShape(w, "ScalePendulum", {0.7f, kRowY, 0}, cube,
                                LitColor("ToolkitPulse", Color::FromRgba(0xB0489AFF)), 0.7f);
  auto* breathe = pulse->AddComponent<AutoScale_Pendulum>();
  breathe->amplitude = {0.18f, 0.18f, 0.18f};
  breathe->interval = 1.5f;
  AddWorldLabel(w, canvas, pulse, "AutoScale_\nPendulum", 0.95f);

  SceneObject* spin = AddShape(w, "Spinner", {2.1f, kRowY, 0}, cube,
                               LitColor("ToolkitSpin", Color::FromRgba(0xF2B630FF)), 0.7f);
  spin->AddComponent<AutoRotate>()->speed = {30.0f, 90.0f, 0.0f};
  AddWorldLabel(w, canvas, spin, "AutoRotate", 0.8f);

  // Billboards beside a plain quad: as the camera sways, only the plain one turns.
  const auto quad = engine::Mesh::Quad();
  struct Card {
    const char* name;
    const char* text;
    Color face;
    float x;
    int mode;  // 0 plain, 1 faces the screen, 2 looks at the camera
  };
  const Card cards[] = {
      {"PlainQuad", "Plain quad", Color::FromRgba(0x6B7385FF), -1.9f, 0},
      {"BillboardParallel", "Billboard", Color::FromRgba(0x3FAE5AFF), 0.0f, 1},
      {"BillboardLookAt", "Billboard\nunholdY", Color::FromRgba(0x3A6FD8FF), 1.9f, 2},
  };
  for (const Card& c : cards) {
    // Every card needs a material of its own, because each has its own texture.
    auto material = engine::Material::Create("Unlit");
    material->SetName(std::string("Toolkit") + c.name);
    material->SetMainTexture(ArrowCard(c.face));
    SceneObject* o = w.CreateObject(c.name);
    // This holder and the face below it split the work: Billboard turns the holder, and the face
    // keeps its fixed half turn relative to it. On a single object the two rotations would
    // overwrite each other.
    o->GetTransform().SetPosition({c.x, 0.55f, 0});
    // The quad's face looks down -z, the way a camera looking at it along +z
    // sees it; an object that looks at the camera points +z at it, so its quad
    // is turned round to face the camera too.
    SceneObject* face = AddShape(w, std::string(c.name) + "Face", {c.x, 0.55f, 0}, quad, material, 1.1f);
    face->GetTransform().SetParent(&o->GetTransform());
    // Has to follow SetParent, because the angles are meant relative to the holder.
    if (c.mode == 2) face->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Mode 0 gets no Billboard and turns with the view, mode 1 gets one with unholdY false, and
    // mode 2 one with unholdY true.
    if (c.mode > 0) o->AddComponent<Billboard>()->unholdY = c.mode == 2;
    // The label follows the holder, whose position is not affected by the face's half turn.
    AddWorldLabel(w, canvas, o, c.text, 0.85f);
  }
}

// --- UI status ------------------------------------------------------------------------

void BuildStatus(engine::World& w, Transform& canvas, const Assets& assets) {
  AddImage(w, canvas, "StatusPanel", {0, -420}, {1000, 280}, kPanel);
  AddHeading(w, canvas, "StatusTitle", {0, -315}, "AutoUIStatus: named looks");
  // The frame is 20 units larger than the face in both directions, which leaves a border of 10 all
  // round. That border is what the status colour changes.
  Image* frame = AddImage(w, canvas, "StatusFrame", {-190, -440}, {560, 150}, kTrack);
  Image* face = AddImage(w, frame->GetTransform(), "StatusFace", {0, 0}, {540, 130}, kBackground);
  struct Look {
    const char* name;
    const char* text;
    std::shared_ptr<const ColorSo> color;
  };
  const Look looks[] = {{"Idle", "All quiet", assets.muted},
                        {"Alert", "Vein collapsing!", assets.alert},
                        {"Done", "Chest opened", assets.accent}};
  auto* status = face->GetSceneObject().AddComponent<AutoUIStatus>();
  status->activateOnAwake = true;
  // Starts from an empty list, so that the three looks below are its only entries.
  status->statusList.clear();
  for (const Look& look : looks) {
    Label* text = AddLabel(w, face->GetTransform(), std::string("Status") + look.name, {0, 0},
                           {520, 110}, look.text, 40, kText);
    // All three texts occupy the same spot, so they start hidden and a status brings up its own.
    text->GetSceneObject().SetActive(false);
    UIStatus s;
    s.StatusName = look.name;
    s.showOnActivate = {&text->GetSceneObject()};
    s.hideOnDeactivate = {&text->GetSceneObject()};
    // No colour is restored when a status ends. That works because every look sets the frame's
    // colour; a new look without one would keep the colour of the look before it.
    s.colorChangeOnActivate = {{Handle<engine::Graphic>(frame), look.color}};
    status->statusList.push_back(std::move(s));
  }
  for (int i = 0; i < 3; ++i) {
    // Copied into a string that the listener captures, and used for the lookup as well: it must
    // equal the StatusName stored above.
    const std::string name = looks[i].name;
    GalleryButton b = AddLookedButton(w, canvas, "Status" + name + "Button",
                                      {280, -380.0f - 62.0f * static_cast<float>(i) + 62.0f},
                                      {300, 54}, name, assets);
    b.button->onClick.AddListener(status, [h = Handle<AutoUIStatus>(status), name] {
      if (AutoUIStatus* s = h.Get()) s->ActivateStatus(name);
    });
  }
}

// --- Self-destroying crate ---------------------------------------------------------------

engine::Template CrateTemplate() {
  // The callback fills in a fresh root on each Instantiate, so every crate has its own text, timer
  // and countdown.
  return {"Crate", [](SceneObject& root) {
            Place(&root, {-190, -660}, {560, 90});
            root.AddComponent<Image>()->SetColor(kCrate);
            engine::World& w = root.GetWorld();
            Label* text = AddLabel(w, root.GetTransform(), "CrateText", {0, 0}, {540, 80}, "", 34,
                                   kText);
            root.AddComponent<AutoDestroyObject>()->autoDestroy_sec = 3.0f;
            auto* countdown = root.AddComponent<CountdownLabel>();
            // Must equal autoDestroy_sec above, as the label counts by itself and does not ask the
            // destroyer. The panel's heading names the 3 seconds too.
            countdown->seconds = 3.0f;
            countdown->label = text;
          }};
}

void BuildCrate(engine::World& w, Transform& canvas, const Assets& assets) {
  AddImage(w, canvas, "CratePanel", {0, -650}, {1000, 160}, kPanel);
  AddHeading(w, canvas, "CrateTitle", {0, -600}, "AutoDestroyObject: 3 s");
  // The first crate appears with the scene, without a click.
  Handle<SceneObject> crate(w.Instantiate(CrateTemplate(), &canvas));
  GalleryButton spawn =
      AddLookedButton(w, canvas, "SpawnButton", {330, -660}, {260, 80}, "New crate", assets);
  Handle<SceneObject> parent(&canvas.GetSceneObject());
  // The listener keeps its own copy of the crate handle, and mutable lets it point that copy at
  // each new crate. Once a crate has destroyed itself the handle tests false and the next click
  // makes another. The world is held by reference and must outlive the button.
  spawn.button->onClick.AddListener(spawn.button, [crate, parent, &w]() mutable {
    if (crate || !parent) return;  // one at a time
    crate.Reset(w.Instantiate(CrateTemplate(), &parent->GetTransform()));
  });
}

// --- Canvas limiter -----------------------------------------------------------------------

void BuildLimiter(engine::World& w, Transform& canvas) {
  SceneObject* band = w.CreateObject("LimitBand", &canvas);
  auto* rect = band->AddComponent<engine::RectTransform>();
  // Anchored to all four corners with zero offsets, the band starts out as large as the canvas;
  // the limiter is added after that.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  band->AddComponent<ZubCanvasLimitter>();
  // A thin frame on the band's edges, and its name just inside the bottom edge.
  struct Edge {
    const char* name;
    Vector2 min, max, size;
  };
  // A stretched axis takes its length from the anchors, so its size is 0 and the other axis gives
  // the 6 unit thickness. Top, for example, spans x 0 to 1 at y 1.
  const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, 6}},
                        {"Bottom", {0, 0}, {1, 0}, {0, 6}},
                        {"Left", {0, 0}, {0, 1}, {6, 0}},
                        {"Right", {1, 0}, {1, 1}, {6, 0}}};
  for (const Edge& e : edges) {
    Image* line = AddImage(w, band->GetTransform(), std::string("Band") + e.name, {0, 0}, e.size,
                           kAccent);
    auto* r = line->GetSceneObject().GetComponent<engine::RectTransform>();
    // Replaces the placement AddImage made, so the pivot and the position are set again after the
    // anchors. With a centred pivot each line straddles its edge, 3 units on either side.
    r->SetAnchors(e.min, e.max);
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({0, 0});
  }
  Label* name = AddLabel(w, band->GetTransform(), "BandText", {0, 0}, {1000, 60},
                         "ZubCanvasLimitter: the 9:16 band", 30, kAccent);
  auto* r = name->GetSceneObject().GetComponent<engine::RectTransform>();
  // Anchored to the middle of the bottom edge, so the text moves with the band. With its centre 50
  // up and a height of 60, it covers 20 to 80 units above the edge.
  r->SetAnchors({0.5f, 0}, {0.5f, 0});
  r->SetAnchoredPosition({0, 50});
}

}  // namespace

void ZubkitToolkitScene::Build(engine::World& world) {
  Assets assets;
  assets.scale = Load<ZubSoButtonScale>("ZubSoButtonScale_Default");
  assets.tint = Load<ZubSoButtonTint>("ZubSoButtonTint_Default");
  assets.accent = Load<ColorSo>("ColorSo_Accent");
  assets.muted = Load<ColorSo>("ColorSo_Muted");
  assets.alert = Load<ColorSo>("ColorSo_Alert");

  Transform& canvas = AddCanvas(world);
  // No full-screen image is added here, as it would cover the 3D row; the camera's background
  // colour fills the screen instead.
  AddLabel(world, canvas, "Title", {0, 900}, {1000, 70}, "Zubkit toolkit", 52, kText);
  BuildWorld(world, canvas);
  BuildMovers(world, canvas, assets);
  BuildStatus(world, canvas, assets);
  BuildCrate(world, canvas, assets);
  // Comes last, so the band's frame is added to the canvas after all the panels.
  BuildLimiter(world, canvas);
}

void RegisterToolkitScene(engine::SceneManager& scenes) {
  scenes.AddScene(std::string(ZubkitToolkitScene::kName),
                  [](engine::World& world) { ZubkitToolkitScene::Build(world); });
}

}  // namespace Zubkit
