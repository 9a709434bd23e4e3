// The battle, the tap-bar activities and the level-end screens: their
// templates, registered once at start.
//
//   "Templates/ActivityCompleted" ("LevelCompleted"), "Templates/ActivityFailed",
//   "Templates/PauseScreen_", "Templates/LevelCompletedVFX";
//   "Gameplay/Activity/Battle", ".../Act5", ".../kicktree", ".../Act3", the
//   activity objects the level table places in its slots.
#pragma once

namespace eng {
class GameObject;
class Resources;
class World;
}  // namespace eng

void RegisterActivitiesContent(eng::Resources& resources);

// The level's reward panel ("ActCompleted"), made hidden in the gameplay
// scene; the level-complete screen's double-gems button opens it.
eng::GameObject* AddRewardPanel(eng::World& world);

// Makes a character a duel fighter: battle stats, the magic spot on its
// horn and the attack, hit and celebration states of its animator.
void AddBattleRig(eng::GameObject& fighter, const eng::Resources& resources);
