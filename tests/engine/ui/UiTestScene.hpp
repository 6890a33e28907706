/*
 * Builds a small world that tests drive by hand through its public members. Constructing the scene
 * creates the canvas and event system; Add then hangs elements under the canvas or a given parent,
 * and RectOf reaches their layout. Recorders attached with Record write to one shared log, so a
 * test can check the order of events across elements. Nothing advances until the test steps the
 * world.
 */
#pragma once
// A headless UI scene for the UI tests: a scaled root canvas, an event system,
// helpers to add elements, and a component that logs every pointer event.
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestWorld.hpp"

namespace ui_test {

// Logs "name:event" for every event it receives.
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // The log is held by reference and must outlive the recorder's last event; the name is the
  // recorder's own copy.
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerEnter(engine::PointerEventData&) override { Log("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Log("exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Log("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Log("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Log("click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Log("beginDrag"); }
  void OnDrag(engine::PointerEventData&) override { Log("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Log("endDrag"); }

 private:
  // An element named bar that is clicked adds "bar:click".
  void Log(const char* what) { log_.push_back(name_ + ":" + what); }
  std::vector<std::string>& log_;
  std::string name_;
};

class UiTestScene {
 public:
  // The screen size is set before the canvas exists, so the first layout already uses it. The
  // default gives a canvas scale of 1, which lets tests treat units as pixels.
  explicit UiTestScene(engine::Vector2Int screen = {1080, 1920}) {
    t.world.SetScreenSize(screen);
    engine::SceneObject* root = t.world.CreateObject("canvas");
    scaler = root->AddComponent<engine::CanvasScaler>();
    canvas = root->AddComponent<engine::Canvas>();
    events = t.world.CreateObject("events")->AddComponent<engine::EventSystem>();
  }

  engine::Transform& Root() { return canvas->GetTransform(); }

  // An element centred at `center` (canvas units from the canvas centre).
  template <class G = engine::Image>
  G* Add(const std::string& name, engine::Vector2 center, engine::Vector2 size,
         engine::Transform* parent = nullptr) {
    // Without a parent the element goes under the canvas. With one, the given centre counts from
    // the parent's centre, as the anchors start out centred.
    engine::SceneObject* o = t.world.CreateObject(name, parent != nullptr ? parent : &Root());
    // The rectangle is added and sized first, so G joins an object that already has its place.
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return o->AddComponent<G>();
  }
  engine::RectTransform* RectOf(engine::Component* c) {
    return c->GetSceneObject().GetComponent<engine::RectTransform>();
  }
  Recorder* Record(engine::Component* c) {
    // The object's name becomes the log prefix, so elements need distinct names to be told apart.
    return c->GetSceneObject().AddComponent<Recorder>(log, c->GetSceneObject().Name());
  }

  testing_support::TestWorld t;
  // These point at components living in the world held by t; the scene does not delete them
  // itself.
  engine::CanvasScaler* scaler;
  engine::Canvas* canvas;
  engine::EventSystem* events;
  std::vector<std::string> log;
};

}  // namespace ui_test
