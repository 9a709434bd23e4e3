/*
 * Hands a component's enabling, sequences and delayed calls on to its World and the World's
 * scheduler. New sequences and delayed calls are refused once dead_ is set.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace eng {

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already changed here, so the world's handler sees the new state. Without an owner
  // only the flag changes.
  if (owner_) owner_->world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !dead_; }

SeqId Component::StartSeq(Seq seq) {
  // An inactive or dying object cannot run sequences, as in any engine.
  if (!owner_ || !owner_->activeInHierarchy() || dead_) return 0;
  return world().scheduler().Start(*this, std::move(seq));
}

void Component::StopSeq(SeqId id) { world().scheduler().Stop(id); }
void Component::StopAllSeqs() { world().scheduler().StopAll(*this); }

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
  if (dead_) return;
  // Unlike StartSeq, this accepts an inactive object. InvokeRepeating makes the same scheduler
  // call with its own period, so a period of 0 there equals a plain Invoke.
  world_->scheduler().Invoke(*this, std::move(name), std::move(fn), delay, 0);
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float first, float period) {
  if (dead_) return;
  world_->scheduler().Invoke(*this, std::move(name), std::move(fn), first, period);
}

void Component::CancelInvoke(const std::string& name) { world().scheduler().CancelInvoke(*this, name); }

bool Component::IsInvoking(const std::string& name) const { return world().scheduler().IsInvoking(*this, name); }

}  // namespace eng
