// Null-safe helpers for the optional pieces of a screen or a level: a scene
// may leave a piece unset, and a list may be shorter than the code expects.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

inline void SetShown(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
inline void SetShown(const eng::Ref<eng::GameObject>& o, bool on) { SetShown(o.get(), on); }
// A component's object.
template <class C>
void SetShown(const eng::Ref<C>& c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// The i-th entry, or null when i is outside the list.
template <class T>
T* At(const std::vector<T*>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}
