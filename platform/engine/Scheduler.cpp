#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
}  // namespace

void Seq::promise_type::unhandled_exception() {
  // A throwing sequence ends; the game goes on.
  std::string what = "unknown exception";
  // Rethrowing is the way to reach the active exception and its text; one of another type keeps
  // the default message.
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (record && record->scheduler) {
    record->scheduler->world().log().Error("sequence ended by exception: " + what);
    // Makes Resume finish the record even when its root has not reached its end.
    record->stopRequested = true;
  }
}

void ArmWait(SeqRecord& rec, std::coroutine_handle<> h, WaitKind kind, double seconds) {
  rec.current = h;
  rec.wait = kind;
  rec.scheduler->Arm(rec, kind, seconds);
}

Scheduler::~Scheduler() {
  for (auto& r : seqs_)
    if (r->root) r->root.destroy();
}

// --- Sequences -----------------------------------------------------------

SeqId Scheduler::Start(Component& owner, Seq seq) {
  if (!seq.valid()) return 0;
  auto rec = std::make_unique<SeqRecord>();
  rec->id = nextId_++;
  rec->owner = &owner;
  rec->scheduler = this;
  rec->root = seq.Release();
  rec->root.promise().record = rec.get();
  rec->current = rec->root;
  rec->index = static_cast<std::uint32_t>(seqs_.size());
  ++owner.seqCount_;
  SeqRecord& r = *rec;
  seqs_.push_back(std::move(rec));
  seqWakes_.push_back({kNever, 0, false});
  SeqId id = r.id;
  Resume(r);
  return id;
}

void Scheduler::Arm(SeqRecord& rec, WaitKind kind, double seconds) {
  const Time& t = world_.time();
  double at = kNextFrame;
  if (kind == WaitKind::Scaled) at = t.timeD() + seconds;
  if (kind == WaitKind::Real) at = t.unscaledTimeD() + seconds;
  seqWakes_[rec.index] = {at, t.frameCount(), kind == WaitKind::Real};
}

void Scheduler::Resume(SeqRecord& r) {
  r.running = true;
  r.wait = WaitKind::None;
  seqWakes_[r.index].at = kNever;  // until it arms its next wait
  // The trampoline: a child awaited, or a finished child's parent, is left
  // in `next` and run from here, so the stack never grows with the chain.
  r.next = r.current;
  while (auto h = std::exchange(r.next, {})) h.resume();
  r.running = false;
  if (r.root.done() || r.stopRequested || r.wait == WaitKind::None) Finish(r);
}

// A stopped sequence is no longer its owner's, even while it runs on to its
// next suspension: the owner may be freed before then.
void Scheduler::Disown(SeqRecord& r) {
  if (!r.owner) return;
  --r.owner->seqCount_;
  r.owner = nullptr;
}

void Scheduler::Finish(SeqRecord& r) {
  if (!r.root) return;
  auto root = std::exchange(r.root, {});
  r.current = {};
  Disown(r);
  seqWakes_[r.index].at = kNever;
  ++finishedSeqs_;
  root.destroy();
}

void Scheduler::Stop(SeqId id) {
  // Ids rise along the list, which only ever loses entries: a binary search.
  auto it = std::lower_bound(seqs_.begin(), seqs_.end(), id, [](const auto& r, SeqId v) { return r->id < v; });
  if (it == seqs_.end() || (*it)->id != id || !(*it)->root) return;
  SeqRecord& r = **it;
  if (r.running) {
    r.stopRequested = true;
    Disown(r);
  } else {
    Finish(r);
  }
}

void Scheduler::StopAll(Component& owner) {
  if (owner.seqCount_ == 0) return;
  // A frame's destructor may start sequences, so collect the ids first.
  std::vector<SeqId> ids;
  for (auto& r : seqs_)
    if (r->owner == &owner && r->root) ids.push_back(r->id);
  for (SeqId id : ids) Stop(id);
}

bool Scheduler::IsRunning(SeqId id) const {
  auto it = std::lower_bound(seqs_.begin(), seqs_.end(), id, [](const auto& r, SeqId v) { return r->id < v; });
  return it != seqs_.end() && (*it)->id == id && (*it)->root && !(*it)->stopRequested;
}

std::size_t Scheduler::SeqCount() const {
  return static_cast<std::size_t>(
      std::count_if(seqs_.begin(), seqs_.end(), [](auto& r) { return r->root && !r->stopRequested; }));
}

void Scheduler::CompactSeqs() {
  if (finishedSeqs_ == 0) return;
  std::size_t w = 0;
  for (std::size_t i = 0; i < seqs_.size(); ++i) {
    if (!seqs_[i]->root) continue;
    seqs_[w] = std::move(seqs_[i]);
    seqWakes_[w] = seqWakes_[i];
    seqs_[w]->index = static_cast<std::uint32_t>(w);
    ++w;
  }
  seqs_.resize(w);
  seqWakes_.resize(w);
  finishedSeqs_ = 0;
}

