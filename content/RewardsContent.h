// The timed rewards' content: the daily gift and boost widgets of the main
// menu and the level-end screen, and the templates of the spinning wheel,
// the treasure box and the free stuff panel with its cards.
#pragma once

#include "platform/engine/Ref.h"

namespace eng {
class Button;
class ClipCatalog;
class GameObject;
class Resources;
}  // namespace eng
class MainMenu;
class PauseScreen;

// The main menu's "Daily Reward" button, with its timer and gifts.
void AddDailyReward(eng::GameObject& menu, MainMenu& mainMenu);
// Puts the boost timer on the main menu's "Horse Stable" button.
void AddMenuBoost(eng::Button& stable, MainMenu& mainMenu);
// The level-end screen's "Boost": the free boost, its video offer and the
// hint shown when energy runs out.
void AddLevelEndBoost(eng::GameObject& panel, PauseScreen& screen, eng::Ref<PauseScreen> ref);
// The gift bar's half and full events on its animation.
void AddGiftBarEvents(eng::GameObject& filler, eng::GameObject& bar);

void RegisterRewardsContent(eng::Resources& resources, eng::ClipCatalog& clips);
