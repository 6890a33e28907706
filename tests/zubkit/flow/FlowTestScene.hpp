/*
 * Registers scene builders in a test world and gives tests one object for driving them.
 * Constructing FlowWorld builds no scene; Load builds one immediately and then clears `built`, so
 * what the list holds afterwards came from the code under test. The level builders share
 * BuildLevel, while "Title" gets a bare root with no handler, end screens or camera. The builders
 * capture `this`, so a FlowWorld has to stay at the address where it was constructed.
 */
#pragma once
// A build list of small level scenes for the flow tests: "Title" at build index
// 0, then Stage_00001, Stage_00002 and Stage_Test. Each level holds a camera,
// the transition handler with its (inactive) blackout canvas, both end screens
// and the debug observer, the way a level scene lays them out.
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameEndObserver.hpp"
#include "zubkit/flow/GameOverScreen.hpp"
#include "zubkit/flow/NextSceneLoadHandler.hpp"

namespace flow_test {

using engine::SceneObject;
using engine::World;

inline SceneObject* UiObject(World& w, const char* name, SceneObject* parent) {
  SceneObject* o = w.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
  o->AddComponent<engine::RectTransform>();
  return o;
}

inline void BuildLevel(World& w) {
  w.CreateObject("Main Camera")->AddComponent<engine::Camera>();

  SceneObject* cover = UiObject(w, "BlackoutCanvas", nullptr);
  auto* canvas = cover->AddComponent<engine::Canvas>();
  canvas->SetSortOrder(100);
  auto* image = UiObject(w, "Blackout", cover)->AddComponent<engine::Image>();
  cover->SetActive(false);

  auto* handler =
      w.CreateObject("NextSceneLoadHandler")->AddComponent<Zubkit::NextSceneLoadHandler>();
  handler->blackoutImage = image;
  handler->canvas = canvas;

  SceneObject* ui = UiObject(w, "Canvas", nullptr);
  ui->AddComponent<engine::Canvas>();
  SceneObject* clearRoot = UiObject(w, "ClearScreen", ui);
  // The screen component sits on the canvas object and not on the root it shows and hides, so
  // switching `clearRoot` off leaves the component itself on an active object. The over screen
  // below is laid out the same way.
  auto* clear = ui->AddComponent<Zubkit::GameClearScreen>();
  clear->screen = clearRoot;
  clear->score = UiObject(w, "Score", clearRoot)->AddComponent<engine::Label>();
  clear->newRecord = UiObject(w, "NewRecord", clearRoot)->AddComponent<engine::Label>();
  clearRoot->SetActive(false);
  SceneObject* overRoot = UiObject(w, "OverScreen", ui);
  ui->AddComponent<Zubkit::GameOverScreen>()->view = overRoot;
  overRoot->SetActive(false);

  w.CreateObject("GameEndObserver")->AddComponent<Zubkit::GameEndObserver>();
}

class FlowWorld {
 public:
  FlowWorld() {
    auto& scenes = t.world.GetScenes();
    scenes.AddScene("Title", [this](World& w) {
      built.push_back("Title");
      w.CreateObject("TitleRoot");
    });
    for (const char* name : {"Stage_00001", "Stage_00002", "Stage_Test"}) {
      // `name` is a pointer to a string literal, so the copy in the lambda stays valid when the
      // scene is built long after this loop.
      scenes.AddScene(name, [this, name](World& w) {
        built.push_back(name);
        BuildLevel(w);
      });
    }
  }

  void Load(const std::string& name) {
    t.world.GetScenes().LoadSceneNow(name);
    built.clear();
  }
  // Needs a level scene, since "Title" creates no handler. Each level load creates a new handler,
  // so fetch it again after a load and don't keep the reference.
  Zubkit::NextSceneLoadHandler& Handler() { return *Zubkit::NextSceneLoadHandler::Inst(); }
  float TimeScale() { return t.world.GetTime().timeScale; }
  const std::string& Active() { return t.world.GetScenes().ActiveSceneName(); }

  testing_support::TestWorld t;
  std::vector<std::string> built;  // scenes built since Load
};

}  // namespace flow_test
