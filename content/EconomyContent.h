// The economy's content: the offer dialog, the unicorn screen with its
// roster and item tabs, the flying gem icon, the gem fly on the top bar,
// and the dressing of the gameplay unicorns (the player and rivals).
#pragma once

namespace eng {
class Resources;
}

// After the menu and gameplay content: it dresses their top bar and unicorn.
void RegisterEconomyContent(eng::Resources& resources);
