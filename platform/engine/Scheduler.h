// Runs sequences and delayed calls against the world clock.
//
// Both are kept in arming order and scanned once a frame, so resumption
// order is deterministic. Entries armed during a pass are not due before
// the next frame. Stopping a sequence that is currently running (a
// sequence stopping itself or its owner's others) only marks it; its frame
// is destroyed once it next suspends.
//
// The scan reads only a packed list of wake times, one entry a sequence or
// call, and touches a sequence or a call only when it is due. Each
// component's delayed calls are also chained together, so cancelling them,
// asking after them or dropping them with a destroyed component takes as
// many steps as the component has calls, however many the world holds; a
// component counts its sequences, so one with none is passed over at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Seq.h"

namespace eng {

class Component;
class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Sequences.
  SeqId Start(Component& owner, Seq seq);
  void Stop(SeqId id);
  void StopAll(Component& owner);
  bool IsRunning(SeqId id) const;
  std::size_t SeqCount() const;

  // Delayed calls, keyed by name for cancelling (scaled time).
  void Invoke(Component& owner, std::string name, std::function<void()> fn, double delay, double period);
  void CancelInvoke(Component& owner, const std::string& op);  // empty op: all
  bool IsInvoking(const Component& owner, const std::string& op) const;

  // Forgets everything owned by a component that is being destroyed.
  void DropOwner(Component& owner);

  // One frame: resumes due sequences, then fires due delayed calls.
  void RunFrame();

  World& world() { return world_; }
  // Arms the wait of a sequence about to suspend (the awaiters' ArmWait).
  void Arm(SeqRecord& rec, WaitKind kind, double seconds);

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // When a sequence is next due: a time on its clock and the frame it was
  // armed in. A time of infinity is never due (it runs, or it is over);
  // minus infinity is due on the next frame.
  struct SeqWake {
    double at;
    std::uint64_t armedFrame;
    bool real;  // on the unscaled clock
  };

  // A delayed call. Slots come in chunks that never move, and a live call
  // is linked into its owner's chain. A slot is free again as soon as its
  // call is over; its generation tells the old entry in the arming order
  // from a new call's.
  struct InvokeRecord {
    Component* owner = nullptr;  // null once the call is over
    std::uint32_t prevOfOwner = kNone, nextOfOwner = kNone;
    double period = 0;  // <= 0: once
    std::string op;
    std::function<void()> fn;
  };
  // A delayed call in the arming order, due as a sequence would be (on the
  // scaled clock). Stale once its slot's generation has moved on.
  struct InvokeEntry {
    double at;
    std::uint64_t armedFrame;
    std::uint32_t slot, generation;
  };
  static constexpr std::uint32_t kChunkShift = 8;  // 256 calls a chunk

  void Resume(SeqRecord& r);
  void Finish(SeqRecord& r);  // destroys the frame; the record goes at the next compaction
  void Disown(SeqRecord& r);
  void CompactSeqs();
  InvokeRecord& Slot(std::uint32_t slot) const {
    return invokeChunks_[slot >> kChunkShift][slot & ((1u << kChunkShift) - 1)];
  }
  std::uint32_t NewInvokeSlot();
  // Ends a delayed call: unlinks it from its owner, frees its callback and
  // its slot.
  void Retire(std::uint32_t slot);
  void CompactInvokes();

  World& world_;
  std::vector<std::unique_ptr<SeqRecord>> seqs_;  // by id, which is arming order
  std::vector<SeqWake> seqWakes_;                 // beside seqs_
  std::size_t finishedSeqs_ = 0;                  // records in seqs_ whose sequence is over
  SeqId nextId_ = 1;
  bool scanning_ = false;

  std::vector<std::unique_ptr<InvokeRecord[]>> invokeChunks_;
  std::vector<std::uint32_t> invokeGenerations_;  // by slot
  std::vector<std::uint32_t> freeInvokeSlots_;
  std::vector<InvokeEntry> invokeOrder_;  // arming order, the retired ones included
  std::size_t staleInOrder_ = 0;
};

}  // namespace eng
