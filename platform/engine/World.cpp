// The world, in this order: objects (creation, lookup, hierarchy), the
// lifecycle (awake, enable, start, update), destruction at the end of the
// frame, scenes and their loading, and the frame itself.
#include "platform/engine/World.h"

#include <algorithm>
#include <utility>

#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace eng {

namespace {
// A slow frame catches up at most this many fixed steps, so a long stall
// does not snowball into an ever longer frame.
constexpr int kMaxFixedStepsPerFrame = 8;
// Teardown passes before an OnDestroy that keeps creating roots is given up on.
constexpr int kMaxTeardownPasses = 16;

// Leaves a hole where the component was; true when there was one to leave.
bool RemoveSlot(std::vector<Component*>& list, int& slot) {
  const bool held = slot >= 0 && static_cast<std::size_t>(slot) < list.size();
  if (held) list[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  return held;
}
}  // namespace

World::World(Services services) : services_(services), scheduler_(*this) {}

World::~World() {
  // Tear everything down in order so OnDisable/OnDestroy still see a whole
  // world; what an OnDestroy creates on the way goes too.
  ending_ = true;
  TearDownRoots(false);
  objects_.clear();
  // A module may use the modules made before it (a sink posting through
  // the web client), so the last made goes first, whatever order the
  // standard library would destroy a vector in.
  while (!modules_.empty()) modules_.pop_back();
}

// --- Objects -----------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    roots_.push_back(raw);
  }
  if (parent && parent->gameObject().dead_) {
    // Usable for the rest of the frame, then freed with its parent.
    log().Warning("CreateObject: '" + raw->name + "' made under the destroyed '" + parent->gameObject().name +
                  "'; it is destroyed with it");
    // Marked dead without going through TearDown, so no callbacks run for it.
    raw->destroying_ = raw->dead_ = true;
    needsReap_ = true;
  }
  // Builds nest, and the innermost open one collects the object.
  if (!builds_.empty()) {
    raw->inBuild_ = true;
    builds_.back().push_back(raw);
  }
  return raw;
}

GameObject* World::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent); }

void World::BeginBuild() { builds_.emplace_back(); }

void World::EndBuild() {
  std::vector<GameObject*> built = std::move(builds_.back());
  builds_.pop_back();
  if (!builds_.empty()) {
    // A nested template is part of the outer one and wakes with it.
    auto& outer = builds_.back();
    outer.insert(outer.end(), built.begin(), built.end());
    return;
  }
  std::vector<Ref<GameObject>> refs(built.begin(), built.end());
  // All flags are cleared before the first Wake, so a component that an Awake adds to another
  // object of this build wakes at once.
  for (auto* o : built) o->inBuild_ = false;
  for (auto& r : refs) {
    GameObject* o = r.get();
    // Objects that are inactive now are left unwoken; RefreshActive wakes their components when
    // they are first activated.
    if (!o || o->destroying_ || !o->activeInHierarchy_) continue;
    // Components added by an Awake run in AddComponent, so walk by index.
    for (std::size_t i = 0; i < o->components_.size(); ++i) Wake(*o->components_[i]);
  }
}

GameObject* World::Instantiate(const Template& tmpl, std::optional<Vec3> position, std::optional<Quat> rotation,
                               Transform* parent) {
  return Build(tmpl, tmpl.name + "(Clone)", position, rotation, parent);
}

GameObject* World::Build(const Template& tmpl, const std::string& name, std::optional<Vec3> position,
                         std::optional<Quat> rotation, Transform* parent) {
  BeginBuild();
  GameObject* root = NewObject(tmpl.name, nullptr);
  // A shared copy, so Instantiate can rebuild from this object after the caller's template is
  // gone.
  root->sourceTemplate_ = std::make_shared<const Template>(tmpl);
  if (tmpl.build) tmpl.build(*root);
  root->name = name;
  // Parented before the placement is applied, so a given world position is converted against the
  // final parent. False keeps the local values the template set.
  if (parent) root->transform().SetParent(parent, false);
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  EndBuild();
  return root;
}

