// Components: the behaviour attached to scene objects.
//
// Lifecycle, in engine order:
//   Awake      once, when the object is first active (synchronously inside
//              Instantiate, or after a whole scene or template is built)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the first frame update after it was enabled
//   FixedUpdate / Update / LateUpdate   every step or frame while active
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, at the end of the frame in which it was destroyed
//   OnAppResume   when the app comes back to the foreground
//
// Every concrete component class puts HB_COMPONENT(ClassName) in its body,
// which names the type and tells the world which per-frame callbacks the
// class really overrides.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/engine/Ref.h"
#include "platform/engine/Seq.h"
#include "platform/engine/Time.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

enum CallbackMask : unsigned {
  kCbUpdate = 1u << 0,
  kCbLateUpdate = 1u << 1,
  kCbFixedUpdate = 1u << 2,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  const Time& time() const { return *time_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual const char* TypeName() const = 0;
  virtual unsigned CallbackMask() const { return 0; }

  // Sequences owned by this component.
  SeqId StartSeq(Seq seq);
  void StopSeq(SeqId id);
  void StopAllSeqs();

  // Delayed calls in scaled time, named so they can be cancelled. They
  // survive deactivation and end with the component.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void InvokeRepeating(std::string name, std::function<void()> fn, float first, float period);
  void CancelInvoke(const std::string& op = "");
  bool IsInvoking(const std::string& op) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppResume() {}
  // After a scene finished building, on components of kept-alive objects.
  virtual void OnSceneLoaded(int /*buildIndex*/) {}

  // Contacts, delivered to both participants.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Animation events that name no registered operation of the class.
  virtual void OnAnimEvent(const std::string&) {}

  bool IsDestroying() const { return destroying_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Scheduler;
  // The scheduler's book-keeping: live sequences owned, and the first of
  // this component's delayed calls (a chain through the scheduler's slots).
  std::uint32_t seqCount_ = 0;
  GameObject* owner_ = nullptr;
  // The owner's transform, world and clock, at hand for the per-frame calls.
  Transform* transform_ = nullptr;
  World* world_ = nullptr;
  const Time* time_ = nullptr;
  std::uint32_t firstInvoke_ = UINT32_MAX;
  int callbackSlot_[3] = {-1, -1, -1};  // index in the world's per-frame lists
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableActive_ = false;  // OnEnable delivered, OnDisable not yet
  bool startPending_ = false;
  bool destroying_ = false;
  bool dead_ = false;  // torn down; removed at the end of the frame
};

}  // namespace eng

// The per-frame checks sit inside the class so they also see private overrides.
#define HB_COMPONENT(T)                                                                                               \
 public:                                                                                                              \
  static constexpr const char* kTypeName = #T;                                                                        \
  const char* TypeName() const override { return kTypeName; }                                                         \
  unsigned CallbackMask() const override {                                                                            \
    unsigned m = 0;                                                                                                   \
    if constexpr (!std::is_same_v<decltype(&T::Update), void (::eng::Component::*)()>) m |= ::eng::kCbUpdate;         \
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (::eng::Component::*)()>) m |= ::eng::kCbLateUpdate; \
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (::eng::Component::*)()>)                           \
      m |= ::eng::kCbFixedUpdate;                                                                                     \
    return m;                                                                                                         \
  }                                                                                                                   \
                                                                                                                      \
 private:
