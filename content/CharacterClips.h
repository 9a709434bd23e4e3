// The clips of the characters' animator states, by state name: every state
// the game plays on a unicorn, a rival, the old horse, the donkey or a
// sheep, and the wings' own "Folded" and "Flap". They move the frame's
// parts (ModelFrame.h) and the wings' joints, and none of them carries an
// event: the game's events stay where each animator's builder put them.
//
// "Run" walks at a low "InputMagnitude" and gallops at full, blending the
// two in between.
#pragma once

namespace eng {
class Animator;
}

enum class Breed { Horse, Donkey, Sheep };

// Gives every state of `anim` that the breed has a clip for its clip. A
// donkey has its own sleeping, waking and kicking; a sheep paddles and
// floats; the rest is a horse's.
void AnimateStates(eng::Animator& anim, Breed breed = Breed::Horse);
