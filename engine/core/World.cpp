/*
 * Builds, runs and tears down a world's objects and calls their components' hooks in a fixed
 * order. New components are registered in flat lists and activated at once, unless a scene or
 * template is being built; then a catch-up pass follows over the finished tree. Activation runs
 * Awake once, then OnEnable, and queues Start, which Step runs before Update. Removal nulls list
 * entries instead of erasing them, so loops over the lists can go on by index, and Step closes the
 * holes at its end.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

World* gCurrent = nullptr;

// Holds the lifecycle back while a scene or template is being built.
struct SuspendScope {
  // A counter rather than a flag, so builds can nest: 0, 1, 2, 1, 0. Only the outermost scope
  // brings the hooks back.
  explicit SuspendScope(int& depth) : depth_(depth) { ++depth_; }
  ~SuspendScope() { --depth_; }
  int& depth_;
};

}  // namespace

// The newest world becomes current. scenes_ receives this world before the members declared after
// it (loop_, roots_, the component lists) exist, so its constructor must not use them.
World::World() : scenes_(*this) { gCurrent = this; }

Rect World::SafeArea() const {
  // Insets larger than the screen leave an empty area at the middle, never a
  // negative one.
  const float w = static_cast<float>(screenSize_.x);
  const float h = static_cast<float>(screenSize_.y);
  const float left = std::clamp(safeInsets_.left, 0.0f, w);
  const float bottom = std::clamp(safeInsets_.bottom, 0.0f, h);
  // The right edge is held at or beyond the left one. With a width of 1080, insets of 100 and 50
  // give 100 to 1030; insets of 800 and 600 would give 480, which is raised to 800 for a width of
  // zero.
  const float right = std::clamp(w - safeInsets_.right, left, w);
  const float top = std::clamp(h - safeInsets_.top, bottom, h);
  return Rect::MinMax(left, bottom, right, top);
}

World::~World() {
  // OnDisable and OnDestroy may use the static accessors, which must reach this world even if
  // another was current.
  MakeCurrent();
  // Destroy last-created roots first, so that objects built on others go before them.
  while (!roots_.empty()) DestroyImmediate(&roots_.back()->GetSceneObject());
  // Services go last, newest first: later services may use earlier ones.
  while (!ownedServices_.empty()) ownedServices_.pop_back();
  serviceSlots_.clear();
  // A world that was current earlier is not restored; one must call MakeCurrent or Step before
  // Current works again.
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() {
  if (gCurrent == nullptr) {
    Log::Error("no world is current: create an engine::World first");
    std::abort();
  }
  return *gCurrent;
}

// For callers that may run while no world exists, where Current would abort.
World* World::CurrentOrNull() { return gCurrent; }
void World::MakeCurrent() { gCurrent = this; }

// --- Objects -----------------------------------------------------------------

World* World::HomeOf(Transform* parent) {
  return parent != nullptr ? &parent->GetSceneObject().GetWorld() : this;
}

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  // A child lives in its parent's world: stored in another world's list it
  // would be freed through the wrong one when either goes.
  if (World* home = HomeOf(parent); home != this)
    return home->CreateObject(std::move(name), parent);
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* object = owned.get();
  // The object remembers its index in objects_, which lets FreeTree remove it without a search.
  // Whatever moves an entry must update this slot.
  object->storeSlot_ = static_cast<std::uint32_t>(objects_.size());
  objects_.push_back(std::move(owned));
  if (parent != nullptr) {
    object->transform_.parent_ = parent;
    parent->children_.push_back(&object->transform_);
    object->activeInHierarchy_ = parent->GetSceneObject().ActiveInHierarchy();
  } else {
    roots_.push_back(&object->transform_);
  }
  return object;
}

SceneObject* World::Instantiate(const Template& tmpl, Transform* parent) {
  if (World* home = HomeOf(parent); home != this) return home->Instantiate(tmpl, parent);
  SceneObject* root;
  {
    // Components added by the build only register themselves. Their Awake runs after the scope
    // closes, when the whole tree stands and can be searched.
    SuspendScope hold(suspendDepth_);
    root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(*root);
  }
  // Inside a scene build the depth is still above zero here, so the hooks wait for BuildScene's
  // own pass over the roots.
  if (!HooksSuspended()) CatchUpTree(*root);
  return root;
}

SceneObject* World::Instantiate(const Template& tmpl, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  if (World* home = HomeOf(parent); home != this) {
    return home->Instantiate(tmpl, position, rotation, parent);
  }
  SceneObject* root;
  {
    SuspendScope hold(suspendDepth_);
    root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(*root);
    // Set after the build, so it wins over a pose the template chose, and before the scope ends,
    // so Awake and OnEnable already see the final pose.
    root->transform_.SetPosition(position);
    root->transform_.SetRotation(rotation);
  }
  if (!HooksSuspended()) CatchUpTree(*root);
  return root;
}

void World::Destroy(SceneObject* object) {
  if (object == nullptr || object->destroyRequested_ || object->beingDestroyed_) return;
  // The flag makes repeated requests in one frame count once. The queue holds handles because the
  // object may be destroyed directly before ProcessDestroys reaches it; a handle that yields null
  // is skipped there.
  object->destroyRequested_ = true;
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (component == nullptr || component->destroyRequested_ || component->destroyed_) return;
  component->destroyRequested_ = true;
  destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(SceneObject* object) {
  if (object == nullptr || object->beingDestroyed_) return;
  // The order matters. Marking the whole subtree first stops its hooks from activating anything in
  // it again; every OnDisable then runs before the first OnDestroy, and memory is freed only after
  // all hooks have run.
  MarkBeingDestroyed(*object);
  NotifyDisableTree(*object);
  NotifyDestroyTree(*object);
  object->transform_.DetachFromParent();
  FreeTree(*object);
}

void World::DestroyImmediate(Component* component) {
  if (component == nullptr || component->destroyed_) return;
  Deactivate(*component);
  // Set before OnDestroy, so a nested call for the same component returns at once instead of
  // running the hook twice.
  component->destroyed_ = true;
  RemoveFromLists(*component);
  if (component->awoken_) component->OnDestroy();
  // The entry is searched for only now, since the hooks above may have added or removed components
  // and shifted it. Erasing it ends the component's life.
  auto& list = component->owner_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      list.erase(it);
      break;
    }
  }
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (object == nullptr) return;
  // DestroyAllNotKept looks at roots alone, so the flag has to sit on the root. It does not follow
  // an object that is later moved under another root.
  SceneObject& root = object->transform_.Root().GetSceneObject();
  if (&root != object) {
    Log::Debug("keeping '", object->Name(), "' across loads keeps its root '", root.Name(), "'");
  }
  root.keepOnLoad_ = true;
}

// Depth first, a parent before its children, roots in list order; the first match wins. An
// inactive object hides its whole subtree.
SceneObject* World::Find(std::string_view name) const {
  struct Search {
    static SceneObject* In(Transform* t, std::string_view name) {
      SceneObject& o = t->GetSceneObject();
      if (!o.ActiveInHierarchy()) return nullptr;
      if (o.Name() == name) return &o;
      for (Transform* child : t->Children()) {
        if (SceneObject* found = In(child, name)) return found;
      }
      return nullptr;
    }
  };
  for (Transform* root : roots_) {
    if (SceneObject* found = Search::In(root, name)) return found;
  }
  return nullptr;
}

// --- Lifecycle ------------------------------------------------------------------

void World::OnComponentAdded(Component& c) {
  // Registration is complete before Activate, because Awake may destroy the component and
  // RemoveFromLists needs valid slots.
  c.creationOrder_ = nextCreationOrder_++;
  c.allSlot_ = static_cast<std::uint32_t>(all_.size());
  all_.push_back(&c);
  if (c.hasUpdate_) {
    c.updateSlot_ = static_cast<std::uint32_t>(updates_.size());
    updates_.push_back(&c);
  }
  if (c.hasLateUpdate_) {
    c.lateSlot_ = static_cast<std::uint32_t>(lates_.size());
    lates_.push_back(&c);
  }
  // If the hooks are held back or the object is inactive, CatchUpTree activates the component
  // later.
  if (!HooksSuspended() && c.owner_->activeInHierarchy_) Activate(c);
}

void World::OnComponentEnabledChanged(Component& c) {
  if (c.enabled_) {
    if (!HooksSuspended() && c.owner_->activeInHierarchy_) Activate(c);
  } else {
    Deactivate(c);
  }
}

void World::Activate(Component& c) {
  if (c.destroyed_ || c.owner_->beingDestroyed_ || !c.owner_->activeInHierarchy_) return;
  // Awake depends on the object being active, not on the component being enabled: a disabled
  // component still wakes, but gets no OnEnable.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is checked again because Awake may have disabled or destroyed the component or
  // switched its object off.
  if (c.enabled_ && !c.enabledNotified_ && !c.destroyed_ && c.owner_->activeInHierarchy_) {
    // Set before the hook, so a nested Activate does not call OnEnable twice, and disabling from
    // inside OnEnable still gets its matching OnDisable.
    c.enabledNotified_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  }
}

void World::Deactivate(Component& c) {
  // OnDisable answers only an earlier OnEnable. A queued Start stays queued; RunStarts drops it if
  // the component is still disabled by then.
  if (!c.enabledNotified_) return;
  c.enabledNotified_ = false;
  c.OnDisable();
}

void World::RefreshActiveInHierarchy(SceneObject& object) {
  const Transform* parent = object.transform_.parent_;
  const bool parentActive = parent == nullptr || parent->GetSceneObject().activeInHierarchy_;
  const bool now = parentActive && object.activeSelf_;
  // Nothing below can have changed either. Setting activeSelf_ under an inactive parent ends here,
  // as the object stays inactive.
  if (now == object.activeInHierarchy_) return;
  // Flags first for the whole subtree, so that hooks see a consistent hierarchy.
  ApplyHierarchyActive(object, parentActive);
  if (now) {
    if (!HooksSuspended()) CatchUpTree(object);
  } else {
    NotifyDisableTree(object);
  }
}

void World::OnParentChanged(SceneObject& object) {
  HierarchyChanged(object.GetTransform());
  RefreshActiveInHierarchy(object);
}

void World::ApplyHierarchyActive(SceneObject& object, bool parentActive) {
  object.activeInHierarchy_ = parentActive && object.activeSelf_;
  for (Transform* child : object.transform_.children_) {
    ApplyHierarchyActive(child->GetSceneObject(), object.activeInHierarchy_);
  }
}

// Runs whatever Awake and OnEnable an active subtree still owes. Idempotent.
void World::CatchUpTree(SceneObject& object) {
  if (!object.activeInHierarchy_ || object.beingDestroyed_) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
  // A child's Awake may move the child out (a component that makes its object a
  // root, say): then the next sibling has slid into slot i and must not be skipped.
  auto& children = object.transform_.children_;
  for (std::size_t i = 0; i < children.size();) {
    Transform* child = children[i];
    CatchUpTree(child->GetSceneObject());
    // With children A, B, C, if A makes itself a root the list becomes B, C; i stays 0 and B is
    // visited next.
    if (i < children.size() && children[i] == child) ++i;
  }
}

void World::NotifyDisableTree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) Deactivate(*object.components_[i]);
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    NotifyDisableTree(object.transform_.children_[i]->GetSceneObject());
  }
}

void World::NotifyDestroyTree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    c.destroyed_ = true;
    // Taken out of the lists before OnDestroy, so searches made from the hook no longer find it. A
    // component that never woke gets no OnDestroy.
    RemoveFromLists(c);
    if (c.awoken_) c.OnDestroy();
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    NotifyDestroyTree(object.transform_.children_[i]->GetSceneObject());
  }
}

void World::MarkBeingDestroyed(SceneObject& object) {
  object.beingDestroyed_ = true;
  for (Transform* child : object.transform_.children_) MarkBeingDestroyed(child->GetSceneObject());
}

void World::FreeTree(SceneObject& object) {
  for (Transform* child : object.transform_.children_) FreeTree(child->GetSceneObject());
  for (auto& c : object.components_) {
    // A child's OnDestroy can add a component to a parent already passed by NotifyDestroyTree. It
    // must leave the lists too, or they would point to freed memory.
    if (!c->destroyed_) {
      c->destroyed_ = true;
      RemoveFromLists(*c);
    }
  }
  const std::uint32_t slot = object.storeSlot_;
  // The last object fills the gap. Freeing slot 1 of 5 moves slot 4 to 1 and corrects its
  // storeSlot_. The victim is held until objects_ is consistent again, so its destructor sees a
  // whole list.
  std::unique_ptr<SceneObject> victim = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->storeSlot_ = slot;
  }
  objects_.pop_back();
  victim.reset();
}

// Must run once per component, which callers ensure through destroyed_. After a compaction the old
// slot may belong to another component, and a second call would wipe that one.
void World::RemoveFromLists(Component& c) {
  all_[c.allSlot_] = nullptr;
  if (c.hasUpdate_) updates_[c.updateSlot_] = nullptr;
  if (c.hasLateUpdate_) lates_[c.lateSlot_] = nullptr;
  if (c.startQueued_) {
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    c.startQueued_ = false;
  }
  ++listHoles_;
}

// --- Frame ---------------------------------------------------------------------

void World::Step(float dt) {
  // Hooks reach time, input and services through the current world, so with several worlds each
  // must be current during its own step.
  MakeCurrent();
  input_.BeginFrame();
  time_.Advance(dt);
  loop_.Run(FramePoint::EarlyUpdate);
  RunStarts();

  // The count is fixed up front: components added by an Update wait for the next frame. Indexing
  // stays valid when such an addition reallocates the list.
  for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
    Component* c = updates_[i];
    if (c != nullptr && c->started_ && c->enabledNotified_) c->Update();
  }
  loop_.Run(FramePoint::Update);

  for (std::size_t i = 0, n = lates_.size(); i < n; ++i) {
    Component* c = lates_[i];
    if (c != nullptr && c->started_ && c->enabledNotified_) c->LateUpdate();
  }
  loop_.Run(FramePoint::LateUpdate);
  loop_.Run(FramePoint::PostLateUpdate);

  ProcessDestroys();
  scenes_.ProcessPendingLoad();
  // Last, when the loops over updates_ and lates_ are done, since it shifts their entries.
  CompactLists();
}

void World::RunStarts() {
  // Only entries present now are started. If one of 3 queued Starts creates a component, that one
  // lands at index 3 and moves to the front for the next frame; Update skips it until then.
  const std::size_t n = startQueue_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = startQueue_[i];
    if (c == nullptr) continue;
    startQueue_[i] = nullptr;
    // Cleared even when Start is skipped, so a component disabled in the meantime is queued again
    // on its next OnEnable.
    c->startQueued_ = false;
    if (c->enabledNotified_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  }
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(n));
}

void World::ProcessDestroys() {
  // Destroys asked for from OnDestroy run in the same pass. The scratch lists
  // keep their capacity, so a steady game allocates nothing here.
  static thread_local std::vector<Handle<Component>> components;
  static thread_local std::vector<Handle<SceneObject>> objects;
  // Swapping lets OnDestroy append requests to the member lists while the scratch lists are
  // walked. The loop ends only once no hook asks for another destroy.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    components.swap(destroyComponents_);
    for (auto& h : components) {
      if (Component* c = h.Get()) DestroyImmediate(c);
    }
    components.clear();
    objects.swap(destroyObjects_);
    for (auto& h : objects) {
      if (SceneObject* o = h.Get()) DestroyImmediate(o);
    }
    objects.clear();
  }
}

void World::CompactLists() {
  // Every reader skips the holes, so they may wait: closing them walks the
  // whole lists, which a frame that destroyed one effect should not pay for.
  if (listHoles_ == 0 || listHoles_ * 4 < all_.size()) return;
  // Reached once holes make up a quarter of all_: with 100 entries, 24 holes wait and 25 are
  // closed. Erasing shifts entries, so every stored slot is renumbered below.
  listHoles_ = 0;
  std::erase(all_, nullptr);
  std::erase(updates_, nullptr);
  std::erase(lates_, nullptr);
  for (std::size_t i = 0; i < all_.size(); ++i) all_[i]->allSlot_ = static_cast<std::uint32_t>(i);
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    updates_[i]->updateSlot_ = static_cast<std::uint32_t>(i);
  }
  for (std::size_t i = 0; i < lates_.size(); ++i)
    lates_[i]->lateSlot_ = static_cast<std::uint32_t>(i);
}

void World::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  // Stored before the hooks run, so they read the new state from ApplicationPaused.
  paused_ = paused;
  if (paused) input_.ReleaseAll();
  for (std::size_t i = 0; i < all_.size(); ++i) {
    Component* c = all_[i];
    if (c != nullptr && c->enabledNotified_) c->OnApplicationPause(paused);
  }
}

// --- Scenes --------------------------------------------------------------------

void World::DestroyAllNotKept() {
  // A copy, because each destroyed root leaves roots_ during the loop.
  std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    SceneObject& o = root->GetSceneObject();
    if (!o.keepOnLoad_) DestroyImmediate(&o);
  }
}

void World::BuildScene(const SceneBuilder& builder) {
  {
    SuspendScope hold(suspendDepth_);
    if (builder) builder(*this);
  }
  if (HooksSuspended()) return;
  // Covers kept roots as well, which is harmless as hooks already run are not repeated. The size
  // is read anew each time, so roots created by an Awake are included.
  for (std::size_t i = 0; i < roots_.size(); ++i) CatchUpTree(roots_[i]->GetSceneObject());
}

// --- Time accessors --------------------------------------------------------------

TimeState& Time::State() { return World::Current().GetTime(); }
float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(State().time); }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
// Stored as given, negative numbers included, unlike the time scale and the vSync count, which are
// raised to 0.
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Time::VSyncCount() { return State().vSyncCount; }
void Time::SetVSyncCount(int count) { State().vSyncCount = count < 0 ? 0 : count; }

}  // namespace engine
