// Weak handles to scene objects and components.
//
// Every engine object owns a small tracker that points back at it. A Ref
// shares the tracker, and the object clears it in its destructor, so a Ref
// to something destroyed reads as empty instead of dangling. Objects are
// only really destroyed at the end of a frame, so a Ref stays valid for the
// rest of the frame in which Destroy was called.
//
// Two ways to read one (platform/engine/README.md, "Handles"):
//   if (auto* bar = hud.get()) ...     // absence is normal: stays quiet
//   if (auto* bar = hud.Expect()) ...  // it must be there: a dead or empty
//                                      // Ref is reported at this line
#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace eng {

class Object;
class GameObject;

struct Tracker {
  Object* target = nullptr;
};

// Base of GameObject and Component: identity plus the tracker.
class Object {
 public:
  Object() : tracker_(std::make_shared<Tracker>(Tracker{this})) {}
  virtual ~Object() { tracker_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Tracker>& tracker() const { return tracker_; }

 private:
  std::shared_ptr<Tracker> tracker_;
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
  Ref(T* p) : tracker_(p ? static_cast<const Object*>(p)->tracker() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  // The target, or null once it is destroyed (or when never set).
  T* get() const {
    if (!tracker_ || !tracker_->target) return nullptr;
    return static_cast<T*>(tracker_->target);
  }
  // The target, which the caller needs alive. A dead or empty Ref is a
  // fault at the call site: reported once per site, an assertion in Debug,
  // and null in release, so the caller's guard skips as get()'s would.
  T* Expect(const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    T* p = get();
    if (!p) ReportDeadRef(TypeName(), static_cast<bool>(tracker_), file, line);
    return p;
  }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref dereferenced after its target died, or before it was set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { tracker_.reset(); }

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
  std::shared_ptr<Tracker> tracker_;
};

}  // namespace eng
