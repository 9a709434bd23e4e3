// The throwing and trigger activities and their props, built from
// primitives, one template per activity the level table names:
//
//   "Gameplay/Activity/CatchCatch"    the catch game: five throws
//   "Gameplay/Activity/FarmThrow"     carry sacks to the fields, crops grow
//   "Gameplay/Activity/SwipeShoot"    swipe the ball at the targets
//   "Gameplay/Activity/DonkeyWell"    pump the well
//   "Gameplay/Activity/SleepyDonkey"  wake the donkey
//   "Gameplay/Activity/SheepRescue"   throw the life ring to the sheep
//   "Gameplay/Activity/FruitTrack"    stars and fruit along a track
//   "Gameplay/Activity/BalloonTrack"  balloons to burst along a track
//
// Each activity is tuned by one settings struct, chosen by episode: the
// later episodes are the harder repeats.
#pragma once

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

class Stats;

void RegisterThrowsContent(eng::Resources& resources);

// The carry points of a character the activities attach things to: mouth,
// back, sack carrier, the life ring it wears, and its "Face" collider.
void AddCarryPoints(eng::GameObject& character, Stats& stats);

// Settings of the activities, by episode (0 to 2).
struct CatchSettings {
  float apex;      // metres over the thrower's hands
  float gravity;   // m/s²
  float distance;  // between the two players
};
struct FarmSettings {
  int fields;   // sacks to throw, one per field (at most 3)
  bool donkey;  // a donkey wrecks the first field until a sack hits it
  bool crows;   // crows sit on the last field until a sack lands there
  float fieldDistance;
};
struct SwipeSettings {
  float distance;    // from the ball to the targets
  float targetSize;  // diameter of a target board
  float NextShootTime;
};
struct WellSettings {
  float waterStartY;  // local height of the water; the bar fills from -0.5 to -0.33
};
struct DonkeySettings {
  int TotalObjective;  // pinches to wake it
};
struct SheepSettings {
  float ringAt, spotAt, sheepAt;  // distances ahead of the activity's centre
  float apex;
};
struct TargetTrackSettings {
  int targets;
  float spacing;  // metres between targets
  float weave;    // how far targets stand off the straight line
};

const CatchSettings& CatchFor(int episode);
const FarmSettings& FarmFor(int episode);
const SwipeSettings& SwipeFor(int episode);
const WellSettings& WellFor(int episode);
const DonkeySettings& DonkeyFor(int episode);
const SheepSettings& SheepFor(int episode);
const TargetTrackSettings& FruitTrackFor(int episode);
const TargetTrackSettings& BalloonTrackFor(int episode);
