// The donkey of the farm levels: a small grey-brown donkey on the
// four-legged frame (ModelFrame.h), with long ears, a pale muzzle and
// belly, a short upright mane and a thin tail with a dark tuft.
#pragma once

#include "content/ModelFrame.h"

namespace eng {
class GameObject;
}

FrameParts BuildDonkey(eng::GameObject& root);
