/*
 * Runs a state machine over named states and turns elapsed time into events and behaviour
 * callbacks. Update picks the state, by default or by transition, and Advance moves its time on;
 * every switch goes through Play and then Enter, which resets the time and the event cursor.
 * Callbacks and events may call Play themselves, so the code compares current_ with the name it
 * started with before going on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

namespace {
// Frame times rarely add up exactly (5 × 0.02 s falls just short of 0.1 s),
// so event times and state ends count as reached this close.
constexpr float kClipEndSlack = 1e-4f;
// Bounds the catch-up in Advance, so a tiny state length cannot make its loop run for thousands of
// cycles.
constexpr float kMaxCyclesPerFrame = 4;
}  // namespace

// Names act as keys. Adding one again changes only its length and loop flag; its events,
// behaviours, speed and next state stay.
AnimState& Animator::AddState(std::string name, float length, bool loop) {
  if (AnimState* existing = FindState(name)) {
    world().log().Warning("Animator on '" + gameObject().name + "': state '" + name + "' added twice; keeping one");
    existing->length = length;
    existing->loop = loop;
    return *existing;
  }
  // This has to come before the name is moved into the new state.
  if (defaultState.empty()) defaultState = name;
  AnimState& s = states_.emplace_back();
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  return s;
}

AnimState* Animator::FindState(const std::string& name) {
  for (AnimState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimState* Animator::FindStateOrLog(const std::string& name, const char* caller) {
  AnimState* s = FindState(name);
  if (!s)
    world().log().Warning(std::string("Animator::") + caller + " on '" + gameObject().name + "': no state '" + name +
                          "'");
  return s;
}

void Animator::AddEvent(const std::string& state, float normalizedTime, std::string eventName) {
  if (AnimState* s = FindStateOrLog(state, "AddEvent")) s->events.push_back({normalizedTime, std::move(eventName)});
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

// A negative time means "not given": it leaves the playing state alone and starts another at 0.
// Play("Run", 0) while in Run restarts it, with OnExit and OnEnter.
void Animator::Play(const std::string& state, float normalizedTime) {
  AnimState* s = FindStateOrLog(state, "Play");
  if (!s) return;
  if (current_ == state && normalizedTime < 0) return;
  Enter(*s, normalizedTime < 0 ? 0 : normalizedTime);
}

void Animator::Enter(AnimState& s, float normalizedTime) {
  if (AnimState* old = FindState(current_)) {
    auto behaviours = old->behaviours;  // a callback may change the list
    for (auto& b : behaviours) b->OnExit(*this);
  }
  current_ = s.name;
  time_ = normalizedTime;
  // Just below the start, so an event placed at the start time fires too.
  eventCursor_ = normalizedTime - 1e-6f;
  auto behaviours = s.behaviours;
  for (auto& b : behaviours) {
    if (current_ != s.name) return;  // an OnEnter moved on already
    b->OnEnter(*this);
  }
}

// Both comparisons are strict, so a value equal to the threshold meets neither. IfFalse also holds
// for a parameter that was never set.
bool Animator::Holds(const AnimTransition& t) const {
  switch (t.condition) {
    case AnimCondition::IfTrue:
      return GetBool(t.parameter);
    case AnimCondition::IfFalse:
      return !GetBool(t.parameter);
    case AnimCondition::Greater:
      return GetFloat(t.parameter) > t.threshold;
    case AnimCondition::Less:
      return GetFloat(t.parameter) < t.threshold;
  }
  return false;
}

// The order of the AddTransition calls is the priority. Skipping transitions into the current
// state stops a from-anywhere one from restarting its target on each frame its condition holds.
const AnimTransition* Animator::FirstTransition() const {
  for (const AnimTransition& t : transitions_)
    if ((t.from.empty() || t.from == current_) && t.to != current_ && Holds(t)) return &t;
  return nullptr;
}

void Animator::Update() {
  if (current_.empty() && !defaultState.empty()) Play(defaultState, 0);
  if (const AnimTransition* t = FirstTransition()) Play(t->to, 0);
  // Looked up only now, as either Play above may have switched state. A state entered this frame
  // also advances this frame.
  AnimState* s = FindState(current_);
  if (s) Advance(*s, time().deltaTime());
}

void Animator::Advance(AnimState& s, float dt) {
  const std::string name = s.name;
  const float from = eventCursor_;
  // With length 0.5 and both speeds 1, a 0.02 s frame adds 0.04. A state without length gains a
  // full cycle per frame, which also avoids a division by zero.
  time_ += s.length > 0 ? dt * speed * s.speed / s.length : 1.0f;
  const float to = time_ + kClipEndSlack;
  // Stored before anything fires: an event may enter another state, and a later write would
  // overwrite the cursor Enter has set.
  eventCursor_ = to;
  // Every event time passed in (from, to], once per loop for looping states.
  const auto events = s.events;
  // A very short looping state passes many cycles a frame; a few are enough.
  const float lastCycleF = s.loop ? std::floor(to) : 0;
  // Going from 0.9 to 7.3 would span cycles 0 to 7; the limit starts at 3, so an event at 0.5
  // fires for 3.5, 4.5, 5.5 and 6.5.
  const float firstCycleF = s.loop ? std::max(std::floor(from), lastCycleF - kMaxCyclesPerFrame) : 0;
  const int firstCycle = static_cast<int>(firstCycleF), lastCycle = static_cast<int>(lastCycleF);
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
    for (const AnimEvent& e : events) {
      const float at = static_cast<float>(cycle) + e.normalizedTime;
      if (at > from && at <= to) FireEvent(e.name);
      if (current_ != name) return;  // an event switched state
    }
  auto behaviours = s.behaviours;
  for (auto& b : behaviours) {
    b->OnUpdate(*this, time_);
    if (current_ != name) return;
  }
  // The next state starts at 0, so time past the end is not carried over.
  if (!s.loop && time_ + kClipEndSlack >= 1 && !s.next.empty()) Play(s.next, 0);
}

// The targets are collected first because a handler may change the component list, and each is
// checked again just before its turn. A failed operation is logged and the remaining components
// still get the event.
void Animator::FireEvent(const std::string& name) {
  std::vector<Ref<Component>> targets;
  for (auto& c : gameObject().components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (OpRegistry::Get().Has(c->TypeName(), name)) {
      const OpResult r = OpRegistry::Get().CallOn(*c, name, std::nullopt);
      if (!r.ok) world().log().Warning("Animation event '" + name + "' on " + c->TypeName() + ": " + r.error);
    } else {
      c->OnAnimEvent(name);
    }
  }
}

}  // namespace eng
