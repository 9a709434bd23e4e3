// The old farm horse some levels are played with: a big brown draught
// horse on the four-legged frame (ModelFrame.h), its neck lower and its
// muzzle grey with age, a dark shaggy mane and tail, white feathering over
// its hooves and a worn blanket on its back. No horn, no wings.
#pragma once

#include "content/ModelFrame.h"

namespace eng {
class GameObject;
}

FrameParts BuildOldHorse(eng::GameObject& root);
