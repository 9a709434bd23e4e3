// The world: every live scene object, the scheduler, the clock, scenes,
// and the services the back end provides.
//
// One frame (Tick) runs, in order:
//   pending Starts; fixed steps (FixedUpdate, physics and contacts);
//   pending Starts; UI input; Update; sequences and delayed calls; tweens;
//   LateUpdate; delayed and deferred destroys; a pending scene switch.
//
// Structural changes that would pull the ground from under a traversal are
// deferred or refused, each with a log line: an immediate scene load during
// a frame or a switch waits for the end of the frame; an object or component
// added to something already torn down is torn down at once; nothing is
// parented under a torn-down object. Teardown (a scene switch, the world's
// end) repeats until no new object appears. platform/engine/README.md has
// the lifetime of every timed mechanism.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"

namespace eng {

// A template (prefab): a named recipe that fills a fresh root object.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Objects ---------------------------------------------------------
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a template. The copy is named "<template>(Clone)".
  GameObject* Instantiate(const Template& tmpl, std::optional<Vec3> position = std::nullopt,
                          std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    return Instantiate(tmpl, std::nullopt, std::nullopt, parent);
  }
  // Copies a live object. Objects are copied as their template authored
  // them (they are rebuilt from it), keeping the original's transform
  // and active flag unless a position, rotation or parent is given.
  GameObject* Instantiate(GameObject& live, std::optional<Vec3> position = std::nullopt,
                          std::optional<Quat> rotation = std::nullopt, Transform* parent = nullptr);
  // Builds a template with the template's own name, as a scene object.
  GameObject* Spawn(const Template& tmpl, Transform* parent = nullptr);

  void Destroy(GameObject* obj, float delay = 0);
  void Destroy(Component* c);
  void KeepAlive(GameObject* obj);  // a root object survives scene loads

  // Active objects only, in hierarchy order.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindOfType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy([&](GameObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindAllOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // The first active component whose class is named so (the driver's lookups).
  Component* FindComponentByTypeName(const std::string& typeName) const;
  // Depth first over every object, roots in creation order.
  void VisitHierarchy(const std::function<void(GameObject&)>& fn) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  // --- Shared instances ------------------------------------------------
  // The one component of a class that the game reaches by its class (the
  // level controller, the sound manager, the ad service), kept per world:
  // two worlds never see each other's. A component registers itself (most
  // when they wake); a later registration replaces an earlier one. The
  // world holds it weakly, so it reads as absent once it is destroyed. A
  // run-long object keeps the first live one: its later duplicate finds
  // that one registered and removes itself.
  template <class T>
  T* Get() const {
    return static_cast<T*>(Registered(T::kTypeName));
  }
  template <class T>
  void Register(T& c) {
    shared_[T::kTypeName] = Ref<Component>(&c);
  }
  // Drops c, if it is the one registered for its class.
  template <class T>
  void Unregister(T& c) {
    auto it = shared_.find(std::string_view(T::kTypeName));
    if (it != shared_.end() && it->second.get() == &c) shared_.erase(it);
  }
  // The live component registered for a class name (the driver's `call`).
  Component* Registered(std::string_view typeName) const;

