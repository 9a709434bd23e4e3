/*
 * Runs a state machine over named animation states and poses the object's model from their clips.
 * Each Update takes at most one transition from the list, advances the current state's time, fires
 * the events passed on the way, and then blends the clips into pose_. Time is counted in state
 * lengths, so 1 is the end of the first pass and 2.3 lies in a loop's third. Handlers may call
 * Play at almost any step, so the code checks current_ again after calling out.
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
constexpr float kMaxCyclesPerFrame = 4;
// currentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
}  // namespace

AnimState& AnimState::Plays(std::shared_ptr<const AnimClip> clip, float rate) {
  motions = {{std::move(clip), 0, rate}};
  blendParameter.clear();
  return *this;
}

// Thresholds must rise through the list, because Mix stops at the first one above the parameter.
AnimState& AnimState::BlendsBy(std::string parameter, std::vector<AnimMotion> blended) {
  motions = std::move(blended);
  blendParameter = std::move(parameter);
  return *this;
}

AnimState& Animator::AddState(std::string name, float length, bool loop) {
  // A second add changes only length and loop; events, motions and behaviours set up before stay.
  if (AnimState* existing = FindState(name)) {
    world().log().Warning("Animator on '" + gameObject().name + "': state '" + name + "' added twice; keeping one");
    existing->length = length;
    existing->loop = loop;
    return *existing;
  }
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

const std::string& Animator::currentState() const { return current_ ? current_->name : kNoState; }

// A negative time means "make sure it plays": the current state goes on undisturbed, and another
// one starts at 0. A time of 0 or more restarts even the current state.
void Animator::Play(const std::string& state, float normalizedTime) {
  AnimState* s = FindStateOrLog(state, "Play");
  if (!s) return;
  if (current_ == s && normalizedTime < 0) return;
  Enter(*s, normalizedTime < 0 ? 0 : normalizedTime);
}

void Animator::Enter(AnimState& s, float normalizedTime) {
  // Callbacks may add behaviours: index, and hold each one while it runs.
  if (AnimState* old = current_)
    for (std::size_t i = 0; i < old->behaviours.size(); ++i)
      std::shared_ptr<StateBehaviour>(old->behaviours[i])->OnExit(*this);
  // OnExit has run with the old state still current. The very first state has nothing to fade
  // from.
  if (current_) pose_.BeginFade(crossFade);
  current_ = &s;
  time_ = normalizedTime;
  // Just below the start, so an event placed at the start time fires too.
  eventCursor_ = normalizedTime - 1e-6f;
  for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
    if (current_ != &s) return;  // an OnEnter moved on already
    std::shared_ptr<StateBehaviour>(s.behaviours[i])->OnEnter(*this);
  }
}

// Both comparisons are strict, so a value equal to the threshold satisfies neither Greater nor
// Less.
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

// List order is priority. An empty `from` matches every state, and a transition into the current
// state is passed over, since otherwise a condition that stays true would restart it each frame.
const AnimTransition* Animator::FirstTransition() const {
  const std::string& now = currentState();
  for (const AnimTransition& t : transitions_)
    if ((t.from.empty() || t.from == now) && t.to != now && Holds(t)) return &t;
  return nullptr;
}

void Animator::Update() {
  if (!current_ && !defaultState.empty()) Play(defaultState, 0);
  if (const AnimTransition* t = FirstTransition()) Play(t->to, 0);
  const float dt = time().deltaTime();
  if (current_) Advance(*current_, dt);
  // Reads current_ again because Advance may have switched states; the new one is then posed in
  // the same frame.
  if (current_) PoseModel(*current_, dt);
}

// Finds the two motions around the parameter. With thresholds 0, 2 and 6 and a value of 3, the
// second and third are mixed at weight (3 - 2) / (6 - 2) = 0.25, and speeds 1 and 2 give a rate of
// 1.25. Outside the range, the first or last motion plays alone.
Animator::MotionMix Animator::Mix(const AnimState& s) const {
  const std::vector<AnimMotion>& m = s.motions;
  MotionMix mix;
  if (m.empty()) return mix;
  const float v = m.size() > 1 ? GetFloat(s.blendParameter) : 0;
  mix.first = 0;
  while (mix.first + 1 < static_cast<int>(m.size()) && v >= m[static_cast<std::size_t>(mix.first) + 1].threshold)
    ++mix.first;
  const AnimMotion& a = m[static_cast<std::size_t>(mix.first)];
  mix.rate = a.speed;
  if (mix.first + 1 >= static_cast<int>(m.size()) || v <= a.threshold) return mix;
  const AnimMotion& b = m[static_cast<std::size_t>(mix.first) + 1];
  mix.second = mix.first + 1;
  mix.weight = b.threshold > a.threshold ? (v - a.threshold) / (b.threshold - a.threshold) : 1;
  mix.rate = Lerp(a.speed, b.speed, mix.weight);
  return mix;
}

void Animator::Advance(AnimState& s, float dt) {
  const float from = eventCursor_;
  // At normal speed, 0.02 s of a 0.5 s state adds 0.04. A state without length moves a whole pass
  // each frame, which also avoids dividing by zero.
  time_ += s.length > 0 ? dt * speed * s.speed * Mix(s).rate / s.length : 1.0f;
  const float to = time_ + kClipEndSlack;
  // The cursor keeps the slack, so an event fired slightly early is behind it next frame and does
  // not fire again.
  eventCursor_ = to;
  // Every event time passed in (from, to], once per loop for looping states.
  // A very short looping state passes many cycles a frame; a few are enough.
  const float lastCycleF = s.loop ? std::floor(to) : 0;
  // Going from 0.9 to 1.2 visits cycles 0 and 1, so an event at 0.1 fires at 1.1. Going from 2 to
  // 12.5 visits only cycles 8 to 12. A state that does not loop has cycle 0 alone.
  const float firstCycleF = s.loop ? std::max(std::floor(from), lastCycleF - kMaxCyclesPerFrame) : 0;
  const int firstCycle = static_cast<int>(firstCycleF), lastCycle = static_cast<int>(lastCycleF);
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
    // By index: an event's handler may add events to the state.
    for (std::size_t i = 0; i < s.events.size(); ++i) {
      const float at = static_cast<float>(cycle) + s.events[i].normalizedTime;
      // The name is copied because a handler that adds events can move the stored one in memory.
      if (at > from && at <= to) FireEvent(std::string(s.events[i].name));
      if (current_ != &s) return;  // an event switched state
    }
  for (std::size_t i = 0; i < s.behaviours.size(); ++i) {
    std::shared_ptr<StateBehaviour>(s.behaviours[i])->OnUpdate(*this, time_);
    if (current_ != &s) return;
  }
  // Comes last, so events at the very end and the final OnUpdate still belong to this state.
  if (!s.loop && time_ + kClipEndSlack >= 1 && !s.next.empty()) Play(s.next, 0);
}

void Animator::PoseModel(const AnimState& s, float dt) {
  if (s.motions.empty() && pose_.empty()) return;
  pose_.Clear();
  const MotionMix mix = Mix(s);
  // Skips an unused second motion and motions without a clip. Both clips are sampled at the same
  // time_, which keeps them in step.
  auto add = [&](int motion, float weight) {
    if (motion < 0) return;
    if (const AnimClip* clip = s.motions[static_cast<std::size_t>(motion)].clip.get())
      pose_.Add(gameObject(), *clip, time_, s.loop, weight);
  };
  add(mix.first, 1 - mix.weight);
  add(mix.second, mix.weight);
  pose_.Apply(dt);
}

// Takes a list of references first, since a handler may add or destroy components. Each is checked
// only when its turn comes, so one destroyed or disabled by an earlier handler is passed over. An
// op registered under the event's name takes precedence over OnAnimEvent, and a failed op is
// logged without stopping the rest.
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