// Runs the source's build function again instead of copying its components, so changes made to
// them since are not carried over. Name, tag, layer, transform and active flag are taken from the
// live object.
GameObject* World::Instantiate(GameObject& live, std::optional<Vec3> position, std::optional<Quat> rotation,
                               Transform* parent) {
  if (!live.sourceTemplate_) {
    // An object made by code has nothing to rebuild from: copy its shell.
    log().Warning("Instantiate: '" + live.name + "' has no template; copying name, transform and flags only");
  }
  Template shell{live.name, live.sourceTemplate_ ? live.sourceTemplate_->build : nullptr};
  BeginBuild();
  GameObject* copy = NewObject(live.name, nullptr);
  copy->sourceTemplate_ = live.sourceTemplate_;
  if (shell.build) shell.build(*copy);
  copy->name = live.name + "(Clone)";
  copy->tag = live.tag;
  copy->layer = live.layer;
  // With no parent given, the copy becomes a sibling of the source.
  Transform* at = parent ? parent : live.transform().parent();
  copy->transform().SetParent(at, false);
  copy->transform().SetLocalPosition(live.transform().localPosition());
  copy->transform().SetLocalRotation(live.transform().localRotation());
  copy->transform().SetLocalScale(live.transform().localScale());
  if (parent) {
    // A new parent keeps the source's world placement, as engines do.
    copy->transform().SetPosition(live.transform().position());
    copy->transform().SetRotation(live.transform().rotation());
  }
  if (position) copy->transform().SetPosition(*position);
  if (rotation) copy->transform().SetRotation(*rotation);
  // Set while the build is still open, so the copy of an inactive object does not wake in
  // EndBuild.
  copy->SetActive(live.activeSelf());
  EndBuild();
  return copy;
}

GameObject* World::Spawn(const Template& tmpl, Transform* parent) {
  return Build(tmpl, tmpl.name, std::nullopt, std::nullopt, parent);
}

// Queues the object for ProcessDestroys instead of tearing it down here, so it stays usable until
// then. A repeated call does nothing once destroying_ is set.
void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroying_) return;
  // The delay runs on scaled time, so it stands still at time scale 0. The object is not marked
  // yet, so an immediate Destroy can still overtake the delayed one.
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(obj), time_.timeD() + delay});
    return;
  }
  obj->destroying_ = true;
  destroyQueue_.push_back(obj);
}

void World::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  c->destroying_ = true;
  componentDestroyQueue_.push_back(c);
}

void World::KeepAlive(GameObject* obj) {
  if (!obj) return;
  // Only roots survive a scene load; a child is kept by keeping its root.
  obj->transform().root().gameObject().keepAlive_ = true;
}

// Walks depth first, parents before children, in root order, which is why the finders return the
// earliest match in that order. Inactive and destroyed objects are visited too, so callers must
// filter them.
void World::VisitHierarchy(const std::function<void(GameObject&)>& fn) const {
  // By index: `fn` may create or reparent objects. Those are visited or
  // missed, but never read through a stale iterator.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    const auto& children = o.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) walk(children[i]->gameObject());
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

GameObject* World::Find(const std::string& name) const {
  GameObject* found = nullptr;
  VisitHierarchy([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && !o.IsDestroyed() && o.name == name) found = &o;
  });
  return found;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  VisitHierarchy([&](GameObject& o) {
    if (o.activeInHierarchy() && !o.IsDestroyed() && o.tag == tag) out.push_back(&o);
  });
  return out;
}

Component* World::FindComponentByTypeName(const std::string& typeName) const {
  Component* found = nullptr;
  VisitHierarchy([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (!c->dead_ && typeName == c->TypeName()) {
        found = c.get();
        return;
      }
  });
  return found;
}

Component* World::Registered(std::string_view typeName) const {
  auto it = shared_.find(typeName);
  return it == shared_.end() ? nullptr : it->second.get();
}

// --- Lifecycle ---------------------------------------------------------

void World::OnComponentAttached(Component& c) {
  GameObject& o = c.gameObject();
  if (o.dead_) {
    log().Warning(std::string("AddComponent: a ") + c.TypeName() + " added to the destroyed '" + o.name +
                  "' never wakes");
    c.destroying_ = c.dead_ = true;
    needsReap_ = true;
    return;
  }
  // Waking is put off here: EndBuild does it for objects under construction, RefreshActive for
  // inactive ones.
  if (o.inBuild_ || !o.activeInHierarchy_) return;
  Wake(c);
}

