// A list of callbacks raised together (button clicks, slider changes,
// completion events). Raising walks a snapshot, so a listener may add or
// remove listeners, itself included, while the list is raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class ActionList {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id that Remove takes.
  int Add(Fn fn) {
    const int id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
    return id;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->alive = false;
    std::erase_if(entries_, [](auto& e) { return !e->alive; });
  }
  void RemoveAll() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->alive && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int lastId_ = 0;
};

}  // namespace eng
