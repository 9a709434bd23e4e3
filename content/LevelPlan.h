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
  // "Battle", "Act5" (trampoline), "kicktree", "Act3" (horn magic),
  // "ChasePath" (obstacle run), "AutoRace" (race against a rival),
  // "AutoTrackTarget" (solo track), "Racing" (free race), "SurfBoard",
  // "OnReachComplete" (ride to the marked place)
  const char* activity;
  bool temporary;
  int statement;
  int name;
};

inline constexpr int kEpisodes = GameConstants::Episodes;

// clang-format off
inline constexpr std::array<LevelSlot, kEpisodes * GameConstants::MaxActs> kLevelPlan = {{
    // Episode 0: the farm.
    {0, 0, "Act5", false, 1, 1},
    {0, 1, "kicktree", false, 2, 2},
    {0, 2, "Act3", false, 3, 3},
    {0, 3, "ChasePath", false, 4, 4},
    {0, 4, "Battle", false, 5, 5},
    {0, 5, "AutoRace", false, 6, 6},
    {0, 6, "Act3", true, 7, 7},        // eat fruit
    {0, 7, "Battle", true, 8, 8},      // catch and throw
    {0, 8, "Act5", false, 9, 9},
    {0, 9, "kicktree", true, 10, 10},  // pump the well
    {0, 10, "Act3", true, 11, 11},     // swipe shooting
    {0, 11, "Battle", false, 12, 12},
    {0, 12, "Act5", true, 13, 13},     // rescue the sheep
    {0, 13, "kicktree", false, 14, 14},
    {0, 14, "SurfBoard", false, 15, 15},
    {0, 15, "Battle", true, 16, 16},   // wake the donkey
    {0, 16, "Act3", false, 17, 17},
    {0, 17, "Battle", false, 18, 18},
    // Episode 1: the forest.
    {1, 0, "kicktree", false, 1, 1},
    {1, 1, "OnReachComplete", false, 2, 2},  // its arrival puts on the hooves
    {1, 2, "Battle", false, 3, 3},
    {1, 3, "AutoTrackTarget", false, 4, 4},
    {1, 4, "ChasePath", false, 5, 5},
    {1, 5, "kicktree", true, 6, 6},    // pump the well
    {1, 6, "Act3", false, 7, 7},
    {1, 7, "Battle", true, 8, 8},      // catch and throw
    {1, 8, "Act5", true, 9, 9},        // eat fruit
    {1, 9, "kicktree", false, 10, 10},
    {1, 10, "SurfBoard", false, 11, 11},
    {1, 11, "Battle", false, 12, 12},
    {1, 12, "Act5", false, 13, 13},
    {1, 13, "kicktree", true, 14, 14}, // wake the donkey
    {1, 14, "Act3", true, 15, 15},     // swipe shooting
    {1, 15, "Battle", true, 16, 16},   // rescue the sheep
    {1, 16, "Racing", false, 17, 17},
    {1, 17, "Battle", false, 18, 18},
    // Episode 2: the mountains.
    {2, 0, "Act3", false, 1, 1},
    {2, 1, "OnReachComplete", false, 2, 2},  // its arrival puts on the hooves
    {2, 2, "Act5", false, 3, 3},
    {2, 3, "ChasePath", false, 4, 4},
    {2, 4, "SurfBoard", false, 5, 5},
    {2, 5, "Battle", true, 6, 6},      // catch and throw
    {2, 6, "kicktree", false, 7, 7},
    {2, 7, "Act5", true, 8, 8},        // rescue the sheep
    {2, 8, "Act3", false, 9, 9},
    {2, 9, "AutoRace", false, 10, 10},
    {2, 10, "Act5", true, 11, 11},     // swipe shooting
    {2, 11, "kicktree", true, 12, 12}, // pump the well
    {2, 12, "Act3", true, 13, 13},     // eat fruit
    {2, 13, "Battle", false, 14, 14},
    {2, 14, "Act5", false, 15, 15},
    {2, 15, "kicktree", true, 16, 16}, // wake the donkey
    {2, 16, "ChasePath", false, 17, 17},
    {2, 17, "Battle", false, 18, 18},
}};
// clang-format on

// The slot of (episode, index); out-of-range values fall back to the
// nearest slot, so a corrupt store never reads outside the table.
inline const LevelSlot& PlanSlot(int episode, int index) {
  const int e = GameConstants::ClampEpisode(episode);
  const int i = index < 0 ? 0 : index >= GameConstants::MaxActs ? GameConstants::MaxActs - 1 : index;
  return kLevelPlan[static_cast<std::size_t>(e * GameConstants::MaxActs + i)];
}

inline std::string StatementKey(const LevelSlot& s) {
  return GameConstants::Activity + std::to_string(s.episode) + std::to_string(s.statement);
}

inline std::string NameKey(const LevelSlot& s) {
  return "ACTSELECT" + std::to_string(s.episode) + std::to_string(s.name);
}
