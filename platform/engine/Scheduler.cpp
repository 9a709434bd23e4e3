#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

void Seq::promise_type::unhandled_exception() {
  // A throwing sequence ends; the game goes on.
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (record && record->scheduler) {
    record->scheduler->world().log().Error("sequence ended by exception: " + what);
    record->stopRequested = true;
  }
}

void ArmWait(SeqRecord& rec, std::coroutine_handle<> h, WaitKind kind, double seconds) {
  rec.current = h;
  rec.wait = kind;
  rec.wakeAt = rec.scheduler->ClockFor(kind) + seconds;
  rec.armedFrame = rec.scheduler->Frame();
}

Scheduler::~Scheduler() {
  for (auto& r : seqs_)
    if (r->root) r->root.destroy();
}

double Scheduler::ClockFor(WaitKind kind) const {
  return kind == WaitKind::Real ? world_.time().unscaledTimeD() : world_.time().timeD();
}

std::uint64_t Scheduler::Frame() const { return world_.time().frameCount(); }

SeqId Scheduler::Start(Component& owner, Seq seq) {
  if (!seq.valid()) return 0;
  auto rec = std::make_unique<SeqRecord>();
  rec->id = nextId_++;
  rec->owner = &owner;
  rec->scheduler = this;
  rec->root = seq.Release();
  rec->root.promise().record = rec.get();
  rec->current = rec->root;
  SeqRecord& r = *rec;
  seqs_.push_back(std::move(rec));
  SeqId id = r.id;
  Resume(r);
  return id;
}

void Scheduler::Resume(SeqRecord& r) {
  r.running = true;
  r.wait = WaitKind::None;
  // The trampoline: a child awaited, or a finished child's parent, is left
  // in `next` and run from here, so the stack never grows with the chain.
  r.next = r.current;
  while (auto h = std::exchange(r.next, {})) h.resume();
  r.running = false;
  if (r.root.done() || r.stopRequested || r.wait == WaitKind::None) Finish(r);
}

void Scheduler::Finish(SeqRecord& r) {
  if (!r.root) return;
  auto root = std::exchange(r.root, {});
  r.current = {};
  r.owner = nullptr;
  root.destroy();
  if (!scanning_) Compact();
}

void Scheduler::Stop(SeqId id) {
  for (auto& r : seqs_) {
    if (r->id != id || !r->root) continue;
    if (r->running)
      r->stopRequested = true;
    else
      Finish(*r);
    return;
  }
}

void Scheduler::StopAll(const Component& owner) {
  // Finish may compact the list, so collect the ids first.
  std::vector<SeqId> ids;
  for (auto& r : seqs_)
    if (r->owner == &owner && r->root) ids.push_back(r->id);
  for (SeqId id : ids) Stop(id);
}

bool Scheduler::IsRunning(SeqId id) const {
  for (auto& r : seqs_)
    if (r->id == id) return r->root && !r->stopRequested;
  return false;
}

std::size_t Scheduler::SeqCount() const {
  return static_cast<std::size_t>(
      std::count_if(seqs_.begin(), seqs_.end(), [](auto& r) { return r->root && !r->stopRequested; }));
}

void Scheduler::Invoke(Component& owner, std::string name, std::function<void()> fn, double delay, double period) {
  invokes_.push_back(
      InvokeRecord{&owner, std::move(name), std::move(fn), world_.time().timeD() + delay, period, Frame()});
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& op) {
  for (auto& i : invokes_)
    if (i.owner == &owner && (op.empty() || i.op == op)) i.dead = true;
  if (!scanning_) Compact();
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& op) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeRecord& i) { return !i.dead && i.owner == &owner && (op.empty() || i.op == op); });
}

void Scheduler::DropOwner(const Component& owner) {
  StopAll(owner);
  CancelInvoke(owner, "");
}

bool Scheduler::Due(const SeqRecord& r) const {
  if (!r.root || r.running || r.armedFrame >= Frame()) return false;
  switch (r.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Scaled:
    case WaitKind::Real:
      return ClockFor(r.wait) + kClockSlack >= r.wakeAt;
    case WaitKind::None:
      return false;
  }
  return false;
}

void Scheduler::RunFrame() {
  scanning_ = true;
  // Entries added during the pass were armed this frame and are not due.
  for (std::size_t i = 0; i < seqs_.size(); ++i) {
    SeqRecord& r = *seqs_[i];
    if (r.stopRequested && !r.running) {
      Finish(r);
      continue;
    }
    if (Due(r)) Resume(r);
  }
  const double now = world_.time().timeD();
  for (std::size_t i = 0; i < invokes_.size(); ++i) {
    if (invokes_[i].dead || invokes_[i].armedFrame >= Frame() || now + kClockSlack < invokes_[i].nextAt) continue;
    // Copy out: the call may add invokes and reallocate the list.
    auto fn = invokes_[i].fn;
    if (invokes_[i].period > 0)
      invokes_[i].nextAt += invokes_[i].period;
    else
      invokes_[i].dead = true;
    if (fn) fn();
  }
  scanning_ = false;
  Compact();
}

void Scheduler::Compact() {
  std::erase_if(seqs_, [](auto& r) { return !r->root; });
  std::erase_if(invokes_, [](const InvokeRecord& i) { return i.dead; });
}

}  // namespace eng
