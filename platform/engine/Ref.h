// Weak handles to scene objects and components.
//
// Every live engine object holds a slot in one table of handles. A Ref
// names the slot and the generation the slot had when the Ref was taken;
// when the object goes, the slot's generation moves on (and the slot is
// used again), so every Ref to it reads as empty instead of dangling. A Ref
// is two numbers: copying one costs nothing and keeps nothing alive.
// Objects are only really destroyed at the end of a frame, so a Ref stays
// valid for the rest of the frame in which Destroy was called.
//
// Two ways to read one (platform/engine/README.md, "Handles"):
//   if (auto* bar = hud.get()) ...     // absence is normal: stays quiet
//   if (auto* bar = hud.Expect()) ...  // it must be there: a dead or empty
//                                      // Ref is reported at this line
#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "platform/engine/Pool.h"

namespace eng {

class Object;
class GameObject;

struct HandleSlot {
  Object* target = nullptr;
  std::uint32_t generation = 1;  // never 0, the generation of a Ref never set
  std::uint32_t nextFree = 0;
};

// The table is process-wide, as object addresses are. It is made at compile
// time and never freed, so it is there for objects made before main() and
// for Refs read after it. It grows by pages that never move.
class HandleTable {
 public:
  std::uint32_t Acquire(Object* target);
  void Release(std::uint32_t slot);
  const HandleSlot& operator[](std::uint32_t slot) const { return At(slot); }

 private:
  static constexpr std::uint32_t kNoSlot = UINT32_MAX;
  static constexpr std::uint32_t kPageShift = 12;  // 4096 slots a page
  HandleSlot& At(std::uint32_t slot) const { return pages_[slot >> kPageShift][slot & ((1u << kPageShift) - 1)]; }
  HandleSlot** pages_ = nullptr;
  std::uint32_t size_ = 0, pageCount_ = 0, pageCapacity_ = 0;
  std::uint32_t freeHead_ = kNoSlot;
};

inline constinit HandleTable gHandles;

// Base of GameObject and Component: identity plus the handle slot. Both
// live in the engine's pool (Pool.h).
class Object : public Pooled {
 public:
  Object() : handleSlot_(gHandles.Acquire(this)) {}
  virtual ~Object() { gHandles.Release(handleSlot_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t handleSlot() const { return handleSlot_; }

 private:
  std::uint32_t handleSlot_;
};

// Writes "[error] Ref<type> used at file:line after its target died" (or
// "before it was set") to stderr, the first time a call site hits it, then
// fails an assertion: a Debug build stops there.
void ReportDeadRef(const char* type, bool wasSet, const char* file, int line);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (!p) return;
    slot_ = static_cast<const Object*>(p)->handleSlot();
    generation_ = gHandles[slot_].generation;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : slot_(o.slot_), generation_(o.generation_) {}

  // The target, or null once it is destroyed (or when never set).
  T* get() const {
    if (generation_ == 0) return nullptr;
    const HandleSlot& s = gHandles[slot_];
    return s.generation == generation_ ? static_cast<T*>(s.target) : nullptr;
  }
  // The target, which the caller needs alive. A dead or empty Ref is a
  // fault at the call site: reported once per site, an assertion in Debug,
  // and null in release, so the caller's guard skips as get()'s would.
  T* Expect(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    T* p = get();
    if (!p) ReportDeadRef(TypeName(), generation_ != 0, file, line);
    return p;
  }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref dereferenced after its target died, or before it was set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static constexpr const char* TypeName() {
    if constexpr (requires { T::kTypeName; })
      return T::kTypeName;
    else if constexpr (std::is_same_v<T, GameObject>)
      return "GameObject";
    else
      return "Object";
  }
  template <class U>
  friend class Ref;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: never set
};

}  // namespace eng
