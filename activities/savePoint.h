// A checkpoint: the player riding through it stores where it will come
// back after a fall (its Stats' spawn position and rotation), on every
// entry.
#pragma once

#include "platform/engine/Component.h"

namespace eng {
class Collider;
}

class savePoint : public eng::Component {
  HB_COMPONENT(savePoint)

 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