void World::Wake(Component& c) {
  if (c.awoken_ || c.dead_) return;
  // Set before the call, so an Awake that leads back here does not run twice.
  c.awoken_ = true;
  c.Awake();
  // Checked again because Awake may have disabled the component, deactivated its object or ended
  // it. A component that is disabled from the start still gets its Awake, but no OnEnable.
  if (!c.dead_ && c.enabled_ && c.gameObject().activeInHierarchy_) Activate(c);
}

void World::Activate(Component& c) {
  if (c.enableActive_ || c.dead_) return;
  c.enableActive_ = true;
  const unsigned mask = c.CallbackMask();
  std::vector<Component*>* lists[3] = {&updaters_, &lateUpdaters_, &fixedUpdaters_};
  const unsigned bits[3] = {kCbUpdate, kCbLateUpdate, kCbFixedUpdate};
  for (int i = 0; i < 3; ++i)
    if (mask & bits[i]) {
      // The slot is the component's index in the list, kept so that Deactivate can clear the entry
      // without a search.
      c.callbackSlot_[i] = static_cast<int>(lists[i]->size());
      lists[i]->push_back(&c);
    }
  // Runs after registration, so an OnEnable that disables its own component finds the slots filled
  // in and Deactivate can clear them.
  c.OnEnable();
  // Start is queued rather than called. startPending_ keeps a component that is switched off and
  // on again from being queued twice.
  if (!c.started_ && !c.startPending_ && c.enableActive_) {
    c.startPending_ = true;
    pendingStart_.push_back(&c);
  }
}

void World::Deactivate(Component& c) {
  if (!c.enableActive_) return;
  c.enableActive_ = false;
  std::vector<Component*>* lists[3] = {&updaters_, &lateUpdaters_, &fixedUpdaters_};
  for (int i = 0; i < 3; ++i)
    if (RemoveSlot(*lists[i], c.callbackSlot_[i])) ++callbackHoles_[i];
  c.OnDisable();
}

void World::OnEnabledChanged(Component& c) {
  if (!c.awoken_ || c.dead_ || !c.gameObject().activeInHierarchy_) return;
  if (c.enabled_)
    Activate(c);
  else
    Deactivate(c);  // sequences survive a disabled component
}

void World::RefreshActive(GameObject& obj, bool parentActive) {
  const bool now = parentActive && obj.activeSelf_;
  // If the effective state is unchanged, so is that of the whole subtree, and the walk stops.
  // Activating a parent therefore leaves a child that is itself switched off, and everything below
  // it, alone.
  if (now == obj.activeInHierarchy_) return;
  obj.activeInHierarchy_ = now;
  // During a build only the flag is recorded; EndBuild reads it to decide what to wake.
  if (!obj.inBuild_) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
      Component& c = *obj.components_[i];
      if (c.dead_) continue;
      if (now) {
        if (!c.awoken_)
          Wake(c);
        else if (c.enabled_)
          Activate(c);
      } else {
        Deactivate(c);
        scheduler_.StopAll(c);  // sequences die with their object's deactivation
      }
    }
  }
  // Copy: an OnEnable may reparent children.
  auto children = obj.transform_.children_;
  for (Transform* ch : children) RefreshActive(ch->gameObject(), now);
}

void World::OnActiveChanged(GameObject& obj) {
  Transform* p = obj.transform_.parent_;
  RefreshActive(obj, p ? p->gameObject().activeInHierarchy_ : true);
}

void World::OnParentChanged(GameObject& obj, Transform* oldParent) {
  // No old parent means the object was a root and must leave that list.
  if (!oldParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), &obj), roots_.end());
  if (!obj.transform_.parent_) roots_.push_back(&obj);
  // The new parent may differ in active state, so moving under an inactive one deactivates the
  // object.
  OnActiveChanged(obj);
}

