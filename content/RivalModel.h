// The rival unicorn the player races and duels: the unicorn's frame
// (ModelFrame.h) in a rival's coat, with glowing red eyes under frowning
// brows, a long red horn, a spiky dark mane and a dark tail.
#pragma once

#include "content/ModelFrame.h"
#include "platform/engine/Math.h"

namespace eng {
class GameObject;
}

FrameParts BuildRival(eng::GameObject& root, eng::Color coat);
