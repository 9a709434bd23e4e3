// A hurdle switch on a track: shows its hurdle when the player first
// passes, then removes itself, so it fires once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class ActiveHurdles : public eng::Component {
  HB_COMPONENT(ActiveHurdles)

 public:
  eng::Ref<eng::GameObject> Hurdle;
  void OnTriggerEnter(eng::Collider& other) override;
};
