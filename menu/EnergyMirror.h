// A copy of the top bar's energy on a screen shown over it (the level end,
// the stable's completion screen): the energy number, the bits as a number
// and as a fill, and one slot per bit. Screens take the fields as their
// own and follow the wallet's energy while they live.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace eng {
class Component;
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng

struct EnergyMirror {
  eng::Ref<eng::Text> HealthCount;
  eng::Ref<eng::Text> HealthBits;
  eng::Ref<eng::Image> HealthBitsRemaing;
  std::vector<eng::Ref<eng::GameObject>> Bits;

  // Shows the energy now.
  void ShowEnergy(eng::World& world) const;
  // Shows it again at every change of the wallet's energy while `screen`
  // (the component carrying this mirror) lives.
  void FollowEnergy(eng::Component& screen);
};
