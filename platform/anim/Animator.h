// Animation controllers: named states with a length, bool and float
// parameters, transitions, per-state behaviours, timed events, and the
// clips that move the model's parts.
//
//   auto* anim = unicorn->AddComponent<eng::Animator>();
//   anim->AddState("Idle", 1.0f).Plays(breathe);      // first state = default
//   anim->AddState("Jump", 0.8f, /*loop=*/false).Plays(leap).next = "Idle";
//   anim->AddState("Run", 0.6f).BlendsBy("InputMagnitude", {{walk, 0.2f, 0.6f}, {gallop, 0.8f, 1.2f}});
//   anim->AddTransition({"", "Run", "Run", eng::AnimCondition::IfTrue});
//   anim->AddEvent("Attack", 0.6f, "BigMagic");       // at 60 % of the state
//   anim->AddBehaviour<FillWhileDancing>("Dance", this);
//   anim->SetBool("Run", true);
//   anim->Play("unlocklevel");
//
// Each frame, while enabled, the animator takes the first transition whose
// condition holds, then advances the state's normalised time (0 at entry,
// 1 after one length; it keeps growing, so 1.5 is halfway through the
// second loop). It then fires the events it passed, runs the behaviours'
// OnUpdate, moves a finished non-looping state on to `next`, and poses
// the model from the state's clips (Clip.h).
//
// A state with several clips blends the two whose thresholds bracket its
// blend parameter, by where the value lies between them (a walk at low
// speed, a gallop at full), and plays at their blended speed; below the
// first threshold or above the last, that clip plays alone. Every state
// change cross-fades: for `crossFade` seconds the pose moves from the one
// shown at the change to the new state's, and parts the new state leaves
// alone go back to rest. An animator whose states have no clips never
// touches a transform.
//
// Events call, on each enabled component of the same object, the driver
// operation of that name when the class registered one, or OnAnimEvent.
// Parameters that were never set read false / 0. The state is kept while
// the animator is disabled or its object inactive, and so is the pose.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/anim/Pose.h"
#include "platform/engine/Component.h"

namespace eng {

class Animator;

// Game logic attached to one state (enter, every frame, exit).
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnEnter(Animator&) {}
  virtual void OnUpdate(Animator&, float /*normalizedTime*/) {}
  virtual void OnExit(Animator&) {}
};

struct AnimEvent {
  float normalizedTime = 0;  // 0..1 within one cycle
  std::string name;
};

// A clip a state plays. With several, each stands at a value of the
// state's blend parameter.
struct AnimMotion {
  std::shared_ptr<const AnimClip> clip;
  float threshold = 0;  // where this clip plays alone
  float speed = 1;      // its playback rate there, times the state's speed
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds per cycle at speed 1
  bool loop = true;
  float speed = 1;
  std::string next;  // a non-looping state moves on here when done ("" stays)
  std::vector<AnimEvent> events;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  std::vector<AnimMotion> motions;  // in rising threshold order; none: the parts rest
  std::string blendParameter;       // the float that picks between the motions

  AnimState& Plays(std::shared_ptr<const AnimClip> clip, float rate = 1);
  AnimState& BlendsBy(std::string parameter, std::vector<AnimMotion> blended);
};

enum class AnimCondition { IfTrue, IfFalse, Greater, Less };

struct AnimTransition {
  std::string from;  // "" = from any other state
  std::string to;
  std::string parameter;
  AnimCondition condition = AnimCondition::IfTrue;
  float threshold = 0;  // for Greater / Less
};

class Animator final : public Component {
  HB_COMPONENT(Animator)

 public:
  std::string defaultState;  // entered on the first update when nothing plays
  float speed = 1;
  float crossFade = 0.2f;  // seconds a state change blends the pose over

  AnimState& AddState(std::string name, float length = 1, bool loop = true);
  AnimState* FindState(const std::string& name);
  const std::deque<AnimState>& states() const { return states_; }
  void AddTransition(AnimTransition t) { transitions_.push_back(std::move(t)); }
  void AddEvent(const std::string& state, float normalizedTime, std::string eventName);
  template <class T, class... Args>
  T* AddBehaviour(const std::string& state, Args&&... args) {
    AnimState* s = FindStateOrLog(state, "AddBehaviour");
    if (!s) return nullptr;
    auto b = std::make_shared<T>(std::forward<Args>(args)...);
    s->behaviours.push_back(b);
    return b.get();
  }

  // Switches to `state`. Asking for the state already playing keeps its
  // time unless a start time is given.
  void Play(const std::string& state, float normalizedTime = -1);

  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;

  const std::string& currentState() const;
  bool IsInState(const std::string& name) const { return current_ && current_->name == name; }
  float normalizedTime() const { return time_; }

  // Delivers an animation event to the components of this object.
  void FireEvent(const std::string& name);

  void Update() override;

 private:
  // Which of a state's motions play this frame: `first` alone, or blended
  // toward `second` by `weight`; -1 for none.
  struct MotionMix {
    int first = -1, second = -1;
    float weight = 0;
    float rate = 1;
  };

  AnimState* FindStateOrLog(const std::string& name, const char* caller);
  void Enter(AnimState& s, float normalizedTime);
  const AnimTransition* FirstTransition() const;
  bool Holds(const AnimTransition& t) const;
  MotionMix Mix(const AnimState& s) const;
  void Advance(AnimState& s, float dt);
  void PoseModel(const AnimState& s, float dt);

  std::deque<AnimState> states_;  // a deque keeps AddState's references valid
  std::vector<AnimTransition> transitions_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  AnimState* current_ = nullptr;
  float time_ = 0;
  float eventCursor_ = 0;  // events after this time are still to fire
  ModelPose pose_;
};

}  // namespace eng
