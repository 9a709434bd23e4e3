// The path activities' templates, registered once at start:
//
//   "Gameplay/Activity/ChasePath"       the obstacle run
//   "Gameplay/Activity/AutoRace"        the race against a rival
//   "Gameplay/Activity/AutoTrackTarget" the solo track run
//   "Gameplay/Activity/Racing"          the free race
//   "Gameplay/Activity/SurfBoard"       the surf
//   "Gameplay/Activity/OnReachComplete" the ride to the marked place
//   "Paths/HitSparks", "Paths/SpawnPuff", "Paths/HoovesPop"  their effects
//
// Each level is laid out with the settings of content/PathsSettings.h for
// the level being played.
#pragma once

namespace eng {
class Resources;
}

void RegisterPathsContent(eng::Resources& resources);
