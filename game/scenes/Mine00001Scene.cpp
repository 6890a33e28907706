#include "game/scenes/Mine00001Scene.hpp"

#include <array>
#include <memory>

#include "engine/assets/Assets.hpp"
#include "engine/backend/TextureLibrary.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/content/MineMaterials.hpp"
#include "game/content/MineMeshes.hpp"
#include "game/content/MineTemplates.hpp"
#include "game/content/MineTextures.hpp"
#include "game/core/GameSetting.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/PlayerPause.hpp"
#include "game/core/SO_Progression.hpp"
#include "game/core/TuningReload.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "game/field/BlockManager.hpp"
#include "game/field/FieldRayManager.hpp"
#include "game/field/LaserContent.hpp"
#include "game/field/PoolManager.hpp"
#include "game/save/PlayerSave.hpp"
#include "game/scenes/MineSceneStart.hpp"
#include "game/scenes/MineScreenLayout.hpp"
#include "game/services/ServicesContent.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/ItemIcons.hpp"
#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/SO_Item.hpp"
#include "game/ui/SO_PickaxeParam.hpp"
#include "game/ui/UI_CounterBar.hpp"
#include "game/ui/UI_FirstRunHint.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_PanelBackKey.hpp"
#include "game/ui/UI_PoolManager.hpp"
#include "game/ui/UI_PriceMark.hpp"
#include "game/ui/UI_SettingsPanel.hpp"
#include "game/ui/UI_UpgradeBadge.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"
#include "game/ui/UpgradePanelArt.hpp"
#include "game/ui/UpgradePanelContent.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Loaded once per scene build: the tables are small and a fresh load keeps a
// run's data exactly what the files say.
template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
  return std::make_shared<const T>(engine::Assets::LoadDataOrExit<T>(name));
}

// --- Camera and light ---------------------------------------------------------------

// A portrait phone sees the field from the near edge at a slant: the camera sits
// behind and above the front rim looking down at about 55 degrees, so the whole
// tile fills the screen below the counter bar and blocks show their tops and
// their front faces, where the cracks and crystals are.
engine::Camera* BuildCamera(World& world) {
  SceneObject* eye = world.CreateObject("Main Camera");
  eye->GetTransform().SetPosition({0.0f, 6.5f, -4.35f});
  eye->GetTransform().LookAt(Vector3(0.0f, 0.0f, 0.3f));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(46.0f);
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(60.0f);
  camera->SetBackgroundColor(Color(0.09f, 0.07f, 0.07f));
  // Only the field takes the pointer: blocks lie over it, and the field ray
  // wants the floor point under the finger, not the top of a block.
  auto* raycaster = eye->AddComponent<engine::PhysicsRaycaster>();
  raycaster->SetEventMask(1u << Mine00001Scene::kRayFieldLayer);
  return camera;
}

