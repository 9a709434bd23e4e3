// Runs sequences and delayed calls against the world clock.
//
// Both are kept in arming order and scanned once a frame, so resumption
// order is deterministic. Entries armed during a pass are not due before
// the next frame. Stopping a sequence that is currently running (a
// sequence stopping itself or its owner's others) only marks it; its frame
// is destroyed once it next suspends.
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
  void StopAll(const Component& owner);
  bool IsRunning(SeqId id) const;
  std::size_t SeqCount() const;

  // Delayed calls, keyed by name for cancelling (scaled time).
  void Invoke(Component& owner, std::string name, std::function<void()> fn, double delay, double period);
  void CancelInvoke(const Component& owner, const std::string& op);  // empty op: all
  bool IsInvoking(const Component& owner, const std::string& op) const;

  // Forgets everything owned by a component that is being destroyed.
  void DropOwner(const Component& owner);

  // One frame: resumes due sequences, then fires due delayed calls.
  void RunFrame();

  World& world() { return world_; }
  double ClockFor(WaitKind kind) const;
  std::uint64_t Frame() const;

 private:
  struct InvokeRecord {
    Component* owner;
    std::string op;
    std::function<void()> fn;
    double nextAt;
    double period;  // <= 0: once
    std::uint64_t armedFrame;
    bool dead = false;
  };

  bool Due(const SeqRecord& r) const;
  void Resume(SeqRecord& r);
  void Finish(SeqRecord& r);  // destroys the frame, marks for removal
  void Compact();

  World& world_;
  std::vector<std::unique_ptr<SeqRecord>> seqs_;
  std::vector<InvokeRecord> invokes_;
  SeqId nextId_ = 1;
  bool scanning_ = false;
};

}  // namespace eng
