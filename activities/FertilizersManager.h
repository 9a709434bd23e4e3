// Fertiliser sacks of the farm throw: one stick (where the sack is thrown)
// is shown at a time, its sack taken off the pile, and each caught sack is
// `ObjectiveFillNum` steps of the objective bar. The catch target advances
// `counter`; after the last stick the activity is won.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class FertilizersManager : public eng::Component {
  HB_COMPONENT(FertilizersManager)

 public:
  int ObjectiveFillNum = 3;
  std::vector<eng::Ref<eng::GameObject>> sticks;
  std::vector<eng::Ref<eng::GameObject>> sacks;
  int counter = 0;

  void Start() override;
  void spawnNext();
  void JumpThrow();
};
