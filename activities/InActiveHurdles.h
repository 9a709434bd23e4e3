// A hurdle switch on a track: hides its hurdle every time the player
// passes.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class InActiveHurdles : public eng::Component {
  HB_COMPONENT(InActiveHurdles)

 public:
  eng::Ref<eng::GameObject> Hurdle;
  void OnTriggerEnter(eng::Collider& other) override;
};
