// Weak handles to scene objects and components.
//
// Every engine object owns a small tracker that points back at it. A Ref
// shares the tracker, and the object clears it in its destructor, so a Ref
// to something destroyed reads as empty instead of dangling. Objects are
// only really destroyed at the end of a frame, so a Ref stays valid for the
// rest of the frame in which Destroy was called.
#pragma once

#include <memory>
#include <type_traits>

namespace eng {

class Object;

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

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : tracker_(p ? static_cast<const Object*>(p)->tracker() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const {
    if (!tracker_ || !tracker_->target) return nullptr;
    return static_cast<T*>(tracker_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { tracker_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Tracker> tracker_;
};

}  // namespace eng
