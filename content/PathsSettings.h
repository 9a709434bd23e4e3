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
  float logLeg;          // seconds for a log to roll across: a quicker one leaves shorter gaps
  int cannons;           // beside the path, firing across it
  float cannonInterval;  // seconds between shots
};

// The race against one rival. A good press runs the rider at 3 and holds
// the rival to 1, a poor one gives the rider 1 and the rival 2; the later
// the level, the further down the track the rival starts, so it crosses
// first ahead of a rider who misses presses. (Only the rider's own finish
// ends the race.)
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
  float jumpHeight;  // the top of a jump: a lower one clears a fence for a shorter moment
};

// The ride to the marked place; the later ones lie off to the side and
// behind, where only the arrow on the screen shows the way.
struct ReachSettings {
  float distance;  // metres from the spawn spot to the marker
  float bearing;   // degrees from the way the unicorn faces there, positive to its right
};

inline constexpr int kPathLevels = 4;

inline constexpr std::array<ChaseSettings, kPathLevels> kChase = {{
    {3, 9, 6, 2, 2.4f, 0, 0},
    {4, 9, 6, 3, 2.0f, 1, 3},
    {4, 10, 6.5f, 3, 1.7f, 2, 2.5f},
    {5, 10, 7, 4, 1.5f, 3, 2.2f},
}};
inline constexpr std::array<TapRaceSettings, kPathLevels> kTapRace = {{
    {26, 0, 2},
    {32, 10, 2},
    {40, 22, 2},
    {44, 26, 2},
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
    {5, 2, 8, 3.5f},
    {6, 3, 9, 3},
    {7, 4, 10, 2.6f},
    {8, 5, 11, 2.3f},
}};
inline constexpr std::array<ReachSettings, kPathLevels> kReach = {{
    {21, -21},
    {25, -21},
    {32, 110},
    {36, 135},
}};
