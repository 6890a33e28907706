#pragma once
// A headless UI scene for the button tests: a root canvas on a 1080 x 1920
// screen, an event system, buttons built the way a scene builds them (fields
// set before any hook runs), pointer helpers, and a handler that logs what its
// button tells it.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/AsyncScheduler.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubButton_ExtraFunction.hpp"

namespace zub_test {

using Ev = Zubkit::ButtonAnimationEvent;
using Keep = Zubkit::ZubButton::EnClickKeep;

// Logs "<name>enter:<ev>", "<name>send:<ev>" and "<name>onoff:<ev>".
class RecordingHandler : public engine::Component, public Zubkit::IZubButtonEventHandler {
 public:
  RecordingHandler(std::vector<std::string>& log, std::string prefix = {})
      : log_(log), prefix_(std::move(prefix)) {}
  void SetProvider(Zubkit::ZubButton* value) override {
    provider.Reset(value);
    ++providerSets;
  }
  void OnStartEnterAnim(Ev ev) override { Log("enter:", ev); }
  void OnEventSend(Ev ev) override { Log("send:", ev); }
  void OnEventSend_ON_OFF(Ev ev) override { Log("onoff:", ev); }

  engine::Handle<Zubkit::ZubButton> provider;
  int providerSets = 0;

 private:
  void Log(const char* what, Ev ev) { log_.push_back(prefix_ + what + Zubkit::ToString(ev)); }
  std::vector<std::string>& log_;
  std::string prefix_;
};

// An extra function that only logs its clicks.
class RecordingExtra : public Zubkit::ZubButton_ExtraFunction {
 public:
  explicit RecordingExtra(std::vector<std::string>& log) : log_(log) {}
  void OnClick() override { log_.push_back("extra"); }

 private:
  std::vector<std::string>& log_;
};

class ButtonScene {
 public:
  using Configure = std::function<void(engine::SceneObject&, Zubkit::ZubButton&)>;

  ButtonScene() {
    t.world.SetScreenSize({1080, 1920});
    engine::SceneObject* root = t.world.CreateObject("canvas");
    root->AddComponent<engine::CanvasScaler>();
    canvas = root->AddComponent<engine::Canvas>();
    events = t.world.CreateObject("events")->AddComponent<engine::EventSystem>();
  }

  // A button with an image at `center` (canvas units from the screen centre).
  // `configure` adds handlers and sets fields before Awake, as a scene build does.
  Zubkit::ZubButton* AddButton(const std::string& name, engine::Vector2 center,
                               engine::Vector2 size, const Configure& configure = {},
                               engine::Transform* parent = nullptr) {
    Zubkit::ZubButton* button = nullptr;
    engine::Template tmpl{name, [&](engine::SceneObject& o) {
                            auto* rect = o.AddComponent<engine::RectTransform>();
                            rect->SetSizeDelta(size);
                            rect->SetAnchoredPosition(center);
                            o.AddComponent<engine::Image>();
                            button = o.AddComponent<Zubkit::ZubButton>();
                            if (configure) configure(o, *button);
                          }};
    t.world.Instantiate(tmpl, parent != nullptr ? parent : &canvas->GetTransform());
    return button;
  }
  // A plain button with a recording handler, at the screen centre.
  Zubkit::ZubButton* AddRecordedButton(Keep keep = Keep::Lv1_再Hoverで解除) {
    return AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, auto& b) {
      b.ClickKeep = keep;
      o.AddComponent<RecordingHandler>(log);
    });
  }

  // Pointer input, one frame each.
  void Move(engine::Vector2 p) {
    t.PointerMove(p);
    t.Step();
  }
  void Down(engine::Vector2 p) {
    t.PointerDown(p);
    t.Step();
  }
  void Up(engine::Vector2 p) {
    t.PointerUp(p);
    t.Step();
  }
  void Tap(engine::Vector2 p) {
    Down(p);
    Up(p);
  }

  std::size_t Routines() { return t.world.Service<engine::AsyncScheduler>().RoutineCount(); }

  static constexpr engine::Vector2 kCentre{540.0f, 960.0f};
  static constexpr engine::Vector2 kAway{540.0f, 200.0f};

  // Declared before the world, which outlives it: its teardown still reaches the handlers.
  std::vector<std::string> log;
  testing_support::TestWorld t;
  engine::Canvas* canvas;
  engine::EventSystem* events;
};

}  // namespace zub_test
