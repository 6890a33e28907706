#include "game/ui/UpgradePanelContent.hpp"

#include <array>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/ItemIcons.hpp"
#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/UI_ParticleImages.hpp"
#include "game/ui/UI_UpgradeParamUnit.hpp"
#include "game/ui/UiBuild.hpp"
#include "game/ui/UpgradePanelArt.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Colours of the panel, warm on a dark card, one hue per parameter.
const Color kTitle{1.0f, 0.92f, 0.7f, 1.0f};
const Color kText{0.96f, 0.93f, 0.88f, 1.0f};
const Color kBarBack{0.06f, 0.05f, 0.07f, 0.95f};
// Deep enough for white text on the face's brightest shade (4.5:1 and up).
const Color kEnhance{0.15f, 0.45f, 0.13f, 1.0f};
const Color kClose{0.78f, 0.26f, 0.22f, 1.0f};
const Color kBadge{0.98f, 0.74f, 0.24f, 1.0f};

struct ParamLook {
  UpgradeParamType type;
  Color bar;
};
constexpr std::array<ParamLook, 3> kParams = {
    {{UpgradeParamType::Speed, {0.35f, 0.82f, 1.0f, 1.0f}},
     {UpgradeParamType::Power, {1.0f, 0.45f, 0.3f, 1.0f}},
     {UpgradeParamType::AreaSize, {0.55f, 0.95f, 0.4f, 1.0f}}}};

using ui_build::AddImage;
using ui_build::AddLabel;
using ui_build::Fill;
using ui_build::Rect;

CustomButton* MakeButton(SceneObject& o, engine::Image* face) {
  auto* button = o.AddComponent<CustomButton>();
  button->SetTargetGraphic(face);
  engine::ColorBlock colors;
  colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1.0f);
  colors.highlightedColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  colors.selectedColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  // Out of reach reads as greyed out, not as hidden.
  colors.disabledColor = Color(0.45f, 0.45f, 0.45f, 0.85f);
  button->SetColors(colors);
  return button;
}

// A burst of sparks on the canvas, played by whoever restarts it. Runs on
// unscaled time: the panel's feedback never waits on the game's clock.
engine::ParticleSystem* Sparks(SceneObject& parent, const char* name, Vector2 position, int count,
                               engine::ParticleRange speed, engine::ParticleRange size,
                               engine::ParticleRange lifetime, float radius, Color color) {
  SceneObject& o = Rect(parent, name, position, {10.0f, 10.0f})->GetSceneObject();
  auto* ps = o.AddComponent<engine::ParticleSystem>();
  engine::ParticleMainModule& main = ps->Main();
  main.playOnAwake = false;
  main.loop = false;
  main.duration = 0.5f;
  main.maxParticles = count;
  main.startSpeed = speed;
  main.startSize = size;
  main.startLifetime = lifetime;
  main.startColor = color;
  main.gravityModifier = 45.0f;  // canvas units: a gentle fall
  main.useUnscaledTime = true;
  main.simulationSpace = engine::ParticleSimulationSpace::Local;
  ps->Emission().rateOverTime = 0.0f;
  ps->Emission().bursts = {{0.0f, count, 1, 0.0f}};
  ps->Shape().shape = engine::ParticleShapeType::Sphere;
  ps->Shape().radius = radius;
  ps->SizeOverLifetime().enabled = true;
  ps->SizeOverLifetime().start = 1.0f;
  ps->SizeOverLifetime().end = 0.25f;
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  o.AddComponent<UI_ParticleImages>()->sprite = UpgradePanelArt::Get("upgrade_spark");
  return ps;
}