// --- Delayed calls ---------------------------------------------------------

std::uint32_t Scheduler::NewInvokeSlot() {
  // The slot freed last first: a call that arms itself again from its own
  // callback finds its record still in the cache.
  if (!freeInvokeSlots_.empty()) {
    const std::uint32_t slot = freeInvokeSlots_.back();
    freeInvokeSlots_.pop_back();
    return slot;
  }
  const auto slot = static_cast<std::uint32_t>(invokeGenerations_.size());
  if ((slot >> kChunkShift) == invokeChunks_.size())
    invokeChunks_.push_back(std::make_unique<InvokeRecord[]>(std::size_t{1} << kChunkShift));
  invokeGenerations_.push_back(0);
  return slot;
}

void Scheduler::Invoke(Component& owner, std::string name, std::function<void()> fn, double delay, double period) {
  const std::uint32_t slot = NewInvokeSlot();
  InvokeRecord& r = Slot(slot);
  r.owner = &owner;
  r.period = period;
  r.op = std::move(name);
  r.fn = std::move(fn);
  // Newest first in the owner's chain.
  r.prevOfOwner = kNone;
  r.nextOfOwner = owner.firstInvoke_;
  if (owner.firstInvoke_ != kNone) Slot(owner.firstInvoke_).prevOfOwner = slot;
  owner.firstInvoke_ = slot;
  invokeOrder_.push_back({world_.time().timeD() + delay, world_.time().frameCount(), slot, invokeGenerations_[slot]});
}

void Scheduler::Retire(std::uint32_t slot) {
  InvokeRecord& r = Slot(slot);
  if (!r.owner) return;
  if (r.prevOfOwner != kNone)
    Slot(r.prevOfOwner).nextOfOwner = r.nextOfOwner;
  else
    r.owner->firstInvoke_ = r.nextOfOwner;
  if (r.nextOfOwner != kNone) Slot(r.nextOfOwner).prevOfOwner = r.prevOfOwner;
  r.owner = nullptr;
  r.fn = nullptr;
  ++invokeGenerations_[slot];
  freeInvokeSlots_.push_back(slot);
  ++staleInOrder_;
}

void Scheduler::CancelInvoke(Component& owner, const std::string& op) {
  for (std::uint32_t slot = owner.firstInvoke_; slot != kNone;) {
    const std::uint32_t next = Slot(slot).nextOfOwner;
    if (op.empty() || Slot(slot).op == op) Retire(slot);
    slot = next;
  }
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& op) const {
  for (std::uint32_t slot = owner.firstInvoke_; slot != kNone; slot = Slot(slot).nextOfOwner)
    if (op.empty() || Slot(slot).op == op) return true;
  return false;
}

void Scheduler::DropOwner(Component& owner) {
  StopAll(owner);
  CancelInvoke(owner, "");
}

void Scheduler::CompactInvokes() {
  // Calls that are over leave stale entries in the arming order; squeeze
  // them out once they make a quarter of it, so the cost spreads thin.
  if (staleInOrder_ * 4 < invokeOrder_.size() + 64) return;
  std::erase_if(invokeOrder_, [this](const InvokeEntry& e) { return invokeGenerations_[e.slot] != e.generation; });
  staleInOrder_ = 0;
}

// --- The frame ---------------------------------------------------------------

void Scheduler::RunFrame() {
  scanning_ = true;
  const Time& t = world_.time();
  const std::uint64_t frame = t.frameCount();
  const double scaledNow = t.timeD(), realNow = t.unscaledTimeD();
  // Entries added during the pass were armed this frame and are not due.
  for (std::size_t i = 0; i < seqWakes_.size(); ++i) {
    const SeqWake& w = seqWakes_[i];
    if (w.armedFrame < frame && (w.real ? realNow : scaledNow) + kClockSlack >= w.at) Resume(*seqs_[i]);
  }
  for (std::size_t i = 0; i < invokeOrder_.size(); ++i) {
    const InvokeEntry& e = invokeOrder_[i];
    if (e.armedFrame >= frame || scaledNow + kClockSlack < e.at || invokeGenerations_[e.slot] != e.generation) continue;
    const std::uint32_t slot = e.slot;
    InvokeRecord& r = Slot(slot);
    // The call may cancel itself: a one-shot hands its callback over, a
    // repeating call runs a copy.
    std::function<void()> fn;
    if (r.period > 0) {
      invokeOrder_[i].at += r.period;
      fn = r.fn;
    } else {
      fn = std::move(r.fn);
      Retire(slot);
    }
    if (fn) fn();
  }
  scanning_ = false;
  CompactSeqs();
  CompactInvokes();
}

}  // namespace eng
