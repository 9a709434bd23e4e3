// A component that exists once and survives scene loads. `Instance` finds
// or creates it; a second copy destroys its own object.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

template <class T>
class GenericSingletonClass : public eng::Component {
 public:
  static inline eng::Ref<T> instance;

  static T* Instance(eng::World& world) {
    if (!instance) instance = world.FindOfType<T>(true);
    if (!instance) {
      eng::GameObject* o = world.CreateObject(T::kTypeName);
      instance = o->AddComponent<T>();
    }
    return instance.get();
  }

  void Awake() override {
    world().KeepAlive(&gameObject());
    if (instance && instance.get() != static_cast<T*>(this)) {
      world().Destroy(&gameObject());
      return;
    }
    instance = static_cast<T*>(this);
  }
};
