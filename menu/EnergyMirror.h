// A copy of the top bar's energy on a screen shown over it (the level end,
// the stable's completion screen): the count, the bits as a number and as a
// fill, and one slot per bit. Screens take the fields as their own.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace eng {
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

  // Copies what the world's energy display shows now; nothing without one.
  void ShowEnergy(eng::World& world) const;
};
