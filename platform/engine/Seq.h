// Sequences: timed behaviour written as C++20 coroutines.
//
//   eng::Seq Blink() {
//     for (;;) { Show(); co_await eng::Wait(0.5f); Hide(); co_await eng::Wait(0.5f); }
//   }
//   StartSeq(Blink());
//
// A sequence runs synchronously up to its first await when started. Waits
// resume on the first frame whose accumulated (scaled or real) time reaches
// the duration. A sequence belongs to the component that started it: it
// dies when that component's object is deactivated or destroyed, and can
// be stopped by id or all at once. A Seq may also await another Seq, which
// then runs as part of the same sequence.
//
// Control passes between a parent and its child through the scheduler:
// each awaiter leaves the next handle in the sequence's record and
// suspends, and the scheduler's resume loop runs it. So a chain of child
// sequences of any depth runs on a flat stack without relying on tail
// calls (which WebAssembly has only as a post-MVP feature).
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Pool.h"

namespace eng {

class Scheduler;
struct SeqRecord;
using SeqId = std::uint64_t;

enum class WaitKind { None, Scaled, Real, NextFrame };

class Seq {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type : Pooled {
    SeqRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    Seq get_return_object() { return Seq(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Seq() = default;
  explicit Seq(Handle h) : h_(h) {}
  Seq(Seq&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Seq& operator=(Seq&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Seq(const Seq&) = delete;
  Seq& operator=(const Seq&) = delete;
  ~Seq() {
    if (h_) h_.destroy();
  }

  Handle Release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a child sequence runs it inside the caller's sequence.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle h_;
};

// One running sequence, as its frames and the scheduler see it. When it is
// due to wake is kept by the scheduler, beside every other's (ArmWait).
struct SeqRecord : Pooled {
  SeqId id = 0;
  class Component* owner = nullptr;
  Seq::Handle root;
  std::coroutine_handle<> current;
  std::coroutine_handle<> next;  // what the scheduler's resume loop runs next
  Scheduler* scheduler = nullptr;
  std::uint32_t index = 0;  // its place in the scheduler's list
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool stopRequested = false;
};

inline void Seq::ChildAwaiter::await_suspend(Handle parent) noexcept {
  SeqRecord* rec = parent.promise().record;
  child.promise().record = rec;
  child.promise().continuation = parent;
  rec->next = child;
}

// A finished child hands control back to its parent, unless the sequence
// was stopped inside it (a throw, or a stop of its own id): then the whole
// sequence ends here and the parent runs no further.
inline void Seq::FinalAwaiter::await_suspend(Handle h) noexcept {
  SeqRecord* rec = h.promise().record;
  auto cont = h.promise().continuation;
  if (cont && rec && !rec->stopRequested) rec->next = cont;
}

// Arms the current sequence's wait. Defined in Scheduler.cpp.
void ArmWait(SeqRecord& rec, std::coroutine_handle<> h, WaitKind kind, double seconds);

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Seq::Handle h) const { ArmWait(*h.promise().record, h, kind, seconds); }
  void await_resume() const noexcept {}
};

// Waits in scaled game time (frozen while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds}; }
// Waits in unscaled real time.
inline WaitAwaiter WaitReal(double seconds) { return {WaitKind::Real, seconds}; }
// Resumes on the next frame.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }

}  // namespace eng
