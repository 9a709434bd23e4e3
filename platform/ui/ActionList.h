// A list of callbacks raised together (button clicks, slider changes,
// completion events).
//
// Every callback names its owner: the object or component whose state it
// touches. The list holds the owner weakly, so once the owner is destroyed
// its callbacks are skipped and dropped, even when the list lives on
// something else (a HUD button raised by whichever activity is running).
//
//   button->onClick.Add(this, [this] { Kick(); });
//   ...
//   button->onClick.RemoveOwner(this);  // this activity's callbacks only
//
// Raising walks a snapshot, so a listener may add or remove listeners,
// itself included, while the list is raised: one added during a raise
// first runs on the next raise, one removed is skipped at once.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {

template <class... Args>
class ActionList {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id that Remove takes, or 0 when there is no owner (refused).
  int Add(Ref<Object> owner, Fn fn) {
    assert(owner && "ActionList::Add needs the callback's owner");
    if (!owner) return 0;
    const int id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), std::move(fn), true}));
    return id;
  }
  void Remove(int id) {
    Drop([id](const Entry& e) { return e.id == id; });
  }
  // Every callback of one owner.
  void RemoveOwner(const Object* owner) {
    Drop([owner](const Entry& e) { return e.owner.get() == owner; });
  }
  void RemoveAll() {
    Drop([](const Entry&) { return true; });
  }
  // Callbacks whose owner is still alive.
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e->Live() ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](auto& e) { return !e->Live(); });
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->Live() && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Ref<Object> owner;
    Fn fn;
    bool alive;
    bool Live() const { return alive && owner; }
  };
  template <class Pred>
  void Drop(Pred pred) {
    for (auto& e : entries_)
      if (pred(*e)) e->alive = false;
    std::erase_if(entries_, [](auto& e) { return !e->alive; });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  int lastId_ = 0;
};

}  // namespace eng
