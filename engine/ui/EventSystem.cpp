/*
 * Runs the pointer one frame at a time: Process reads the input, casts, settles what is hovered,
 * then takes the press through Press, Drag and Release. pointer_ carries the state between these
 * steps and is also what the handlers receive, so its fields must be set before the event that
 * needs them goes out. Objects are held as handles and read again after handlers have run, since a
 * handler may destroy them. The list from the frame's cast stays in results_, where FrameRaycast
 * can reuse it.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {

// Two presses on the same object within this many seconds count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

bool Contains(const std::vector<Handle<SceneObject>>& list, const SceneObject* o) {
  return std::any_of(list.begin(), list.end(),
                     [o](const Handle<SceneObject>& h) { return h.Get() == o; });
}

}  // namespace

EventSystem* EventSystem::Current() {
  World* w = World::CurrentOrNull();
  if (w == nullptr) return nullptr;
  const UiSystem* ui = w->FindService<UiSystem>();
  return ui != nullptr ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
  if (World* w = World::CurrentOrNull()) w->Service<UiSystem>().SetCurrentEventSystem(system);
}

void EventSystem::OnEnable() { GetWorld().Service<UiSystem>().AddEventSystem(this); }

void EventSystem::OnDisable() {
  if (UiSystem* ui = GetWorld().FindService<UiSystem>()) ui->RemoveEventSystem(this);
  // No events from here: this may run while the scene is being torn down.
  ResetPointer();
}

// Forgets hover, press and drag without telling any handler. The selection stays, and the next
// Process starts with a zero delta.
void EventSystem::ResetPointer() {
  pointer_ = PointerEventData(this);
  pressing_ = false;
  hasLastPosition_ = false;
}

// --- Raycasts --------------------------------------------------------------------

void EventSystem::RaycastCanvas(Canvas& canvas, const Vector2& point,
                                std::vector<RaycastResult>& out) {
  // Hits are gathered in the canvas's own order, then appended to out in reverse: if A and C of
  // the targets A, B, C are hit, out gets C, then A.
  graphicHits_.clear();
  for (const Canvas::RaycastTarget& target : canvas.RaycastTargets()) {
    const Graphic* g = target.graphic.Get();
    Vector3 world;
    if (g != nullptr && g->Raycast(point, &world))
      graphicHits_.push_back({Handle<SceneObject>(&g->GetSceneObject()), world, target.depth});
  }
  // Drawn last is on top.
  for (auto it = graphicHits_.rbegin(); it != graphicHits_.rend(); ++it) {
    RaycastResult r;
    r.sceneObject = it->object;
    r.module = RaycastModule::Graphic;
    r.worldPosition = it->world;
    r.worldNormal = {0.0f, 0.0f, -1.0f};
    r.distance = 0.0f;
    r.screenPosition = point;
    r.sortingOrder = canvas.SortOrder();
    r.depth = it->depth;
    out.push_back(r);
  }
  graphicHits_.clear();
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
  results.clear();
  if (World* w = &GetWorld(); UiSystem* ui = w->FindService<UiSystem>()) {
    ui->RootCanvasesInDrawOrder(canvases_);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
      RaycastCanvas(**it, eventData.position, results);
    }
    ui->PhysicsRaycasters(raycasters_);
    // These append after the graphics, and Process takes the first result, so a graphic under the
    // point wins over any physics hit.
    for (PhysicsRaycaster* r : raycasters_) r->Raycast(eventData, results);
    canvases_.clear();
    raycasters_.clear();
  }
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointOverGraphic(const Vector2& position) {
  UiSystem* ui = GetWorld().FindService<UiSystem>();
  if (ui == nullptr) return false;
  ui->RootCanvasesInDrawOrder(canvases_);
  bool over = false;
  // Only a yes or no is wanted, so the order of canvases does not matter and the first hit ends
  // the search.
  for (Canvas* canvas : canvases_) {
    for (const Canvas::RaycastTarget& target : canvas->RaycastTargets()) {
      const Graphic* g = target.graphic.Get();
      Vector3 world;
      if (g != nullptr && g->Raycast(position, &world)) {
        over = true;
        break;
      }
    }
    if (over) break;
  }
  canvases_.clear();
  return over;
}

EventSystem::CastKey EventSystem::CurrentKey(const Vector2& position) const {
  const PhysicsScene* physics = GetWorld().FindService<PhysicsScene>();
  // The change count makes a kept cast stale when colliders change in mid-frame; without a physics
  // scene it stays 0.
  return {GetWorld().GetTime().frameCount, position, physics ? physics->ChangeCount() : 0};
}

const std::vector<RaycastResult>& EventSystem::FrameRaycast(const Vector2& position) {
  const CastKey key = CurrentKey(position);
  if (key == resultsKey_) return results_;
  // A separate event object leaves pointer_ alone. The returned reference is to results_ itself,
  // so a later cast at another point, or the next Process, replaces what the caller sees.
  PointerEventData data(this);
  data.position = position;
  RaycastAll(data, results_);
  resultsKey_ = key;
  return results_;
}

// --- Selection ---------------------------------------------------------------------

void EventSystem::SetSelectedObject(SceneObject* object, PointerEventData* eventData) {
  // While handlers run, selecting_ makes a nested call do nothing, so OnSelect and OnDeselect
  // cannot change the selection or recurse.
  if (selecting_ || selected_.Get() == object) return;
  selecting_ = true;
  PointerEventData& data = eventData != nullptr ? *eventData : pointer_;
  const Handle<SceneObject> previous = selected_;
  // Set before the events, so OnDeselect already sees the new selection. It is read again for
  // OnSelect, because OnDeselect may have destroyed the object.
  selected_.Reset(object);
  ExecuteEvents::Execute<IDeselectHandler>(previous.Get(), data, &IDeselectHandler::OnDeselect);
  ExecuteEvents::Execute<ISelectHandler>(selected_.Get(), data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// --- Dispatch ------------------------------------------------------------------------

void EventSystem::Process() {
  const InputState& input = GetWorld().GetInput();
  PointerEventData& d = pointer_;
  d.eventSystem.Reset(this);
  const Vector2 position = input.PointerPosition();
  // Without an earlier position the delta would be a jump from the origin, so the first frame
  // reports none.
  d.delta = hasLastPosition_ ? position - lastPosition_ : Vector2{0.0f};
  d.position = position;
  d.scrollDelta = {0.0f, input.ScrollDelta()};
  lastPosition_ = position;
  hasLastPosition_ = true;

  RaycastAll(d, results_);
  resultsKey_ = CurrentKey(position);
  d.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  const Handle<SceneObject> over = d.pointerCurrentRaycast.sceneObject;

  // Order covers presses and releases that both happened between two frames.
  const bool down = input.PointerDown();
  const bool up = input.PointerUp();
  // A lifted finger is over nothing.
  const bool touching = input.PointerHeld() || down || up;
  UpdateHover(exitOnRelease_ && !touching ? nullptr : over.Get());
  // A press from an earlier frame is finished before a new one starts. If release and new press
  // fall in one frame, Release runs for the old press and Press for the new. A tap that begins and
  // ends in one frame goes through Press and then the second Release.
  if (pressing_) {
    Drag();
    if (up) Release(over);
  }
  if (down) {
    Press(over);
    if (up && !input.PointerHeld()) Release(over);
  }
  // The frame of the lift still counted as touching, so up and click found their target; the exits
  // follow only now.
  if (up && !input.PointerHeld() && exitOnRelease_) UpdateHover(nullptr);
}

void EventSystem::UpdateHover(SceneObject* over) {
  PointerEventData& d = pointer_;
  // A null over does not return early: the hovered object may be gone while its ancestors still
  // wait for their exits.
  if (over != nullptr && d.pointerEnter.Get() == over) return;
  chain_.clear();
  for (SceneObject* o = over; o != nullptr;) {
    chain_.emplace_back(o);
    Transform* parent = o->GetTransform().Parent();
    o = parent != nullptr ? &parent->GetSceneObject() : nullptr;
  }
  // Exits first, deepest first, for what the pointer left. The old list moves
  // aside (handlers see none hovered meanwhile); both lists keep their capacity.
  std::vector<Handle<SceneObject>>& previous = hoverPrevious_;
  previous.swap(d.hovered);
  d.hovered.clear();
  // Moving from button A to button B in one panel gives previous {A, panel} and chain_ {B, panel}:
  // A gets an exit, B an enter, and the panel neither.
  for (const Handle<SceneObject>& h : previous) {
    SceneObject* o = h.Get();
    if (o != nullptr && !Contains(chain_, o)) {
      ExecuteEvents::Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
    }
  }
  // An exit handler may have destroyed the object, so the handle made before the exits is used,
  // not the raw pointer.
  d.pointerEnter = over != nullptr ? chain_.front() : Handle<SceneObject>{};
  d.hovered = chain_;
  for (const Handle<SceneObject>& h : chain_) {
    SceneObject* o = h.Get();
    if (o != nullptr && !Contains(previous, o)) {
      ExecuteEvents::Execute<IPointerEnterHandler>(o, d, &IPointerEnterHandler::OnPointerEnter);
    }
  }
  previous.clear();
}

void EventSystem::Press(const Handle<SceneObject>& over) {
  PointerEventData& d = pointer_;
  pressing_ = true;
  d.eligibleForClick = true;
  d.delta = {0.0f, 0.0f};
  d.dragging = false;
  // Set back before any handler runs, so that a handler, such as OnInitializePotentialDrag below,
  // can turn the threshold off for this press.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing anything that is not the selection drops it.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over.Get()) != selected_.Get()) {
    SetSelectedObject(nullptr, &d);
  }
  // The down goes out after the old selection is dropped, so an object that its handler selects
  // stays selected.
  Handle<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over.Get(), d, &IPointerDownHandler::OnPointerDown);
  // With no down handler, the click handler stands in as the pressed object, so it still gets the
  // up and counts repeated clicks.
  if (!pressed) pressed.Reset(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()));

  const float now = static_cast<float>(GetWorld().GetTime().unscaledTime);
  // clickTime still holds the previous press here. Presses on one object at 1.0, 1.2 and 1.4 s
  // count 1, 2, 3; another at 1.8 s starts again at 1.
  if (pressed && pressed == lastPress_ && now - d.clickTime < kMultiClickSeconds) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  lastPress_ = pressed;

  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerClick.Reset(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()));
  d.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(over.Get()));
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      d.pointerDrag.Get(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(const Handle<SceneObject>& over) {
  PointerEventData& d = pointer_;
  pressing_ = false;
  // The order is up, then click or drop, then end drag. pointerPress is already empty if Drag sent
  // the up early, and then nothing is sent.
  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d,
                                            &IPointerUpHandler::OnPointerUp);
  SceneObject* click = d.pointerClick.Get();
  // The click handler is looked up again from what is under the pointer now, so sliding between
  // two children of one button still clicks it.
  if (click != nullptr && d.eligibleForClick &&
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()) == click) {
    ExecuteEvents::Execute<IPointerClickHandler>(click, d, &IPointerClickHandler::OnPointerClick);
  } else if (d.pointerDrag.Get() != nullptr && d.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.Get(), d, &IDropHandler::OnDrop);
  }
  d.eligibleForClick = false;
  d.pointerPress = {};
  d.rawPointerPress = {};
  d.pointerClick = {};
  // dragging and pointerDrag are cleared last, so the drop and end drag handlers can still read
  // them.
  if (d.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
  }
  d.dragging = false;
  d.pointerDrag = {};
}

void EventSystem::Drag() {
  PointerEventData& d = pointer_;
  if (d.pointerDrag.Get() == nullptr || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    // Measured from the press, not the last frame, so slow movement adds up. With threshold 10, a
    // move of (6, 8) gives 100, not below 100, and starts the drag; (6, 7) gives 85 and waits.
    const Vector2 moved = d.position - d.pressPosition;
    const float threshold = static_cast<float>(dragThreshold_);
    if (d.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(), d,
                                              &IBeginDragHandler::OnBeginDrag);
    d.dragging = true;
    // A press that became a drag is no longer a click, even on its own drag target.
    d.eligibleForClick = false;
  }
  // Emptying pointerPress here keeps Release from sending a second up.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d,
                                              &IPointerUpHandler::OnPointerUp);
    d.pointerPress = {};
    d.rawPointerPress = {};
  }
  // The frame that begins a drag also sends its first OnDrag.
  ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
}

}  // namespace engine