void BuildLight(World& world) {
  // Late-afternoon sun from the upper left and front, warm, with a cool fill so
  // the shaded sides of blocks stay readable.
  SceneObject* sun = world.CreateObject("Directional Light");
  sun->GetTransform().SetLocalEulerAngles({52.0f, 35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->SetColor(Color(1.0f, 0.94f, 0.84f));
  light->SetIntensity(1.05f);
  light->SetAmbientColor(Color(0.42f, 0.42f, 0.5f));
}

// --- Field --------------------------------------------------------------------------

struct FieldParts {
  SceneObject* tile = nullptr;
  SceneObject* blockContainer = nullptr;
};

FieldParts BuildField(World& world) {
  FieldParts parts;
  SceneObject* field = world.CreateObject("Field");

  // The tile's local scale is the spawn extent BlockManager reads, so the
  // floor is a unit plane scaled to the field's size.
  SceneObject* tile = world.CreateObject("RayField", &field->GetTransform());
  tile->GetTransform().SetLocalScale(
      {Mine00001Scene::kFieldWidth, 1.0f, Mine00001Scene::kFieldDepth});
  tile->SetLayer(Mine00001Scene::kRayFieldLayer);
  tile->AddComponent<engine::MeshRenderer>(
      engine::Mesh::Plane(1),
      MineMaterials::Floor(Mine00001Scene::kFieldWidth / 2.0f, Mine00001Scene::kFieldDepth / 2.0f));
  // A thin slab just below the surface: the ray hits the floor's top at y = 0.
  auto* box = tile->AddComponent<engine::BoxCollider>();
  box->SetCenter({0.0f, -0.05f, 0.0f});
  box->SetSize({1.0f, 0.1f, 1.0f});
  parts.tile = tile;

  SceneObject* rim = world.CreateObject("Rim", &field->GetTransform());
  rim->AddComponent<engine::MeshRenderer>(
      MineMeshes::FieldRim(Mine00001Scene::kFieldWidth, Mine00001Scene::kFieldDepth),
      MineMaterials::Rim());

  SceneObject* pebbles = world.CreateObject("Pebbles", &field->GetTransform());
  pebbles->AddComponent<engine::MeshRenderer>(
      MineMeshes::FieldPebbles(Mine00001Scene::kFieldWidth, Mine00001Scene::kFieldDepth),
      MineMaterials::Model());
  // A few crystal veins in the walls, lit from within: colour at the edges of
  // the screen that keeps the eye on the field.
  SceneObject* veins = world.CreateObject("WallCrystals", &field->GetTransform());
  veins->AddComponent<engine::MeshRenderer>(
      MineMeshes::WallCrystals(Mine00001Scene::kFieldWidth, Mine00001Scene::kFieldDepth),
      MineMaterials::Glowing(Color(0.18f, 0.12f, 0.25f)));

  parts.blockContainer = world.CreateObject("BlockContainer", &field->GetTransform());
  return parts;
}

// The square under the finger. Its root sits a little above the floor point
// the ray hands in (offset), so the strike sphere, centred there, reaches the
// bodies of the blocks rather than their feet; the visible square is drawn just
// above the floor below it.
void BuildAttackArea(World& world, bool playerGame) {
  constexpr float kLift = 0.3f;
  SceneObject* root = world.CreateObject("AttackArea");
  SceneObject* square = world.CreateObject("Area", &root->GetTransform());
  square->GetTransform().SetLocalPosition({0.0f, 0.02f - kLift, 0.0f});
  auto* mesh = square->AddComponent<engine::MeshRenderer>(
      MineMeshes::AreaSquare(), MineMaterials::Area(Color(0.45f, 0.95f, 1.0f, 0.55f)));
  auto* area = root->AddComponent<AttackAreaCont>();
  area->obj_main = square;
  area->colmesh = mesh;
  area->offset = {0.0f, kLift, 0.0f};
  // A tap mines: the player's first touch strikes without waiting a rhythm.
  area->strikeOnTouch = playerGame;
}

void BuildFieldManagers(World& world, const FieldParts& field, const SO_Progression& balance,
                        bool playerGame) {
  // Loaded after the templates it names are registered.
  MineTemplates::RegisterBlocks();
  SceneObject* o = world.CreateObject("FieldManagers");
  // Buttons and panels over the field keep their touches to themselves.
  o->AddComponent<FieldRayManager>()->uiTakesPointer = playerGame;
  auto* blocks = o->AddComponent<BlockManager>();
  blocks->so_blockData = Load<SO_BlockData>("SO_BlockData");
  blocks->blockContainer = field.blockContainer;
  blocks->fieldTile = field.tile;
  // Spawn in the inner 85 % of the tile so no block hangs over the rim.
  blocks->targetAreaRate = 0.85f;
  if (playerGame) blocks->minSpacing = balance.fieldMinSpacing;

  SceneObject* effects = world.CreateObject("Effects");
  auto* pools = o->AddComponent<PoolManager>();
  pools->pf_pickaxe = MineTemplates::PickaxeSwing();
  pools->container_item = effects;
  pools->container_laser = effects;
  // Blue and red beams from above; they fire only in records that enable lasers.
  BuildLaserContent(*pools, *o);
  auto* start = o->AddComponent<MineSceneStart>();
  if (playerGame) {
    start->maxLivingBlocks = balance.fieldMaxBlocks;
    start->chestIntervalMin = balance.chestIntervalMin;
    start->chestIntervalMax = balance.chestIntervalMax;
  }
}

// --- UI -------------------------------------------------------------------------------

// UI sprites name their textures; the renderer finds the pixels in the world's
// texture library. The icons are the catalogue's (drawn by ItemIcons), the
// panel is the counters' backing. All of it is drawn on the renderer's first
// lookup, so a headless run draws none of it.
void RegisterUiTextures(World& world, const SO_Item& items) {
  engine::TextureLibrary& library = world.Service<engine::TextureLibrary>();
  using Getter = std::shared_ptr<const engine::Texture> (*)(std::string_view);
  // The library hands textures to the renderer, which only reads them.
  const auto add = [&](std::string name, Getter get) {
    library.AddOnDemand(
        name, [get, name] { return std::const_pointer_cast<engine::Texture>(get(name)); });
  };
  for (const ItemData& row : items.itemData) {
    if (row.icon) add(row.icon->texture, &ItemIcons::GetTexture);
  }
  library.AddOnDemand(MineTemplates::PanelSprite()->texture, [] {
    static const std::shared_ptr<engine::Texture> panel = MineTextures::RoundedPanel(64, 64, 26.0f);
    return panel;
  });
  for (std::string_view name : PickaxeIcons::TextureNames()) {
    add(std::string(name), &PickaxeIcons::GetTexture);
  }
  for (std::string_view name : UpgradePanelArt::Names()) {
    add(std::string(name), &UpgradePanelArt::GetTexture);
  }
}

engine::RectTransform* AddRect(World& world, const char* name, SceneObject& parent,
                               Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 anchoredPosition, Vector2 size) {
  SceneObject* o = world.CreateObject(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchoredPosition);
  return rect;
}

SceneObject* BuildCanvas(World& world, const char* name, int sortOrder) {
  SceneObject* o = world.CreateObject(name);
  o->AddComponent<engine::RectTransform>();
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->SetSortOrder(sortOrder);
  auto* scaler = o->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  // Portrait phones differ mostly in height: fit the width so the four
  // counters always share the top edge.
  scaler->SetMatchWidthOrHeight(0.0f);
  return o;
}

struct CounterBar {
  std::array<SceneObject*, 4> icons{};
  std::array<UI_ItemCount*, 4> counters{};
  engine::RectTransform* strip = nullptr;
};

// The top bar: one counter per item, icon then number, on a dark strip that
// keeps the numbers readable over the cave.
CounterBar BuildCounters(World& world, SceneObject& canvas, const SO_Item& items,
                         const engine::SpriteRef& panel, bool compactCounts) {
  CounterBar bar;
  engine::RectTransform* strip = AddRect(world, "TopBar", canvas, {0.0f, 1.0f}, {1.0f, 1.0f},
                                         {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 200.0f});
  auto* stripImage = strip->GetSceneObject().AddComponent<engine::Image>();
  stripImage->SetColor(Color(0.06f, 0.05f, 0.05f, 0.78f));
  stripImage->SetRaycastTarget(false);
  bar.strip = strip;
  auto* row = strip->GetSceneObject().AddComponent<UI_CounterBar>();

  constexpr float kSlot = 262.0f;
  for (int i = 0; i < 4; ++i) {
    const int itemIndex = i + 1;
    const float x = (static_cast<float>(i) - 1.5f) * kSlot;
    engine::RectTransform* slot =
        AddRect(world, "ItemCount", strip->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                {0.5f, 0.5f}, {x, -6.0f}, {kSlot - 18.0f, 116.0f});
    auto* pill = slot->GetSceneObject().AddComponent<engine::Image>();
    pill->SetSprite(panel);
    pill->SetColor(Color(0.22f, 0.18f, 0.16f, 0.9f));
    pill->SetRaycastTarget(false);

    engine::RectTransform* iconRect =
        AddRect(world, "Icon", slot->GetSceneObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                {58.0f, 0.0f}, {96.0f, 96.0f});
    auto* icon = iconRect->GetSceneObject().AddComponent<engine::Image>();
    if (const ItemData* row = items.GetItemData(itemIndex)) icon->SetSprite(row->icon);
    icon->SetRaycastTarget(false);

    engine::RectTransform* labelRect =
        AddRect(world, "Count", slot->GetSceneObject(), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f},
                {112.0f, 0.0f}, {-124.0f, 90.0f});
    auto* label = labelRect->GetSceneObject().AddComponent<engine::Label>();
    label->SetText("0");
    label->SetFontSize(60.0f);
    label->SetAlignment(engine::TextAlignment::Left);
    label->SetColor(Color(1.0f, 0.97f, 0.9f));
    label->SetRaycastTarget(false);

    auto* counter = slot->GetSceneObject().AddComponent<UI_ItemCount>();
    counter->itemIndex = itemIndex;
    counter->icon = icon;
    counter->tmp_count = label;
    counter->compactCount = compactCounts;
    bar.icons[static_cast<std::size_t>(i)] = &iconRect->GetSceneObject();
    bar.counters[static_cast<std::size_t>(i)] = counter;
    row->slots.push_back({slot, label});
  }
  return bar;
}

SceneObject* BuildFlyingIcons(World& world, const CounterBar& bar,
                              const std::shared_ptr<const SO_Item>& items) {
  // Its own canvas above the counters, so icons land on top of the bar.
  SceneObject* layer = BuildCanvas(world, "ItemIconLayer", 10);
  layer->AddComponent<engine::CanvasGroup>();
  auto* pool = layer->AddComponent<UI_PoolManager>();
  engine::RectTransform* top = AddRect(world, "ForceTop", *layer, {0.0f, 0.0f}, {1.0f, 1.0f},
                                       {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  pool->so_Item = items;
  pool->pf_moveItemIcon = MineTemplates::MoveItemIcon();
  pool->moveTarget_coin = bar.icons[0];
  pool->moveTarget_red = bar.icons[1];
  pool->moveTarget_blue = bar.icons[2];
  pool->moveTarget_green = bar.icons[3];
  // No gem counter in this mine; the gem target points at the coin so a stray
  // lookup still lands somewhere visible.
  pool->moveTarget_gem = bar.icons[0];
  pool->parent_forceTop = &top->GetSceneObject();
  pool->parent = &top->GetSceneObject();
  return layer;
}

// The playable rules around the panel: the gate reads the player's totals
// from the counters, the badge's arrow and the price colours follow them, and
// Escape or Back closes the panel from anywhere.
void WirePlayablePanel(const UpgradePanel& panel, const CounterBar& bar, SceneObject& canvas) {
  canvas.AddComponent<UI_PanelBackKey>()->ui_UpgradeManager = panel.manager;
  if (panel.gate == nullptr) return;
  // The panel reads its price from the table as it opens; until it first
  // does, the badge must judge the price the panel will ask, not the fields'
  // defaults.
  UI_UpgradeManager::PriceFor(panel.manager->upgradeCount, panel.manager->enhanceCost1,
                              panel.manager->enhanceCost2);
  panel.gate->itemCount_coin = bar.counters[0];
  panel.gate->itemCount_red = bar.counters[1];
  panel.manager->GetSceneObject().AddComponent<UI_PriceMark>()->gate = panel.gate;
  if (panel.upgradeButton != nullptr) {
    auto* badge = panel.upgradeButton->GetSceneObject().AddComponent<UI_UpgradeBadge>();
    badge->gate = panel.gate;
    badge->obj_arrow = panel.upgradeArrow;
  }
}

// --- Managers -------------------------------------------------------------------------

void BuildSound(World& world) {
  SceneObject* o = world.CreateObject("SoundManager");
  auto* sound = o->AddComponent<SoundManager>();
  sound->mSO_SoundData = Load<SO_SoundData>("SO_SoundData");
  // Music a little under the effects: the pickaxe is the star.
  sound->Volume_BGM = 55;
  sound->Volume_Sound = 90;
  sound->SetupMixer(world);
  // The calm loop plays from the first frame.
  sound->PlayBGM(0);
}

// --- The player's game ------------------------------------------------------------

UI_UpgradeProgress* BuildProgress(World& world, const UpgradePanel& panel,
                                  const std::shared_ptr<const SO_Progression>& balance) {
  auto* progress = world.CreateObject("UpgradeProgress")->AddComponent<UI_UpgradeProgress>();
  progress->so_progression = balance;
  progress->ui_UpgradeManager = panel.manager;
  progress->button_enhance = panel.enhanceButton;
  progress->BuildGemTags();
  if (panel.gate != nullptr) panel.gate->progress = progress;
  return progress;
}

struct PlayerExtras {
  UI_FirstRunHint* hint = nullptr;
};

// The first-run hint over the lower field, and the settings button and card
// on a canvas of their own above the upgrade panel.
PlayerExtras BuildPlayerExtras(World& world, SceneObject& canvas) {
  PlayerExtras out;
  engine::RectTransform* hintRect =
      AddRect(world, "FirstRunHint", canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f},
              {0.0f, 430.0f}, {900.0f, 120.0f});
  SceneObject& hintObject = hintRect->GetSceneObject();
  auto* back = hintObject.AddComponent<engine::Image>();
  back->SetSprite(MineTemplates::PanelSprite());
  back->SetColor(Color(0.06f, 0.05f, 0.05f, 0.8f));
  back->SetRaycastTarget(false);
  engine::RectTransform* textRect = AddRect(world, "Text", hintObject, {0.0f, 0.0f}, {1.0f, 1.0f},
                                            {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* text = textRect->GetSceneObject().AddComponent<engine::Label>();
  text->SetText("Hold a finger on the rocks");
  text->SetFontSize(58.0f);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetColor(Color(1.0f, 0.95f, 0.82f));
  text->SetRaycastTarget(false);
  out.hint = hintObject.AddComponent<UI_FirstRunHint>();
  out.hint->group = hintObject.AddComponent<engine::CanvasGroup>();

  BuildSettings(*BuildCanvas(world, "SettingsCanvas", 6));
  return out;
}

void BuildPlayerSave(World& world, const SceneOptions& options, const SO_Progression& balance,
                     UI_UpgradeProgress* progress, const PlayerExtras& extras) {
  SceneObject* o = world.CreateObject("PlayerGame");
  o->AddComponent<PlayerPause>();
  auto* save = o->AddComponent<PlayerSave>();
  if (!options.saveDirectory.empty()) {
    save->file = std::make_shared<SaveFile>(options.saveDirectory);
  }
  save->readSave = !options.freshStart;
  save->saveInterval = balance.saveInterval;
  save->progress = progress;
  save->hint = extras.hint;
}

}  // namespace

void Mine00001Scene::Build(World& world, const SceneOptions& options) {
  engine::Layers::SetName(kRayFieldLayer, "RayField");

  // The event system first: the field ray binds its pointer data to the event
  // system that is current when it is created.
  world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Camera* camera = BuildCamera(world);
  BuildLight(world);

  // The watcher on its own object: it is kept across scene loads, with
  // everything on its object.
  auto* watcher = world.CreateObject("GameWatcher")->AddComponent<GameWatcher>();
  watcher->so_debugGameParam = Load<SO_DebugGameParam>("SO_DebugGameParam");
  watcher->DebugParamIndex = options.paramIndex;

  SceneObject* managers = world.CreateObject("GameManagers");
  managers->AddComponent<GameSetting>();
  managers->AddComponent<UpdateManager>();
  BuildSound(world);

  // The player's rules stay out of the capture build, where everything
  // behaves as the capture sequences expect.
  const bool playerGame = !options.capturePanel;
  const auto balance = Load<SO_Progression>("SO_Progression");
  const FieldParts field = BuildField(world);
  BuildAttackArea(world, playerGame);
  BuildFieldManagers(world, field, *balance, playerGame);

  const auto items = Load<SO_Item>("SO_Item");
  RegisterUiTextures(world, *items);
  SceneObject* canvas = BuildCanvas(world, "Canvas", 0);
  const CounterBar bar =
      BuildCounters(world, *canvas, *items, MineTemplates::PanelSprite(), playerGame);
  SceneObject* iconLayer = BuildFlyingIcons(world, bar, items);

  // The upgrade panel sits above the top bar and below the flying icons. The
  // playable gate pays only what the counters hold and pauses mining while open;
  // the progression prices the presses and puts every enhance into play.
  SceneObject* upgradeCanvas = BuildCanvas(world, "UpgradeCanvas", 5);
  UpgradePanelOptions panelOptions;
  panelOptions.upgradeButton = playerGame;
  panelOptions.playableGate = playerGame;
  const UpgradePanel panel =
      BuildUpgradePanel(*upgradeCanvas, Load<SO_PickaxeParam>("SO_PickaxeParam"), panelOptions);
  UI_UpgradeProgress* progress = playerGame ? BuildProgress(world, panel, balance) : nullptr;
  if (options.openUpgrade) panel.manager->Init();
  PlayerExtras extras;
  if (playerGame) {
    WirePlayablePanel(panel, bar, *upgradeCanvas);
    extras = BuildPlayerExtras(world, *canvas);
  }

  // The player's screen fits any window. The capture build keeps the panel
  // where its recorded scripts tap it.
  if (playerGame) {
    MineScreenLayout* layout = world.CreateObject("ScreenLayout")->AddComponent<MineScreenLayout>();
    for (SceneObject* c : {canvas, upgradeCanvas, iconLayer}) {
      layout->scalers.emplace_back(c->GetComponent<engine::CanvasScaler>());
    }
    layout->topBar = bar.strip;
    layout->camera = camera;
    layout->fieldSize = {kFieldWidth, kFieldDepth};
    layout->panelBackdrop = panel.backdrop;
    layout->panelCard = panel.card;
    if (panel.closeButton != nullptr) {
      layout->panelClose =
          panel.closeButton->GetSceneObject().GetComponent<engine::RectTransform>();
    }
    if (panel.upgradeButton != nullptr) {
      layout->upgradeButton =
          panel.upgradeButton->GetSceneObject().GetComponent<engine::RectTransform>();
    }
  }

  if (options.autoplay) {
    auto* finger = world.CreateObject("AutoplayFinger")->AddComponent<AutoplayFinger>();
    // The built-in finger shops as a player does, through the same buttons.
    finger->progress = progress;
    finger->button_open = panel.upgradeButton;
    finger->button_enhance = panel.enhanceButton;
    finger->button_close = panel.closeButton;
  }
  if (options.liveReload) world.CreateObject("TuningReload")->AddComponent<TuningReload>();
  ServicesContent::Build(world);
  // Last, so it goes first when the scene comes down and still sees everything.
  if (playerGame) BuildPlayerSave(world, options, *balance, progress, extras);
}

}  // namespace game