// Runs at most 64 batches. Anything still queued waits for the next call, so Starts that keep
// creating components cannot hang the frame.
void World::RunPendingStarts() {
  // Starts may enable more components; those start in the same pass.
  for (int guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
    // Taken out first, so a Start can add to the queue without disturbing this loop.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
      Component* c = r.get();
      if (!c) continue;
      // Cleared even when Start is then skipped, so a component disabled before its Start is
      // queued again by its next Activate.
      c->startPending_ = false;
      if (c->started_ || c->dead_ || !c->enableActive_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

template <class Hook>
void World::RunHooks(const std::vector<Component*>& list, Hook hook) {
  // Components enabled during the pass wait for the next one.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started_ && !c->dead_) hook(*c);
  }
}

void World::RunCallbacks(unsigned mask) {
  auto& list = mask == kCbUpdate ? updaters_ : mask == kCbLateUpdate ? lateUpdaters_ : fixedUpdaters_;
  const int slotIndex = mask == kCbUpdate ? 0 : mask == kCbLateUpdate ? 1 : 2;
  if (mask == kCbUpdate)
    RunHooks(list, [](Component& c) { c.Update(); });
  else if (mask == kCbLateUpdate)
    RunHooks(list, [](Component& c) { c.LateUpdate(); });
  else
    RunHooks(list, [](Component& c) { c.FixedUpdate(); });
  // Squeeze out the holes left by deactivated components.
  if (std::exchange(callbackHoles_[slotIndex], 0) == 0) return;
  std::size_t w = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[i]->callbackSlot_[slotIndex] = static_cast<int>(w);
    list[w++] = list[i];
  }
  list.resize(w);
}

void World::RunFixedSteps() {
  time_.fixedAccumulator_ += time_.deltaTime_;
  int steps = 0;
  while (time_.fixedAccumulator_ + kClockSlack >= time_.fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
    time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
    ++steps;
    time_.inFixedStep_ = true;
    RunCallbacks(kCbFixedUpdate);
    if (physicsStep_) physicsStep_(time_.fixedDeltaTime_);
    time_.inFixedStep_ = false;
  }
  if (steps == kMaxFixedStepsPerFrame) time_.fixedAccumulator_ = 0;
}

// --- Destruction -------------------------------------------------------

void World::TearDown(Component& c) {
  if (c.dead_) return;
  const bool wasAwake = c.awoken_;
  // Comes before dead_ is set, so OnDisable runs while the component still counts as alive.
  Deactivate(c);
  c.dead_ = true;
  scheduler_.DropOwner(c);
  // Only a component that had its Awake gets OnDestroy. dead_ is already set, so nothing the
  // callback does can wake or activate it again.
  if (wasAwake) c.OnDestroy();
  scheduler_.DropOwner(c);  // an OnDestroy may have scheduled more
  needsReap_ = true;
}

void World::TearDown(GameObject& obj) {
  if (obj.dead_) return;
  obj.destroying_ = true;
  // Marked first, so an OnDestroy that leads back to this object returns at once.
  obj.dead_ = true;
  auto children = obj.transform_.children_;
  // Children go before the object's own components, so a parent's OnDestroy runs after those of
  // its children.
  for (Transform* ch : children) TearDown(ch->gameObject());
  for (std::size_t i = 0; i < obj.components_.size(); ++i) TearDown(*obj.components_[i]);
  needsReap_ = true;
}

// Scans the roots again on each pass, because an OnDestroy may have added new ones. With keepKept,
// roots marked by KeepAlive are spared.
void World::TearDownRoots(bool keepKept) {
  for (int pass = 0;; ++pass) {
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : roots_)
      if (!r->dead_ && !(keepKept && r->keepAlive_)) doomed.push_back(r);
    if (doomed.empty()) return;
    if (pass == kMaxTeardownPasses) {
      log().Error("teardown: OnDestroy keeps creating objects; " + std::to_string(doomed.size()) + " left after " +
                  std::to_string(pass) + " passes");
      return;
    }
    for (auto& r : doomed)
      if (r) TearDown(*r);
  }
}

void World::ProcessDestroys() {
  const double now = time_.timeD();
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (now + kClockSlack >= delayedDestroys_[i].at) {
      GameObject* o = delayedDestroys_[i].obj.get();
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      Destroy(o);
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : comps)
      if (r) TearDown(*r);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs)
      if (r) TearDown(*r);
  }
}

void World::Reap() {
  if (!needsReap_) return;
  needsReap_ = false;
  for (auto& o : objects_) {
    if (o->dead_) {
      // Links are cut in both directions while both ends still exist, so no surviving transform
      // points at a freed one.
      o->transform_.DetachFromParent();
      for (Transform* ch : o->transform_.children_) ch->parent_ = nullptr;
      o->transform_.children_.clear();
      continue;
    }
    std::erase_if(o->components_, [](auto& c) { return c->dead_; });
  }
  std::erase_if(roots_, [](GameObject* r) { return r->dead_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->dead_; });
  // Dead objects' components must be gone from the callback lists before they are freed.
  std::erase_if(objects_, [](auto& o) { return o->dead_; });
  // Erasing shifts the objects, so each slot_ is renumbered to match its index again.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
}

