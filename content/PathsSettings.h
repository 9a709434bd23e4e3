// The settings of the path activities, one struct per activity, by how
// hard the level is: the episode plus the number of earlier levels of
// the same activity in it (0 for the first). Later entries are longer,
// faster or fuller, as the statements of the repeats promise.
#pragma once

#include <array>

#include "content/SettingsTable.h"

// The obstacle run: stretches of path between waypoints, with logs that
// roll across it and, later, cannons that fire across it. The rider runs at `speed` while the control is held.
struct ChaseSettings {
  int stretches;         // waypoints after the start
  float stretchLength;   // metres between waypoints
  float speed;           // the rider's running speed
  int rollingLogs;       // one per stretch from the second on, up to this
  float logLeg;          // seconds for a log to roll across
  int cannons;           // beside the path, firing across it
  float cannonInterval;  // seconds between shots
};

// The race against one rival: the rival's head start grows.
struct TapRaceSettings {
  float trackLength;
  float rivalHeadStart;  // metres
  float rivalMaxSpeed;
};

// The solo track: hurdles that pop up ahead.
struct TrackSettings {
  float trackLength;
  int hurdles;
};

// The free race against opponents that run their own lines.
struct FreeRaceSettings {
  float trackLength;
  int opponents;
  float opponentSpeed;  // the player runs at 5 at full stick
};

// The surf: waypoints on the water, fences across the way.
struct SurfSettings {
  int waypoints;
  int fences;
  float boardSpeed;  // until the first fence hit; 13 after any
};

// The ride to the marked place.
struct ReachSettings {
  float distance;  // metres from the spawn spot to the marker
};

inline constexpr int kPathLevels = 4;

inline constexpr std::array<ChaseSettings, kPathLevels> kChase = {{
    {3, 9, 6, 2, 2.4f, 0, 0},
    {4, 9, 6, 3, 2.2f, 1, 3.5f},
    {4, 10, 6.5f, 3, 2.0f, 2, 3},
    {5, 10, 7, 4, 1.8f, 2, 2.5f},
}};
inline constexpr std::array<TapRaceSettings, kPathLevels> kTapRace = {{
    {26, 0, 2},
    {30, 2, 2},
    {32, 4, 2},
    {36, 6, 2},
}};
inline constexpr std::array<TrackSettings, kPathLevels> kTrack = {{
    {28, 2},
    {32, 3},
    {36, 4},
    {40, 5},
}};
inline constexpr std::array<FreeRaceSettings, kPathLevels> kFreeRace = {{
    {36, 1, 3.4f},
    {40, 2, 3.7f},
    {44, 2, 3.9f},
    {48, 3, 4.1f},
}};
inline constexpr std::array<SurfSettings, kPathLevels> kSurf = {{
    {5, 2, 8},
    {6, 3, 8.5f},
    {7, 4, 9},
    {8, 5, 9.5f},
}};
inline constexpr std::array<ReachSettings, kPathLevels> kReach = {{
    {22},
    {26},
    {30},
    {34},
}};