  // --- Scenes ----------------------------------------------------------
  void RegisterScene(int index, SceneBuilder builder);
  void LoadScene(int index);       // at the end of this frame
  void LoadSceneAsync(int index);  // in the background: at the end of the next frame
  // At once, between frames (the app's first scene). During a frame or a
  // scene switch it falls back to LoadScene, with a warning.
  void LoadSceneNow(int index);
  bool HasScene(int index) const;
  // The registered builder (empty if none), e.g. to wrap it.
  SceneBuilder SceneAt(int index) const {
    return HasScene(index) ? scenes_[static_cast<std::size_t>(index)] : SceneBuilder{};
  }
  int activeSceneIndex() const { return activeScene_; }
  // Which load of a scene is live: one more at every scene switch, a
  // reload of the same scene included, counted before the new scene is
  // built. What a scene starts can thus tell its own scene from the next.
  std::uint64_t sceneSerial() const { return sceneSerial_; }
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }

  // --- Frame -------------------------------------------------------------
  void Tick(double unscaledDt);
  void AppResume();
  // Registered by the physics world; runs inside each fixed step.
  void SetPhysicsStep(std::function<void(double)> step) { physicsStep_ = std::move(step); }
  // Runs after sequences and delayed calls, before LateUpdate (tweens).
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Runs before Update (UI input).
  void AddInputHook(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Services& services() { return services_; }
  const Services& services() const { return services_; }
  Log& log() { return *services_.log; }
  Prefs& prefs() { return *services_.prefs; }
  Random& random() { return *services_.random; }
  Resources& resources() { return *services_.resources; }
  EventSink& events() { return *services_.events; }

  // Engine modules that live as long as the world (physics, tweens): made
  // on first use, each once. T is built from the world and derives Module.
  // They go after every object, in the reverse order they were made.
  struct Module {
    virtual ~Module() = default;
  };
  template <class T>
  T& GetModule() {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<T*>(m.get())) return *t;
    auto m = std::make_unique<T>(*this);
    T& made = *m;
    modules_.push_back(std::move(m));
    return made;
  }
  // The module if it was made, else null (and it is not made).
  template <class T>
  T* FindModule() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  bool quitRequested() const { return quitRequested_; }
  void Quit() { quitRequested_ = true; }

  // Internal: hooks used by GameObject, Transform and Component.
  void OnComponentAttached(Component& c);
  void OnActiveChanged(GameObject& obj);
  void OnParentChanged(GameObject& obj, Transform* oldParent);
  void OnEnabledChanged(Component& c);

 private:
  GameObject* Build(const Template& tmpl, const std::string& name, std::optional<Vec3> position,
                    std::optional<Quat> rotation, Transform* parent);
  void BeginBuild();
  void EndBuild();
  GameObject* NewObject(std::string name, Transform* parent);
  void Wake(Component& c);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void RefreshActive(GameObject& obj, bool parentActive);
  void RunPendingStarts();
  void RunFixedSteps();
  void RunCallbacks(unsigned mask);
  template <class Hook>
  void RunHooks(const std::vector<Component*>& list, Hook hook);
  void ProcessDestroys();
  void TearDown(GameObject& obj);
  void TearDown(Component& c);
  // Tears down the live roots (all, or all but the kept ones) pass after
  // pass, until a pass creates no new root.
  void TearDownRoots(bool keepKept);
  void Reap();
  void SwitchScene(int index);

  Services services_;
  Time time_;
  Scheduler scheduler_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::size_t callbackHoles_[3] = {0, 0, 0};  // left in each list by deactivations
  std::vector<Component*> pendingStart_;
  std::vector<std::vector<GameObject*>> builds_;  // stack of open builds

  struct DelayedDestroy {
    Ref<GameObject> obj;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  // Weak: a scene switch may free a queued object before the frame's end.
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  bool needsReap_ = false;

  std::vector<SceneBuilder> scenes_;
  int activeScene_ = -1;
  std::uint64_t sceneSerial_ = 0;
  std::optional<int> pendingScene_;
  std::uint64_t pendingSceneFrame_ = 0;

  std::map<std::string, Ref<Component>, std::less<>> shared_;

  std::function<void(double)> physicsStep_;
  std::vector<std::function<void()>> frameHooks_;
  std::vector<std::function<void()>> inputHooks_;
  bool quitRequested_ = false;
  bool inTick_ = false;
  bool switching_ = false;
  bool ending_ = false;  // the world is being destroyed
  // Last, so modules go before the hooks that point into them.
  std::vector<std::unique_ptr<Module>> modules_;
};

}  // namespace eng