// --- Scenes ------------------------------------------------------------

void World::RegisterScene(int index, SceneBuilder builder) {
  if (index < 0) return;
  // Gaps are filled with empty builders: registering index 3 first makes four entries, and
  // HasScene stays false for 0 to 2.
  if (scenes_.size() <= static_cast<std::size_t>(index)) scenes_.resize(static_cast<std::size_t>(index) + 1);
  scenes_[static_cast<std::size_t>(index)] = std::move(builder);
}

bool World::HasScene(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < scenes_.size() && scenes_[static_cast<std::size_t>(index)];
}

// Only records the request. Tick switches at the end of the current frame, or of the next one when
// called between frames; a later request replaces an earlier one.
void World::LoadScene(int index) {
  if (!HasScene(index)) {
    log().Error("LoadScene: no scene with build index " + std::to_string(index));
    return;
  }
  pendingScene_ = index;
  pendingSceneFrame_ = time_.frameCount_;
}

void World::LoadSceneAsync(int index) {
  if (!HasScene(index)) {
    log().Error("LoadSceneAsync: no scene with build index " + std::to_string(index));
    return;
  }
  // With the frame count at 10, a call inside the tick is due at frame 11. A call between frames
  // is due at 12, as the next tick is already 11.
  pendingScene_ = index;
  // One frame after the frame in progress (or the next one, between frames).
  pendingSceneFrame_ = time_.frameCount_ + (inTick_ ? 1 : 2);
}

void World::LoadSceneNow(int index) {
  if (!HasScene(index)) {
    log().Error("LoadScene: no scene with build index " + std::to_string(index));
    return;
  }
  // A scene built now would add objects to a world that is tearing itself down.
  if (ending_) {
    log().Warning("LoadSceneNow " + std::to_string(index) + ": the world is ending; refused");
    return;
  }
  if (inTick_ || switching_) {
    // Freeing the scene now would free the caller under its own feet.
    log().Warning("LoadSceneNow " + std::to_string(index) + " during a frame; loading at its end instead");
    LoadScene(index);
    return;
  }
  SwitchScene(index);
}

void World::SwitchScene(int index) {
  pendingScene_.reset();
  switching_ = true;
  TearDownRoots(true);
  Reap();
  activeScene_ = index;
  ++sceneSerial_;
  BeginBuild();
  scenes_[static_cast<std::size_t>(index)](*this);
  EndBuild();
  switching_ = false;
  events().Emit("scene", {{"index", index}});
  for (auto* r : std::vector<GameObject*>(roots_))
    if (r->keepAlive_)
      for (auto* c : r->GetComponentsInChildren<Component>()) c->OnSceneLoaded(index);
}

// --- Frame -------------------------------------------------------------

void World::Tick(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  inTick_ = true;
  time_.frameCount_++;
  time_.unscaledDeltaTime_ = unscaledDt;
  time_.unscaledTime_ += unscaledDt;
  // Scaled by the current time scale: 0.1 s at scale 0.5 advances game time by 0.05.
  time_.deltaTime_ = unscaledDt * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  RunPendingStarts();
  RunFixedSteps();
  // Fixed steps may have activated components; starting them now lets them take part in this
  // frame's Update.
  RunPendingStarts();
  for (std::size_t i = 0; i < inputHooks_.size(); ++i) inputHooks_[i]();
  RunCallbacks(kCbUpdate);
  scheduler_.RunFrame();
  for (std::size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i]();
  RunCallbacks(kCbLateUpdate);
  // Follows the late updates, so objects destroyed earlier in the frame are still there for them.
  ProcessDestroys();
  Reap();
  // Comes last because the switch frees the old scene, and no later step of this frame may touch
  // it.
  if (pendingScene_ && time_.frameCount_ >= pendingSceneFrame_) SwitchScene(*pendingScene_);
  inTick_ = false;
}

void World::AppResume() {
  for (auto* c : FindAllOfType<Component>()) c->OnAppResume();
}

}  // namespace eng
