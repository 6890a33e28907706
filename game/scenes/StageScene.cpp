#include "game/scenes/StageScene.hpp"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/MineTemplates.hpp"
#include "game/levels/LevelGoal.hpp"
#include "game/levels/SO_LevelGoal.hpp"
#include "game/scenes/Mine00001Scene.hpp"
#include "game/ui/CustomButton.hpp"
#include "game/ui/SO_Item.hpp"
#include "game/ui/UiBuild.hpp"
#include "zubkit/flow/FingerOverlay.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameEndObserver.hpp"
#include "zubkit/flow/GameOverScreen.hpp"
#include "zubkit/flow/NextSceneLoadHandler.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::World;

const Color kInk{1.0f, 0.97f, 0.9f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
const Color kCard{0.16f, 0.12f, 0.11f, 0.96f};
const Color kGreen{0.36f, 0.8f, 0.3f, 1.0f};
const Color kRed{0.86f, 0.3f, 0.24f, 1.0f};

// --- Small builders --------------------------------------------------------------------

using ui_build::AddLabel;
using ui_build::Rect;

engine::RectTransform* FillParent(SceneObject& parent, const char* name) {
  return ui_build::Fill(parent, name);
}

engine::Image* AddImage(SceneObject& o, Color color, bool touchable,
                        engine::SpriteRef sprite = MineTemplates::PanelSprite()) {
  return ui_build::AddImage(o, std::move(sprite), color, touchable);
}

SceneObject* BuildCanvas(World& world, const char* name, int sortOrder) {
  SceneObject* o = world.CreateObject(name);
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
  auto* scaler = o->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetMatchWidthOrHeight(0.0f);
  return o;
}

// A wide pill with a caption; the press runs `action` on the transition handler.
template <class Action>
void BuildFlowButton(SceneObject& card, const char* name, Vector2 position, const char* caption,
                     Color color, Action action) {
  SceneObject& o = Rect(card, name, position, {340.0f, 140.0f})->GetSceneObject();
  engine::Image* face = AddImage(o, color, true);
  auto* button = o.AddComponent<CustomButton>();
  button->SetTargetGraphic(face);
  AddLabel(o, "Caption", {0.0f, 0.0f}, {340.0f, 140.0f}, caption, 58.0f, kInk);
  button->OnClick().AddListener(button, [action] {
    if (Zubkit::NextSceneLoadHandler* handler = Zubkit::NextSceneLoadHandler::Inst()) {
      action(*handler);
    }
  });
}

std::string LevelTitle(int level) {
  return level > 0 ? "STAGE " + std::to_string(level) : std::string("TEST STAGE");
}

// --- The goal on screen ------------------------------------------------------------------

// Under the counter bar, out of the field's middle: the stage, the coins
// collected of the goal, and the clock with a bar that empties with it.
void BuildGoalPanel(SceneObject& canvas, LevelGoal& goal, int level, const SO_Item& items) {
  engine::RectTransform* rect = Rect(canvas, "GoalPanel", {0.0f, -220.0f}, {1000.0f, 210.0f});
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  SceneObject& panel = rect->GetSceneObject();
  AddImage(panel, Color(0.06f, 0.05f, 0.05f, 0.7f), false);

  AddLabel(panel, "Title", {0.0f, 62.0f}, {960.0f, 70.0f},
           LevelTitle(level) + "  -  COLLECT " + std::to_string(goal.coinGoal) + " COINS", 50.0f,
           kGold);

  SceneObject& coin = Rect(panel, "CoinIcon", {-400.0f, -30.0f}, {86.0f, 86.0f})->GetSceneObject();
  auto* icon = AddImage(coin, Color::White(), false, nullptr);
  if (const ItemData* row = items.GetItemData(1)) icon->SetSprite(row->icon);
  goal.txt_coins = AddLabel(panel, "Coins", {-190.0f, -30.0f}, {300.0f, 90.0f}, "", 64.0f, kInk,
                            engine::TextAlignment::Left);

  SceneObject& barBack =
      Rect(panel, "TimeBack", {230.0f, -30.0f}, {300.0f, 40.0f})->GetSceneObject();
  AddImage(barBack, Color(0.0f, 0.0f, 0.0f, 0.6f), false);
  SceneObject& bar = FillParent(barBack, "TimeBar")->GetSceneObject();
  engine::Image* fill = AddImage(bar, kGreen, false);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  goal.img_timeBar = fill;
  goal.txt_time = AddLabel(panel, "Time", {435.0f, -30.0f}, {130.0f, 90.0f}, "", 56.0f, kInk);
}

// --- End screens -----------------------------------------------------------------------

// A dim backdrop that takes every touch meant for the screen's buttons, and a card.
SceneObject& BuildEndCard(SceneObject& root, Color titleColor, const std::string& title) {
  AddImage(FillParent(root, "Backdrop")->GetSceneObject(), Color(0.0f, 0.0f, 0.0f, 0.55f), true,
           nullptr);
  SceneObject& card = Rect(root, "Card", {0.0f, 40.0f}, {860.0f, 760.0f})->GetSceneObject();
  AddImage(card, kCard, true);
  AddLabel(card, "Title", {0.0f, 250.0f}, {820.0f, 130.0f}, title, 92.0f, titleColor);
  return card;
}

void BuildClearScreen(SceneObject& canvas, int level) {
  SceneObject& root = FillParent(canvas, "ClearScreen")->GetSceneObject();
  auto* screen = canvas.AddComponent<Zubkit::GameClearScreen>();
  screen->screen = &root;
  screen->currentLevel = level;
  screen->isTestScene = level == 0;
  SceneObject& card = BuildEndCard(root, kGold, LevelTitle(level) + " CLEAR!");
  screen->newRecord =
      AddLabel(card, "NewRecord", {0.0f, 120.0f}, {820.0f, 90.0f}, "NEW RECORD!", 70.0f, kRed);
  screen->score = AddLabel(card, "Score", {0.0f, 10.0f}, {820.0f, 110.0f}, "", 84.0f, kInk);
  screen->newRecord->GetSceneObject().SetActive(false);
  BuildFlowButton(card, "RetryButton", {-200.0f, -230.0f}, "RETRY", Color(0.4f, 0.36f, 0.34f),
                  [](Zubkit::NextSceneLoadHandler& h) { h.BeginRetry(false); });
  BuildFlowButton(card, "NextButton", {200.0f, -230.0f}, "NEXT", kGreen,
                  [](Zubkit::NextSceneLoadHandler& h) { h.BeginNextLevel(); });
  root.SetActive(false);
}

void BuildOverScreen(SceneObject& canvas) {
  SceneObject& root = FillParent(canvas, "GameOverScreen")->GetSceneObject();
  canvas.AddComponent<Zubkit::GameOverScreen>()->view = &root;
  SceneObject& card = BuildEndCard(root, kRed, "TIME UP");
  AddLabel(card, "Hint", {0.0f, 40.0f}, {820.0f, 120.0f}, "The coins ran short.", 60.0f, kInk);
  BuildFlowButton(card, "RetryButton", {0.0f, -230.0f}, "RETRY", kGreen,
                  [](Zubkit::NextSceneLoadHandler& h) { h.BeginRetry(false); });
  root.SetActive(false);
}

// --- Transition --------------------------------------------------------------------------

// The cover sits on its own canvas above everything, inactive until a
// transition lifts it out of the scene. It takes touches while it shows, so
// nothing is pressed through a fade.
void BuildTransition(World& world) {
  SceneObject* cover = BuildCanvas(world, "BlackoutCanvas", 100);
  SceneObject& blackout = FillParent(*cover, "Blackout")->GetSceneObject();
  engine::Image* image = AddImage(blackout, Color(0.0f, 0.0f, 0.0f, 0.0f), true, nullptr);
  cover->SetActive(false);

  auto* handler =
      world.CreateObject("NextSceneLoadHandler")->AddComponent<Zubkit::NextSceneLoadHandler>();
  handler->blackoutImage = image;
  handler->canvas = cover->GetComponent<engine::Canvas>();
}

}  // namespace

