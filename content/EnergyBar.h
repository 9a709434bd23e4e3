// The energy part of a top bar: avatar, energy number, bits number and the
// row of bit slots. Any top bar (the menu's, the HUD header) attaches the
// same counter to its energy group and hands it its buttons.
#pragma once

namespace eng {
class GameObject;
}
class UniversalHealthManger;

// Adds the counter's labels and slots under `group` and returns its manager.
UniversalHealthManger* AttachEnergyCounter(eng::GameObject& group);
// A whole energy group with its add buttons and the gem counter, for a
// top bar of the gameplay HUD.
UniversalHealthManger* BuildEnergyBar(eng::GameObject& parent);