void BuildShowcase(SceneObject& card, UI_UpgradeManager& panel) {
  SceneObject& show = Rect(card, "Showcase", {0.0f, 230.0f}, {480.0f, 480.0f})->GetSceneObject();
  // The idle glow breathes and turns slowly behind the pickaxe. Its tweens run
  // for the life of the glow (linked to it) whether it shows or not.
  SceneObject& glow = Rect(show, "IdleGlow", {0.0f, 0.0f}, {600.0f, 600.0f})->GetSceneObject();
  AddImage(glow, UpgradePanelArt::Get("upgrade_glow"), Color(1.0f, 0.82f, 0.4f, 0.6f), false);
  engine::Transform& g = glow.GetTransform();
  engine::Tweens::Scale(g, 1.08f, 1.3f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetLink(&glow);
  engine::Tweens::LocalRotate(g, {0.0f, 0.0f, -360.0f}, 14.0f, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental)
      .SetUpdate(true)
      .SetLink(&glow);
  panel.obj_idleEffect = &glow;

  SceneObject& icon = Rect(show, "Icon", {0.0f, 0.0f}, {360.0f, 360.0f})->GetSceneObject();
  auto* image = AddImage(icon, PickaxeIcons::Get("pickaxe_wood"), Color::White(), false);
  image->SetPreserveAspect(true);
  panel.icon_item = image;

  panel.eff_enhance = Sparks(show, "EnhanceEffect", {0.0f, 0.0f}, 18, {350.0f, 700.0f},
                             {60.0f, 100.0f}, {0.45f, 0.8f}, 70.0f, Color(1.0f, 0.9f, 0.45f));
  // The first upgrade bursts in cool blue, the second in gold: each new pickaxe feels bigger.
  panel.eff_upgrade_1 = Sparks(show, "UpgradeEffect1", {0.0f, 0.0f}, 36, {500.0f, 1100.0f},
                               {80.0f, 130.0f}, {0.7f, 1.1f}, 90.0f, Color(0.55f, 0.85f, 1.0f));
  panel.eff_upgrade_2 = Sparks(show, "UpgradeEffect2", {0.0f, 0.0f}, 48, {550.0f, 1250.0f},
                               {90.0f, 150.0f}, {0.8f, 1.2f}, 100.0f, Color(1.0f, 0.78f, 0.3f));
}

void BuildBars(SceneObject& card, UI_UpgradeManager& panel) {
  constexpr float kTop = -110.0f;
  constexpr float kStep = 112.0f;
  for (std::size_t i = 0; i < kParams.size(); ++i) {
    const ParamLook& look = kParams[i];
    const float y = kTop - kStep * static_cast<float>(i);
    SceneObject& row = Rect(card, "Param", {0.0f, y}, {800.0f, 90.0f})->GetSceneObject();
    auto* unit = row.AddComponent<UI_UpgradeParamUnit>();
    unit->paramType = look.type;
    unit->txt_paramName = AddLabel(row, "Caption", {-245.0f, 0.0f}, {310.0f, 80.0f}, "", 46.0f,
                                   kText, engine::TextAlignment::Left);

    SceneObject& back = Rect(row, "BarBack", {155.0f, 0.0f}, {490.0f, 54.0f})->GetSceneObject();
    AddImage(back, UpgradePanelArt::Get("upgrade_bar"), kBarBack, false);
    SceneObject& fill = Fill(back, "BarFill", 6.0f)->GetSceneObject();
    auto* bar = AddImage(fill, UpgradePanelArt::Get("upgrade_bar"), look.bar, false);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
    bar->SetFillAmount(0.0f);
    unit->image_slider = bar;
    unit->eff_upgrade = Sparks(back, "Effect", {0.0f, 0.0f}, 10, {80.0f, 240.0f}, {44.0f, 70.0f},
                               {0.35f, 0.6f}, 30.0f, engine::Lerp(look.bar, Color::White(), 0.5f));
    unit->OnValidate();
    panel.paramUnits.emplace_back(unit);
  }
}

// One price: the item's icon and the number beside it.
engine::Label* PriceTag(SceneObject& button, const char* name, Vector2 position,
                        std::string_view icon) {
  SceneObject& tag = Rect(button, name, position, {250.0f, 72.0f})->GetSceneObject();
  SceneObject& pic = Rect(tag, "Icon", {-88.0f, 0.0f}, {68.0f, 68.0f})->GetSceneObject();
  AddImage(pic, ItemIcons::Get(icon), Color::White(), false);
  return AddLabel(tag, "Count", {38.0f, 0.0f}, {170.0f, 72.0f}, "0", 54.0f, kText,
                  engine::TextAlignment::Left);
}

CustomButton* BuildEnhanceButton(SceneObject& card, UI_UpgradeManager& panel) {
  SceneObject& o = Rect(card, "EnhanceButton", {0.0f, -500.0f}, {720.0f, 200.0f})->GetSceneObject();
  auto* face = AddImage(o, UpgradePanelArt::Get("upgrade_button"), kEnhance, true);
  CustomButton* button = MakeButton(o, face);
  AddLabel(o, "Caption", {-160.0f, 6.0f}, {380.0f, 100.0f}, "ENHANCE", 64.0f, Color::White());
  // Prices stacked on the right: coins above, red ore below (hidden while free).
  panel.tmp_itemcount = PriceTag(o, "Price1", {195.0f, 38.0f}, "coin");
  panel.tmp_itemcount2 = PriceTag(o, "Price2", {195.0f, -34.0f}, "ore_red");
  panel.obj_button = &o;
  const engine::Handle<UI_UpgradeManager> target(&panel);
  button->OnClick().AddListener(button, [target] {
    if (UI_UpgradeManager* m = target.Get()) m->OnClick_Enhance();
  });
  return button;
}

CustomButton* BuildCloseButton(SceneObject& card, UI_UpgradeManager& panel) {
  // The touch target is wider than the round badge the player sees: 232
  // canvas units take a thumb (48 dp or more) on portrait phones, and still do
  // in landscape, where the canvas is fitted to the short side.
  SceneObject& o = Rect(card, "CloseButton", {395.0f, 565.0f}, {232.0f, 232.0f})->GetSceneObject();
  AddImage(o, nullptr, Color(1.0f, 1.0f, 1.0f, 0.0f), true);
  SceneObject& badge = Rect(o, "Face", {0.0f, 0.0f}, {144.0f, 144.0f})->GetSceneObject();
  auto* face = AddImage(badge, UpgradePanelArt::Get("upgrade_round"), kClose, true);
  CustomButton* button = MakeButton(o, face);
  SceneObject& cross = Rect(badge, "Cross", {0.0f, 0.0f}, {72.0f, 72.0f})->GetSceneObject();
  AddImage(cross, UpgradePanelArt::Get("upgrade_cross"), Color::White(), false);
  const engine::Handle<UI_UpgradeManager> target(&panel);
  button->OnClick().AddListener(button, [target] {
    if (UI_UpgradeManager* m = target.Get()) m->Close();
  });
  return button;
}

// A gold badge in the bottom right corner, clear of the counters and of the
// field's middle where the finger plays: a pickaxe with an up arrow.
CustomButton* BuildUpgradeButton(SceneObject& canvas, UI_UpgradeManager& panel,
                                 SceneObject*& arrowOut) {
  engine::RectTransform* rect = Rect(canvas, "UpgradeButton", {-150.0f, 190.0f}, {230.0f, 230.0f});
  rect->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  rect->SetAnchoredPosition({-150.0f, 190.0f});
  SceneObject& o = rect->GetSceneObject();
  auto* face = AddImage(o, UpgradePanelArt::Get("upgrade_round"), kBadge, true);
  CustomButton* button = MakeButton(o, face);
  SceneObject& pick = Rect(o, "Icon", {-4.0f, 12.0f}, {160.0f, 160.0f})->GetSceneObject();
  AddImage(pick, PickaxeIcons::Get("pickaxe_wood"), Color::White(), false);
  SceneObject& arrow = Rect(o, "Arrow", {72.0f, 72.0f}, {76.0f, 76.0f})->GetSceneObject();
  arrowOut = &arrow;
  AddImage(arrow, UpgradePanelArt::Get("upgrade_round"), Color(0.25f, 0.7f, 0.25f), false);
  SceneObject& up = Rect(arrow, "Up", {0.0f, 0.0f}, {50.0f, 50.0f})->GetSceneObject();
  AddImage(up, UpgradePanelArt::Get("upgrade_arrow"), Color::White(), false);
  SceneObject& tag = Rect(o, "Caption", {0.0f, -128.0f}, {250.0f, 66.0f})->GetSceneObject();
  AddImage(tag, UpgradePanelArt::Get("upgrade_bar"), Color(0.1f, 0.07f, 0.07f, 0.88f), false);
  AddLabel(tag, "Text", {0.0f, 0.0f}, {250.0f, 66.0f}, "UPGRADE", 42.0f, kTitle);
  const engine::Handle<UI_UpgradeManager> target(&panel);
  button->OnClick().AddListener(button, [target] {
    if (UI_UpgradeManager* m = target.Get()) m->Init();
  });
  return button;
}

}  // namespace

