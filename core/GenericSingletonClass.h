// A component that exists once and survives scene loads. `Instance` finds
// or creates it and registers it on the world; a second copy destroys its
// own object.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

template <class T>
class GenericSingletonClass : public eng::Component {
 public:
  static T* Instance(eng::World& world) {
    if (T* kept = world.Get<T>()) return kept;
    T* found = world.FindOfType<T>(true);
    if (!found) found = world.CreateObject(T::kTypeName)->template AddComponent<T>();
    world.Register(*found);
    return found;
  }

  void Awake() override {
    world().KeepAlive(&gameObject());
    if (T* kept = world().template Get<T>(); kept && kept != static_cast<T*>(this)) {
      world().Destroy(&gameObject());
      return;
    }
    world().Register(*static_cast<T*>(this));
  }
};
