// The energy part of a top bar: avatar, energy number, bits number, the
// row of bit slots and the add-energy and add-gems buttons. Any top bar
// (the HUD header here, the menu's top bar) builds it the same way.
#pragma once

namespace eng {
class GameObject;
}
class UniversalHealthManger;

// Slots in the row; also the bits in one energy unit.
inline constexpr int kEnergyBitsPerUnit = 5;

UniversalHealthManger* BuildEnergyBar(eng::GameObject& parent);
