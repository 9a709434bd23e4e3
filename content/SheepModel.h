// The sheep of the rescue: a round white fleece on short dark legs, a dark
// face with ears out to the sides, on the four-legged frame (ModelFrame.h)
// so it paddles and looks about as the others move.
#pragma once

#include "content/ModelFrame.h"

namespace eng {
class GameObject;
}

FrameParts BuildSheep(eng::GameObject& root);