void StageScene::AddTo(engine::SceneManager& scenes, const SceneOptions& options) {
  for (int level = 1; level <= kLevelCount; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "%.*s_%05d", static_cast<int>(kPrefix.size()), kPrefix.data(),
                  level);
    scenes.AddScene(name, [level, options](World& world) { Build(world, level, options); });
  }
  scenes.AddScene(std::string(kTestScene), [options](World& world) { Build(world, 0, options); });
}

void StageScene::Build(World& world, int level, const SceneOptions& options) {
  // The field, its managers and the counters are the first mine's. A level is
  // a short game of its own: it neither restores nor writes the player's save.
  SceneOptions levelOptions = options;
  levelOptions.saveDirectory.clear();
  Mine00001Scene::Build(world, levelOptions);

  const auto goals = engine::Assets::LoadDataOrExit<SO_LevelGoal>("SO_LevelGoal");
  auto* goal = world.CreateObject("LevelGoal")->AddComponent<LevelGoal>();
  if (const LevelGoalData* row = goals.GetLevelGoal(level)) {
    goal->coinGoal = row->coinGoal;
    goal->timeLimit = row->timeLimit;
  } else {
    engine::Log::Error("SO_LevelGoal has no row for level ", level, "; the level keeps defaults");
  }
  const auto items = engine::Assets::LoadDataOrExit<SO_Item>("SO_Item");

  // The goal just above the counters, under the upgrade panel (5) and the
  // icons flying to the counters (10); the end screens above all of those,
  // and the cover above everything.
  SceneObject* goalCanvas = BuildCanvas(world, "GoalCanvas", 1);
  BuildGoalPanel(*goalCanvas, *goal, level, items);
  SceneObject* canvas = BuildCanvas(world, "LevelCanvas", 20);
  BuildClearScreen(*canvas, level);
  BuildOverScreen(*canvas);
  BuildTransition(world);
  world.CreateObject("GameEndObserver")->AddComponent<Zubkit::GameEndObserver>();
  // The recording finger, faded by the end screens; a player's build hides it
  // (gameMode Build), a capture run shows it over the levels.
  Zubkit::FingerOverlay::Build(world);
}

}  // namespace game