UpgradePanel BuildUpgradePanel(SceneObject& canvas,
                               std::shared_ptr<const SO_PickaxeParam> so_pickaxe,
                               const UpgradePanelOptions& options) {
  UpgradePanel out;
  // The root is what Init shows and Close hides: the backdrop and the card.
  SceneObject& root = Fill(canvas, "UpgradePanel")->GetSceneObject();
  auto* panel = root.AddComponent<UI_UpgradeManager>();
  panel->so_pickaxe = std::move(so_pickaxe);
  out.manager = panel;

  // Dims the field and takes every touch that misses the card.
  engine::RectTransform* backdrop = Fill(root, "Backdrop");
  out.backdrop = backdrop;
  backdrop->SetOffsetMax({0.0f, -options.topInset});
  AddImage(backdrop->GetSceneObject(), nullptr, Color(0.02f, 0.02f, 0.04f, 0.72f), true);

  out.card = Rect(root, "Card", {0.0f, -70.0f}, {920.0f, 1265.0f});
  SceneObject& card = out.card->GetSceneObject();
  AddImage(card, UpgradePanelArt::Get("upgrade_card"), Color::White(), true);
  panel->tmp_title = AddLabel(card, "Title", {-30.0f, 545.0f}, {700.0f, 110.0f}, "", 70.0f, kTitle);
  BuildShowcase(card, *panel);
  BuildBars(card, *panel);
  out.enhanceButton = BuildEnhanceButton(card, *panel);
  out.closeButton = BuildCloseButton(card, *panel);

  if (options.playableGate) {
    auto* gate = root.AddComponent<UI_UpgradeGate>();
    gate->ui_UpgradeManager = panel;
    gate->button_enhance = out.enhanceButton;
    out.gate = gate;
  }
  // First on the canvas, so the open panel covers it.
  if (options.upgradeButton) {
    out.upgradeButton = BuildUpgradeButton(canvas, *panel, out.upgradeArrow);
    out.upgradeButton->GetTransform().SetAsFirstSibling();
  }
  root.SetActive(false);
  return out;
}

}  // namespace game
