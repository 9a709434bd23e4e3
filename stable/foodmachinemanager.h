// The food machine's effects: its pouring animation calls PlayParticales
// when the food drops.
#pragma once
#include <vector>
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Particles;
}

class foodmachinemanager : public eng::Component {
  HB_COMPONENT(foodmachinemanager)

 public:
  std::vector<eng::Ref<eng::Particles>> PS;  // scene value

  void PlayParticales();
};
