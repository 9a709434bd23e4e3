// The 54 activity slots of the game: for each episode and activity index,
// the activity that is played there, its statement text number and its
// name text number. The activity panel's buttons and the level controller
// both follow this table, so a slot's texts always match what is played.
//
// Keys built from it: statement "ACT" + episode + statement ("ACT012"),
// name "ACTSELECT" + episode + name ("ACTSELECT012").
//
// A slot marked temporary is meant for an activity that is not built yet
// (named in the comment) and holds one of the built ones until then; its
// texts describe the activity held.
//
// In the gameplay scene each slot plays the template registered as
// "Gameplay/Activity/<activity>"; until an activity's template is in the
// game, its slots play the temporary gauge-press stand-in.
#pragma once

#include <array>
#include <string>

#include "core/GameConstants.h"

struct LevelSlot {
  int episode;
  int index;
  // "Battle", "Act5" (trampoline), "kicktree", "Act3" (horn magic), "CatchCatch",
  // "FarmThrow", "SwipeShoot", "DonkeyWell", "SleepyDonkey", "SheepRescue",
  // "FruitTrack", "BalloonTrack"; "ChasePath" (obstacle run),
  // "AutoRace" (race against a rival), "AutoTrackTarget" (solo track),
  // "Racing" (free race), "SurfBoard", "OnReachComplete" (ride to the
  // marked place)
  const char* activity;
  bool temporary;
  int statement;
  int name;
};

inline constexpr int kEpisodes = GameConstants::Episodes;

// clang-format off
inline constexpr std::array<LevelSlot, std::size_t{kEpisodes} * GameConstants::MaxActs> kLevelPlan = {{
    // Episode 0: the farm.
    {0, 0, "Act5", false, 1, 1},
    {0, 1, "kicktree", false, 2, 2},
    {0, 2, "Act3", false, 3, 3},
    {0, 3, "ChasePath", false, 4, 4},
    {0, 4, "Battle", false, 5, 5},
    {0, 5, "FruitTrack", false, 6, 6},
    {0, 6, "AutoRace", false, 7, 7},
    {0, 7, "CatchCatch", false, 8, 8},
    {0, 8, "Act5", false, 9, 9},
    {0, 9, "DonkeyWell", false, 10, 10},
    {0, 10, "SwipeShoot", false, 11, 11},
    {0, 11, "Battle", false, 12, 12},
    {0, 12, "SheepRescue", false, 13, 13},
    {0, 13, "kicktree", false, 14, 14},
    {0, 14, "SurfBoard", false, 15, 15},
    {0, 15, "SleepyDonkey", false, 16, 16},
    {0, 16, "Act3", false, 17, 17},
    {0, 17, "Battle", false, 18, 18},
    // Episode 1: the forest.
    {1, 0, "kicktree", false, 1, 1},
    {1, 1, "OnReachComplete", false, 2, 2},  // its arrival puts on the hooves
    {1, 2, "Battle", false, 3, 3},
    {1, 3, "AutoTrackTarget", false, 4, 4},
    {1, 4, "ChasePath", false, 5, 5},
    {1, 5, "FruitTrack", false, 6, 6},
    {1, 6, "Act3", false, 7, 7},
    {1, 7, "BalloonTrack", false, 8, 8},
    {1, 8, "DonkeyWell", false, 9, 9},
    {1, 9, "kicktree", false, 10, 10},
    {1, 10, "SurfBoard", false, 11, 11},
    {1, 11, "Battle", false, 12, 12},
    {1, 12, "Act5", false, 13, 13},
    {1, 13, "SleepyDonkey", false, 14, 14},
    {1, 14, "SwipeShoot", false, 15, 15},
    {1, 15, "FarmThrow", false, 16, 16},
    {1, 16, "Racing", false, 17, 17},
    {1, 17, "Battle", false, 18, 18},
    // Episode 2: the mountains.
    {2, 0, "Act3", false, 1, 1},
    {2, 1, "OnReachComplete", false, 2, 2},  // its arrival puts on the hooves
    {2, 2, "Act5", false, 3, 3},
    {2, 3, "ChasePath", false, 4, 4},
    {2, 4, "SurfBoard", false, 5, 5},
    {2, 5, "FruitTrack", false, 6, 6},
    {2, 6, "kicktree", false, 7, 7},
    {2, 7, "SheepRescue", false, 8, 8},
    {2, 8, "Act3", false, 9, 9},
    {2, 9, "AutoRace", false, 10, 10},
    {2, 10, "SwipeShoot", false, 11, 11},
    {2, 11, "DonkeyWell", false, 12, 12},
    {2, 12, "FarmThrow", false, 13, 13},
    {2, 13, "Battle", false, 14, 14},
    {2, 14, "Act5", false, 15, 15},
    {2, 15, "SleepyDonkey", false, 16, 16},
    {2, 16, "ChasePath", false, 17, 17},
    {2, 17, "Battle", false, 18, 18},
}};
// clang-format on

// The slot of (episode, index); out-of-range values fall back to the
// nearest slot, so a corrupt store never reads outside the table.
inline const LevelSlot& PlanSlot(int episode, int index) {
  const int e = GameConstants::ClampEpisode(episode);
  const int i = index < 0 ? 0 : index >= GameConstants::MaxActs ? GameConstants::MaxActs - 1 : index;
  return kLevelPlan[static_cast<std::size_t>(e) * GameConstants::MaxActs + static_cast<std::size_t>(i)];
}

inline std::string StatementKey(const LevelSlot& s) {
  return GameConstants::Activity + std::to_string(s.episode) + std::to_string(s.statement);
}

inline std::string NameKey(const LevelSlot& s) {
  return "ACTSELECT" + std::to_string(s.episode) + std::to_string(s.name);
}
