// The trampoline jump added to the character kit's input reader: the
// character jumps, spending stamina, when the kit's jump conditions hold.
#pragma once

namespace eng {
class RigInput;
}

// True when the character jumped.
bool JumpOnTrampoline(eng::RigInput& input);
