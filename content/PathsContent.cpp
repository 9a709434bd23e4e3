// Builders of the path activities, in this order: which level is built,
// small builders (rings, flags, banners), effects, the obstacle run, the
// tap races, the free race, the surf and the ride to the marked place.
#include "content/PathsContent.h"
#include "content/Effects.h"
#include "content/Palette.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "activities/ActiveHurdles.h"
#include "activities/AnimationTrigger.h"
#include "activities/AutoRace.h"
#include "activities/AutoTrackTarget.h"
#include "activities/ChasePath.h"
#include "activities/ChasePathToAccel.h"
#include "activities/FinihLine.h"
#include "activities/FinishLine.h"
#include "activities/FriendShip.h"
#include "activities/InActiveHurdles.h"
#include "activities/MissionWaypoint.h"
#include "activities/ObstacleRace.h"
#include "activities/OnReachComplete.h"
#include "activities/PingPong.h"
#include "activities/Racing.h"
#include "activities/SurfBoard.h"
#include "activities/SurfStarter.h"
#include "activities/TargetDistance.h"
#include "activities/TriggerActivity.h"
#include "activities/savePoint.h"
#include "activities/surfHitFence.h"
#include "activities/surfjump.h"
#include "content/CannonContent.h"
#include "content/CharacterClips.h"
#include "content/GameplayUi.h"
#include "content/GuideStance.h"
#include "content/LevelPlan.h"
#include "content/PathsSettings.h"
#include "content/RivalModel.h"
#include "content/RunLookout.h"
#include "content/SceneBits.h"
#include "content/UnicornModel.h"
#include "content/UnicornTemplates.h"
#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "player/DestroyAfterDelay.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

const Color kDirt{0.62f, 0.48f, 0.3f, 1};
const Color kLine{1, 1, 1, 1};
const Color kFlag{0.95f, 0.25f, 0.3f, 1};
const Color kPlayerCoat{0.97f, 0.96f, 1.0f, 1};
// Indexed 0 to 2, so callers must reduce their number modulo 3 before they look up a coat.
const Color kRivalCoats[3] = {{0.35f, 0.2f, 0.45f, 1}, {0.85f, 0.55f, 0.25f, 1}, {0.3f, 0.3f, 0.35f, 1}};

// --- Which level is being built ------------------------------------------------------

// How hard the level being played is, when its slot holds `activity`: the
// episode plus the number of earlier slots of the activity in it. Only
// the level being played wakes; the others stand hidden, built alike.
int PlayedLevel(const char* activity) {
  const int episode = GameConstants::CurrentEpisode();
  const int index = GameConstants::getCurrentAct() % GameConstants::MaxActs;
  const LevelSlot& slot = PlanSlot(episode, index);
  if (std::strcmp(slot.activity, activity) != 0) return slot.episode;
  int repeats = 0;
  for (int k = 0; k < index; ++k)
    if (std::strcmp(PlanSlot(slot.episode, k).activity, activity) == 0) ++repeats;
  return slot.episode + repeats;
}

// --- Small builders ------------------------------------------------------------------

float Yaw(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * eng::kRad2Deg; }

// A flat strip on the ground from one point to another.
void Strip(GameObject& parent, const char* name, Vec3 from, Vec3 to, float width, Color c, float lift = 0.03f) {
  // Only x and z of the midpoint are used; lift sets the height. Strips that overlap need
  // different lifts, so white lines are laid at 0.05 or 0.06 above dirt at 0.03.
  const Vec3 mid = (from + to) * 0.5f;
  // The box is half a width longer than the gap, a quarter at each end, so consecutive strips
  // overlap where the path bends. A 2.6 m wide stretch reaches 0.65 m past both of its points.
  MeshPart(parent, name, Primitive::Box, {mid.x, lift, mid.z}, {width, 0.04f, eng::Distance(from, to) + width * 0.5f},
           c, {0, Yaw(from, to), 0});
}

GameObject* Ring(GameObject& parent, const char* name, Vec3 at) {
  return MeshPart(parent, name, Primitive::Cylinder, at + Vec3{0, 0.05f, 0}, {2.2f, 0.03f, 2.2f}, palette::kMarker);
}

// A pole with a pennant: where a path ends.
GameObject* Flag(GameObject& parent, Vec3 at, Color c = kFlag) {
  GameObject* flag = Mark(parent, "Flag", at);
  MeshPart(*flag, "Pole", Primitive::Cylinder, {0, 1.6f, 0}, {0.08f, 1.6f, 0.08f}, palette::kPost);
  MeshPart(*flag, "Pennant", Primitive::Box, {0.45f, 2.8f, 0}, {0.9f, 0.55f, 0.04f}, c);
  return flag;
}

// Two posts and a banner across a track of `width`.
void Banner(GameObject& parent, const char* name, Vec3 at, float width, Color c) {
  GameObject* b = Mark(parent, name, at);
  for (float x : {-width / 2, width / 2})
    MeshPart(*b, "Post", Primitive::Cylinder, {x, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, palette::kPost);
  for (int k = 0; k < 8; ++k)
    MeshPart(*b, "Check", Primitive::Box, {-width / 2 + width * (k + 0.5f) / 8, 2.8f, 0}, {width / 8, 0.5f, 0.05f},
             k % 2 ? Color{0.1f, 0.1f, 0.1f, 1} : c);
}

// A trigger box in the parent's space.
eng::BoxCollider* Volume(GameObject& o, Vec3 center, Vec3 size) {
  // The collider goes on the object itself, next to the component that is to react to it. With
  // isTrigger set it reports contact without blocking the rider.
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  box->center = center;
  box->size = size;
  return box;
}

// The activity's own start: the player spawns inside it, 6 m behind the
// activity's centre.
void PathStartVolume(GameObject& root) { Volume(root, {0, 1.5f, -4}, {5, 3, 6}); }

// Who rides: a unicorn in a coat and item look of the roster, or a rival.
struct Rider {
  Color coat;
  int look = 0;
  bool rival = false;
};
const Rider kPlayerRider{kPlayerCoat};

void BuildRider(GameObject& r, const Rider& who) {
  if (who.rival)
    BuildRival(r, who.coat);
  else
    BuildRiderUnicorn(r, who.coat, who.look);
}

eng::Animator* RiderAnimator(GameObject& rider) {
  auto* anim = rider.AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Run", 0.6f);
  anim->AddTransition({"Idle", "Run", "InputMagnitude", eng::AnimCondition::Greater, 0.1f});
  anim->AddTransition({"Run", "Idle", "InputMagnitude", eng::AnimCondition::Less, 0.1f});
  for (const char* move : {"GetHit", "For_the_buck", "Jump", "Eats"}) anim->AddState(move, 0.8f, false).next = "Idle";
  AnimateStates(*anim);
  return anim;
}

// A rider that a navigation agent walks: its look, animator, agent and a
// body that triggers and hazards can feel.
GameObject* Runner(GameObject& parent, const char* name, const char* tag, Vec3 at, const Rider& who, bool kinematic) {
  GameObject* r = Mark(parent, name, at);
  r->tag = tag;
  BuildRider(*r, who);
  RiderAnimator(*r);
  auto* agent = r->AddComponent<eng::NavAgent>();
  agent->speed = 0;
  auto* body = r->AddComponent<eng::RigidBody>();
  body->useGravity = false;
  body->kinematic = kinematic;
  auto* capsule = r->AddComponent<eng::CapsuleCollider>();
  capsule->center = {0, 1.25f, 0};
  capsule->radius = 0.6f;
  capsule->height = 2.5f;
  return r;
}

// A path parent at points[0] with one empty child per later point.
GameObject* PathOf(GameObject& parent, const char* name, const std::vector<Vec3>& points) {
  // Needs at least one point. The parent stands on the first and the children hold offsets from
  // it, so points {-1.6, 0, 0} and {-1.6, 0, 8} give a parent at x = -1.6 with Point1 at {0, 0,
  // 8}.
  GameObject* path = Mark(parent, name, points.front());
  for (std::size_t k = 1; k < points.size(); ++k)
    Mark(*path, ("Point" + std::to_string(k)).c_str(), points[k] - points.front());
  return path;
}

// Points from `from` straight ahead every `step` metres up to `length`.
std::vector<Vec3> Straight(Vec3 from, float length, float step) {
  // The length is measured from the starting point and is not an end position. The number of steps
  // is rounded up and the length shared evenly, so the last point lands exactly on the end and no
  // gap exceeds step: 50 m in steps of 8 gives 7 gaps of about 7.14 m. There are at least two
  // steps, however short the path.
  std::vector<Vec3> out{from};
  const int n = std::max(2, static_cast<int>(std::ceil(length / step)));
  for (int k = 1; k <= n; ++k) out.push_back(from + Vec3{0, 0, length * static_cast<float>(k) / n});
  return out;
}

// A screen layer of the activity, hidden with the object it belongs to.
GameObject* Layer(GameObject& parent, const char* name, int order) {
  // Canvases with a higher order are meant to lie over lower ones; the activities use 3 for
  // controls and guides and 4 for tutorial hints.
  GameObject* layer = parent.world().CreateObject(name, &parent.transform());
  ui::MakeCanvas(*layer, order);
  layer->AddComponent<eng::UIRect>()->Stretch();
  return layer;
}

// The label starts empty and gets its words from the text table through key. The returned object
// is the whole panel, so hiding it takes the text along.
GameObject* Hint(GameObject& layer, const char* name, eng::Vec2 at, const char* key) {
  GameObject* hint = &ui::Picture(layer, name, ui::At({0.5f, 0}, at, {520, 50}), palette::kPanel)->gameObject();
  ui::Translate(ui::Label(*hint, "Text", ui::Fill(), "", 24), key);
  return hint;
}

// Follow-behind, side and finish shots of a race rider; the race
// controller cycles them from the first.
std::vector<eng::Ref<GameObject>> RaceCameras(GameObject& rider) {
  // Each keeps the rider out of the middle of the screen, where the gauge
  // swings: behind and to its right, from its right flank with room ahead,
  // and from ahead, on the left, as it comes in. The shot from ahead stands
  // low and inside the finish posts, so that once it has passed the
  // finish the banner and its posts never come between it and the rider.
  GameObject* behind = LookingAt(rider, "VMCam", {3, 4, -7}, {3, 0.5f, 6});
  GameObject* side = LookingAt(rider, "SideCam", {8, 3.5f, -1}, {0, 1.5f, 5});
  GameObject* finish = LookingAt(rider, "FinishCam", {-1.2f, 1.6f, 7}, {4, 1.2f, 0});
  std::vector<eng::Ref<GameObject>> cams;
  for (GameObject* c : {behind, side, finish}) {
    c->AddComponent<eng::VirtualCamera>();
    c->SetActive(false);
    cams.emplace_back(c);
  }
  return cams;
}

// --- Effects ---------------------------------------------------------------------------

void Sparks(GameObject& root, Color a, Color b, float life) {
  fx::Sparks(*Mark(root, "Sparks", {0, 0.6f, 0}), a, b);
  root.AddComponent<DestroyAfterDelay>()->delay = life;
}

// The three effects share one shape and differ only in colours and life: 0.6 s for a hit, 0.8 s
// for a spawn and 1.2 s for the pop at the goal.
void BuildHitSparks(GameObject& root) { Sparks(root, {1, 0.5f, 0.2f, 1}, {1, 0.9f, 0.3f, 1}, 0.6f); }
void BuildSpawnPuff(GameObject& root) { Sparks(root, {1, 1, 1, 0.8f}, {0.7f, 0.85f, 1, 0.8f}, 0.8f); }
void BuildHoovesPop(GameObject& root) { Sparks(root, palette::kGold, {1, 1, 0.7f, 1}, 1.2f); }

// --- The obstacle run --------------------------------------------------------------------

// Hold-to-run: the run control calls the rider while a finger is on it.
// The hint goes once the player has held it and let go.
GameObject* RunControl(GameObject& rider, ChasePath& runner, GameObject& hint) {
  GameObject* layer = Layer(rider, "RunControl", 3);
  eng::Image* pad = ui::Picture(*layer, "Run", ui::At({1, 0}, {-190, 150}, {220, 150}), palette::kGo);
  ui::Translate(ui::Label(pad->gameObject(), "Caption", ui::Fill(), "HOLD TO RUN", 26), "HOLDTORUN");
  auto* area = pad->gameObject().AddComponent<eng::PointerArea>();
  eng::Ref<ChasePath> r = &runner;
  area->onPointerDown.Add(&runner, [r](const eng::Touch&) {
    if (r) r->ContinueRunCall();
  });
  area->onPointerUp.Add(&runner, [r, h = eng::Ref<GameObject>(&hint)](const eng::Touch&) {
    if (r) r->StopContinueRunCall();
    SetShown(h, false);
  });
  area->onPointerCancel.Add(&runner, [r] {
    if (r) r->StopContinueRunCall();
  });
  return layer;
}

// The on-screen arrow to the flag and its distance.
void FlagGuide(GameObject& owner, GameObject& target, int order) {
  GameObject* layer = Layer(owner, "Guide", order);
  eng::Image* arrow =
      ui::Picture(*layer, "GuideMarker", ui::At({0, 0}, {0, 0}, {60, 60}), palette::kGold, "icon_marker");
  auto* guide = owner.AddComponent<MissionWaypoint>();
  guide->img = arrow;
  guide->target = &target;
  guide->offset = {0, 3.5f, 0};
  guide->hight = 170;  // under the bars and the avatar at the top
  guide->meter = ui::Label(arrow->gameObject(), "Meter", ui::Centered({0, -45}, {120, 30}), "", 22);
}

// A log that rolls across the stretch from a to b, back and forth.
void RollingLog(GameObject& group, Vec3 a, Vec3 b, float leg, int n) {
  // The log crosses at the middle of the stretch. Turning the stretch's heading by 90 degrees
  // gives the sideways direction, and 4.5 m each way makes a 9 m sweep. On a stretch straight
  // along +z it goes from x = -4.5 to x = 4.5.
  const Vec3 mid = (a + b) * 0.5f;
  const float yaw = Yaw(a, b);
  const Vec3 across = eng::Quat::Euler(0, yaw + 90, 0) * Vec3::Forward();
  GameObject* pointA = Mark(group, "LogFrom", mid - across * 4.5f);
  GameObject* pointB = Mark(group, "LogTo", mid + across * 4.5f);
  GameObject* log = Mark(group, ("Log" + std::to_string(n)).c_str(), mid + Vec3{0, 0.35f, 0}, {0, yaw, 0});
  log->tag = "Hit";
  // Only the wooden part spins. The collider and PingPong sit on the unspun parent, so the rolling
  // turns neither the hit box nor the direction of travel.
  GameObject* wood = MeshPart(*log, "Wood", Primitive::Cylinder, {}, {0.6f, 1.0f, 0.6f}, palette::kWood, {90, 0, 0});
  wood->AddComponent<eng::AutoRotate>()->degPerSec = {0, 240, 0};
  auto* box = log->AddComponent<eng::BoxCollider>();
  box->size = {0.6f, 0.6f, 2};
  auto* swing = log->AddComponent<PingPong>();
  swing->PointA = pointA;
  swing->PointB = pointB;
  swing->speed = leg;
}

void BuildObstacleRun(GameObject& root) {
  const ChaseSettings& s = AtLevel(kChase, PlayedLevel("ChasePath"));
  eng::Resources& res = root.world().resources();
  auto* start = root.AddComponent<ObstacleRace>();
  PathStartVolume(root);
  start->VFX = Ring(root, "vfx", {0, 0, -3});

  std::vector<Vec3> points{{0, 0, 0}};
  for (int k = 1; k <= s.stretches; ++k)
    points.push_back({k == s.stretches ? 0.0f : (k % 2 ? 3.0f : -3.0f), 0, s.stretchLength * static_cast<float>(k)});
  GameObject* track = Mark(root, "Track", {});
  for (std::size_t k = 1; k < points.size(); ++k) Strip(*track, "Dirt", points[k - 1], points[k], 2.6f, kDirt);
  GameObject* flag = Flag(*track, points.back() + Vec3{1.6f, 0, 0});

  GameObject* rider = Runner(root, "Rider", "Player", points.front(), kPlayerRider, false);
  auto* run = rider->AddComponent<ChasePath>();
  run->agent = rider->GetComponent<eng::NavAgent>();
  run->unicorn = rider->GetComponent<eng::Animator>();
  run->speed = s.speed;
  run->pointDistance = 0.4f;
  run->parentPath = PathOf(root, "Path", points);
  run->HitVFX = res.LoadTemplate("Paths/HitSparks");
  run->SpawnVFX = res.LoadTemplate("Paths/SpawnPuff");
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    GameObject* save = Mark(root, "SavePoint", points[k]);
    MeshPart(*save, "Post", Primitive::Cylinder, {-1.8f, 0.5f, 0}, {0.12f, 0.5f, 0.12f}, {0.3f, 0.6f, 1, 1});
    run->SavePoints.emplace_back(save);
  }
  GameObject* stars = Mark(root, "Target", points.back());
  for (int k = 0; k < 8; ++k)
    MeshPart(*stars, "Star", Primitive::Sphere, {-1.6f + 0.45f * k, 3 + 0.3f * (k % 3), 0}, {0.25f, 0.25f, 0.25f},
             k % 2 ? palette::kGold : kFlag);
  stars->SetActive(false);
  run->Target = stars;
  run->VMCam = LookingAt(*rider, "VMCam", {0, 4, -7}, {0, 1, 4});
  run->VMCam->AddComponent<eng::VirtualCamera>();
  // Low on the screen, under the rider: the arrow to the flag and its
  // distance ride higher up.
  GameObject* hint = Hint(*Layer(*rider, "Tut", 4), "RunHint", {0, 110}, "HINTRUN");
  run->Control = RunControl(*rider, *run, *hint);
  auto* bar = rider->AddComponent<TargetDistance>();
  bar->Target = flag;
  bar->offset = 1;
  FlagGuide(*rider, *flag, 3);

  GameObject* logs = Mark(root, "Obstacles", {});
  for (int k = 2, n = 0; k <= s.stretches && n < s.rollingLogs; ++k, ++n)
    RollingLog(*logs, points[static_cast<std::size_t>(k - 1)], points[static_cast<std::size_t>(k)], s.logLeg, n);
  // Cannons beside the later stretches, each firing across the path.
  for (int n = 0; n < s.cannons; ++n) {
    const std::size_t k = points.size() - 1 - static_cast<std::size_t>(n);
    const Vec3 mid = (points[k - 1] + points[k]) * 0.5f;
    const float side = n % 2 ? 1.0f : -1.0f;
    AddCannon(*logs, mid + Vec3{7 * side, 0, 0}, {0, -90 * side, 0},
              {.FireTimeInterval = s.cannonInterval, .startTime = 1 + 0.7f * static_cast<float>(n)});
  }
  logs->SetActive(false);
  auto* lookout = rider->AddComponent<RunLookout>();
  lookout->runner = run;
  lookout->hazards = logs;

  rider->SetActive(false);
  start->Player = rider;
  start->Obstacle = logs;
  start->tut = hint;
}

// --- Tap races ---------------------------------------------------------------------------

ChasePathToAccel* TapRunner(GameObject& root, GameObject& parent, const char* name, const char* tag, Vec3 at,
                            float length, const Rider& who) {
  GameObject* r = Runner(parent, name, tag, at, who, true);
  auto* run = r->AddComponent<ChasePathToAccel>();
  run->agent = r->GetComponent<eng::NavAgent>();
  run->unicorn = r->GetComponent<eng::Animator>();
  // Races start live; the controllers hand out the speed.
  run->RaceStart = true;
  run->ContinueRun = true;
  run->pointDistance = 0.3f;
  run->parentPath = PathOf(root, (std::string(name) + "Path").c_str(), Straight(at, length - at.z, 8));
  return run;
}

// The dirt is 2.8 m wide, so its edge lies 1.4 m from the centre; the 0.1 m line is centred at
// 1.45 and begins right at that edge. Both run 2 m past the start and the finish.
void Lane(GameObject& track, float x, float length) {
  Strip(track, "Lane", {x, 0, -2}, {x, 0, length + 2}, 2.8f, kDirt);
  Strip(track, "Line", {x + 1.45f, 0, -2}, {x + 1.45f, 0, length + 2}, 0.1f, kLine, 0.05f);
}

void BuildRivalRace(GameObject& root) {
  const TapRaceSettings& s = AtLevel(kTapRace, PlayedLevel("AutoRace"));
  const int ep = GameConstants::CurrentEpisode();
  auto* race = root.AddComponent<AutoRace>();
  GameObject* track = Mark(root, "Track", {});
  Lane(*track, -1.6f, s.trackLength);
  Lane(*track, 1.6f, s.trackLength);
  Strip(*track, "StartLine", {-3, 0, 0}, {3, 0, 0}, 0.3f, kLine, 0.06f);
  Banner(*track, "FinishBanner", {0, 0, s.trackLength}, 7, kFlag);
  Flag(*track, {3.8f, 0, s.trackLength});

  GameObject* racePlayer = Mark(root, "RacePlayer", {});
  race->player = TapRunner(root, *racePlayer, "PlayerRunner", "Player", {-1.6f, 0, 0}, s.trackLength, kPlayerRider);
  race->player->autoRace = race;
  race->Cams = RaceCameras(race->player->gameObject());
  race->player->VMCam = race->Cams.front();
  racePlayer->SetActive(false);
  race->Player = racePlayer;

  race->enemy = TapRunner(root, root, "Rival", "Enemy", {1.6f, 0, s.rivalHeadStart}, s.trackLength,
                          {kRivalCoats[((ep % 3) + 3) % 3], 0, true});
  race->enemy->MaxSpeed = s.rivalMaxSpeed;

  GameObject* ui = Layer(root, "GameUI", 3);
  ui::Translate(ui::Label(*ui, "Title", ui::At({0.5f, 1}, {0, -170}, {500, 40}), "", 30), "RACEHUD");
  GameObject* countdown = ui::Rect(*ui, "Countdown", ui::Centered({0, 60}, {300, 200}));
  race->Count = ui::Label(*countdown, "Count", ui::Fill(), "3", 120);
  race->Count->color = palette::kGold;
  countdown->SetActive(false);
  ui->SetActive(false);
  race->GameUI = ui;
}

void Hurdle(GameObject& track, GameObject& root, float z, int n) {
  GameObject* hurdle = Mark(track, ("Hurdle" + std::to_string(n)).c_str(), {0, 0, z});
  for (float x : {-1.3f, 1.3f})
    MeshPart(*hurdle, "Post", Primitive::Cylinder, {x, 0.35f, 0}, {0.08f, 0.35f, 0.08f}, palette::kPost);
  MeshPart(*hurdle, "Bar", Primitive::Box, {0, 0.55f, 0}, {2.6f, 0.12f, 0.12f}, {0.95f, 0.3f, 0.3f, 1});
  hurdle->SetActive(false);
  // Up a few strides ahead of the rider, down once it is over.
  GameObject* up = Mark(root, "HurdleUp", {0, 0, z - 7});
  Volume(*up, {0, 1, 0}, {4, 2, 0.6f});
  up->AddComponent<ActiveHurdles>()->Hurdle = hurdle;
  GameObject* down = Mark(root, "HurdleDown", {0, 0, z + 1.5f});
  Volume(*down, {0, 1, 0}, {4, 2, 0.6f});
  down->AddComponent<InActiveHurdles>()->Hurdle = hurdle;
}

// A tractor that ploughs the field beside the track, its dust trail
// switched on as it passes the field's edge.
void Cultivator(GameObject& root, AutoTrackTarget& race, float length) {
  // The field spans x from -8.5 to -3.5, clear of the lane that ends at x = -1.4, so the tractor
  // never crosses the rider's way.
  GameObject* field = Mark(root, "Field", {});
  Strip(*field, "Furrows", {-6, 0, 0}, {-6, 0, length}, 5, {0.45f, 0.32f, 0.2f, 1});
  GameObject* from = Mark(*field, "From", {-6, 0, 0});
  GameObject* to = Mark(*field, "To", {-6, 0, length});
  GameObject* tractor = Mark(*field, "Cultivator", {-6, 0, 0});
  tractor->tag = "AnimTrigger";
  MeshPart(*tractor, "Body", Primitive::Box, {0, 1, 0}, {1.6f, 1.2f, 2.6f}, {0.2f, 0.6f, 0.25f, 1});
  MeshPart(*tractor, "Cab", Primitive::Box, {0, 2, -0.4f}, {1.2f, 0.9f, 1.1f}, {0.85f, 0.85f, 0.8f, 1});
  for (float x : {-0.9f, 0.9f})
    MeshPart(*tractor, "Wheel", Primitive::Cylinder, {x, 0.5f, -0.7f}, {1, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}, {0, 0, 90});
  // The dust hangs on the tractor and so trails behind it. It starts hidden and is handed to the
  // trigger at the field's edge.
  GameObject* dust = Mark(*tractor, "Trails", {});
  for (int k = 0; k < 4; ++k)
    MeshPart(*dust, "Dust", Primitive::Sphere, {0, 0.4f, -1.8f - 0.7f * k}, {0.7f, 0.5f, 0.7f},
             {0.75f, 0.65f, 0.5f, 0.7f});
  dust->SetActive(false);
  auto* anim = tractor->AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  tractor->AddComponent<eng::RigidBody>()->kinematic = true;
  Volume(*tractor, {0, 1, 0}, {1.6f, 2, 2.6f});
  auto* drive = tractor->AddComponent<PingPong>();
  drive->PointA = from;
  drive->PointB = to;
  // The value grows with the track length: a 50 m track gives 20.
  drive->speed = length / 2.5f;
  // The edge box starts at z = 3.5 and the tractor reaches 1.3 m ahead of its centre, so the two
  // are apart at the start and first touch when the tractor is at z = 2.2.
  GameObject* edge = Mark(*field, "FieldEdge", {-6, 0, 4});
  Volume(*edge, {0, 1, 0}, {4, 2, 1});
  auto* flip = edge->AddComponent<AnimationTrigger>();
  flip->autoTrackTarget = &race;
  flip->AnimName = "Plough";
  flip->Trails = dust;
}

void BuildTrackRun(GameObject& root) {
  const TrackSettings& s = AtLevel(kTrack, PlayedLevel("AutoTrackTarget"));
  auto* race = root.AddComponent<AutoTrackTarget>();
  race->LessSpeedOnAccelometerDisplay = true;
  race->ExtraSoundString = "Cultivator";
  GameObject* track = Mark(root, "Track", {});
  Lane(*track, 0, s.trackLength);
  Banner(*track, "FinishBanner", {0, 0, s.trackLength}, 4, palette::kGold);
  Flag(*track, {2.4f, 0, s.trackLength});
  race->player = TapRunner(root, root, "TrackRider", "Player", {0, 0, 0}, s.trackLength, {kPlayerCoat, 4});
  race->player->autoTrackTarget = race;
  race->Cams = RaceCameras(race->player->gameObject());
  race->player->VMCam = race->Cams.front();
  race->player->gameObject().SetActive(false);
  for (int k = 0; k < s.hurdles; ++k)
    Hurdle(*track, root, s.trackLength * static_cast<float>(k + 1) / static_cast<float>(s.hurdles + 1), k);
  Cultivator(root, *race, s.trackLength);
  race->TrailConTainer = Mark(root, "Trails", {});
}

// --- The free race -------------------------------------------------------------------------

void BuildFreeRace(GameObject& root) {
  const FreeRaceSettings& s = AtLevel(kFreeRace, PlayedLevel("Racing"));
  auto* race = root.AddComponent<Racing>();
  // Just ahead of the spawn spot: the player rides onto the start line.
  Volume(root, {0, 1.5f, -1.5f}, {4, 3, 2});
  race->vfx = Ring(root, "vfx", {0, 0, -1.5f});
  race->standingPostion = Mark(root, "StartLine", {0, 0, -1.5f});
  GameObject* track = Mark(root, "Track", {});
  Strip(*track, "Course", {0, 0, -3}, {0, 0, s.trackLength + 3}, 9, kDirt);
  Strip(*track, "StartLine", {-4.5f, 0, -0.6f}, {4.5f, 0, -0.6f}, 0.3f, kLine, 0.06f);
  for (int k = 0; k < s.opponents; ++k) {
    // Rivals pair up on either side, each pair a little further out.
    const float x = k % 2 ? -3.0f : 3.0f;
    const int pair = k / 2;
    const Vec3 at{x * (1 + 0.3f * static_cast<float>(pair)), 0, 0};
    GameObject* r = Runner(root, "Opponent", "Enemy", at, {kRivalCoats[k % 3], 0, true}, true);
    auto* run = r->AddComponent<ChasePath>();
    run->agent = r->GetComponent<eng::NavAgent>();
    run->unicorn = r->GetComponent<eng::Animator>();
    run->speed = s.opponentSpeed - 0.15f * static_cast<float>(k);
    run->pointDistance = 0.4f;
    // Opponents run live, past the finish, and end silently.
    run->RaceStart = true;
    run->ContinueRun = true;
    run->EndGame = true;
    run->parentPath = PathOf(root, "OpponentPath", Straight(at, s.trackLength + 4, 10));
    run->SetEnabled(false);
    race->opponents.emplace_back(run);
  }
  GameObject* finish = Mark(root, "FinishLine", {0, 0, s.trackLength});
  Banner(*finish, "Banner", {}, 10, kFlag);
  // The line runs on across the whole meadow: riding beside the banner
  // crosses it as well.
  Volume(*finish, {0, 1.5f, 0}, {kMeadow.crossing(), 3, 1});
  auto* line = finish->AddComponent<FinishLine>();
  finish->AddComponent<FinihLine>();
  line->camPosition = LookingAt(root, "ResultCam", {5, 3, s.trackLength + 6}, {0, 1, s.trackLength});
  line->winStatement = "RACEWON";
  line->loseAnimation = "RACELOST";
  finish->SetActive(false);
  race->finishLine = finish;
  // Arrows from the unicorn, as the view turns: to the start line until
  // the race is on (the ring goes then), and to the finish until the
  // player has crossed it.
  GameObject* toStart = Mark(root, "StartGuide", {});
  FlagGuide(*toStart, *race->vfx, 3);
  toStart->AddComponent<GuideStance>();
  GameObject* toFinish = Mark(root, "FinishGuide", {});
  FlagGuide(*toFinish, *finish, 3);
  toFinish->AddComponent<GuideStance>();
  line->guide = toFinish;
  for (float z : {s.trackLength / 3, 2 * s.trackLength / 3}) {
    GameObject* check = Mark(root, "Checkpoint", {0, 0, z});
    Volume(*check, {0, 1.5f, 0}, {9, 3, 1});
    check->AddComponent<savePoint>();
  }
}

// --- The surf ---------------------------------------------------------------------------------

void Fence(GameObject& course, Vec3 a, Vec3 b, const eng::Template* hit, int n) {
  const Vec3 mid = (a + b) * 0.5f;
  GameObject* fence = Mark(course, ("Fence" + std::to_string(n)).c_str(), mid, {0, Yaw(a, b), 0});
  fence->tag = "Fence";
  for (float x : {-1.6f, 1.6f})
    MeshPart(*fence, "Post", Primitive::Cylinder, {x, 0.45f, 0}, {0.1f, 0.45f, 0.1f}, palette::kPost);
  for (float y : {0.35f, 0.7f})
    MeshPart(*fence, "Plank", Primitive::Box, {0, y, 0}, {3.2f, 0.14f, 0.08f}, {0.95f, 0.4f, 0.3f, 1});
  Volume(*fence, {0, 0.4f, 0}, {3.4f, 0.8f, 0.4f});
  fence->AddComponent<surfHitFence>()->HitVFX = hit;
}

// One press both jumps and puts the hint away; later presses merely hide it again. The references
// are tested first because the jump part and the hint belong to different branches of the
// activity.
GameObject* SurfJumpButton(GameObject& course, surfjump& jump, GameObject* hint) {
  GameObject* layer = Layer(course, "SurfControls", 3);
  eng::Ref<surfjump> j = &jump;
  eng::Ref<GameObject> h = hint;
  ui::Translate(ui::Push(*layer, "SurfJump", ui::At({1, 0}, {-190, 150}, {200, 120}), "JUMP", palette::kGo,
                         [j, h] {
                           if (j) j->jumpstarter();
                           if (h) h->SetActive(false);
                         }),
                "JUMP");
  return layer;
}

void BuildSurf(GameObject& root) {
  const SurfSettings& s = AtLevel(kSurf, PlayedLevel("SurfBoard"));
  const eng::Template* hit = root.world().resources().LoadTemplate("Paths/HitSparks");
  // The start trigger goes once it has fired, so it is an object of its own.
  GameObject* starter = Mark(root, "SurfStart", {});
  auto* start = starter->AddComponent<TriggerActivity>();
  starter->AddComponent<SurfStarter>();
  PathStartVolume(*starter);
  start->VFX = Ring(root, "vfx", {0, 0, -3});

  std::vector<Vec3> points;
  for (int k = 1; k <= s.waypoints; ++k)
    points.push_back({4.0f * std::sin(static_cast<float>(k) * 1.1f), 0, 7.0f * static_cast<float>(k)});
  const float far = points.back().z;
  GameObject* course = Mark(root, "SurfCourse", {});
  MeshPart(*course, "Water", Primitive::Box, {0, 0.02f, far / 2}, {16, 0.04f, far + 10}, palette::kWater);
  for (int k = 0; k < 10; ++k)
    MeshPart(*course, "Wave", Primitive::Box, {-6 + 1.4f * k, 0.05f, 2 + far * 0.1f * k}, {0.8f, 0.03f, 0.15f},
             {0.8f, 0.9f, 1, 1});
  for (const Vec3& p : points)
    MeshPart(*course, "Buoy", Primitive::Sphere, p + Vec3{2.2f, 0.3f, 0}, {0.5f, 0.5f, 0.5f}, {1, 0.6f, 0.1f, 1});
  Flag(*course, points.back() + Vec3{-2.2f, 0, 0});
  // Fences across the way between waypoints, from the second on.
  for (int n = 0; n < s.fences && n + 1 < static_cast<int>(points.size()); ++n)
    Fence(*course, points[static_cast<std::size_t>(n)], points[static_cast<std::size_t>(n) + 1], hit, n);

  GameObject* board = Mark(*course, "SurfBoard", {0, 0.05f, 0});
  MeshPart(*board, "Wake", Primitive::Box, {0, 0.03f, -1.9f}, {0.9f, 0.02f, 1.2f}, {0.7f, 0.85f, 1, 1});
  auto* agent = board->AddComponent<eng::NavAgent>();
  agent->speed = s.boardSpeed;
  auto* ride = board->AddComponent<SurfBoard>();
  ride->agent = agent;
  ride->pointDistance = 0.5f;
  for (const Vec3& p : points) ride->paths.emplace_back(Mark(*course, "Waypoint", p + Vec3{0, 0.05f, 0}));
  GameObject* lift = Mark(*board, "JumpPart", {});
  MeshPart(*lift, "Board", Primitive::Box, {0, 0.08f, 0}, {1.3f, 0.12f, 3}, {1, 0.85f, 0.3f, 1});
  MeshPart(*lift, "Stripe", Primitive::Box, {0, 0.15f, 0}, {0.25f, 0.02f, 2.8f}, {0.9f, 0.3f, 0.4f, 1});
  auto* jump = lift->AddComponent<surfjump>();
  jump->yMax = s.jumpHeight;
  ride->Parent = lift;
  ride->PlayeStandPosition = Mark(*lift, "Stand", {0, 0.16f, 0});
  ride->Vcam = LookingAt(*board, "Vcam", {2, 5.5f, -9}, {0, 1, 4});
  ride->Vcam->AddComponent<eng::VirtualCamera>();

  GameObject* tutLayer = Layer(root, "SurfTut", 4);
  // Low on the screen, beside the jump button and under the board.
  GameObject* hint = Hint(*tutLayer, "SurfHint", {0, 110}, "HINTSURF");
  hint->SetActive(false);
  start->tut = hint;
  ride->SurfControls = SurfJumpButton(*course, *jump, hint);
  course->SetActive(false);
  start->Act.emplace_back(course);
}

// --- The ride to the marked place ----------------------------------------------------------

void BuildReach(GameObject& root) {
  const ReachSettings& s = AtLevel(kReach, PlayedLevel("OnReachComplete"));
  // The unicorn spawns 6 m behind the activity's centre, facing +z.
  const float bearing = s.bearing * eng::kDeg2Rad;
  const Vec3 goal{s.distance * std::sin(bearing), 0, s.distance * std::cos(bearing) - 6};
  GameObject* target = Mark(root, "Goal", goal);
  auto* reach = target->AddComponent<OnReachComplete>();
  Volume(*target, {0, 1.5f, 0}, {3, 3, 3});
  GameObject* marker = Mark(*target, "vfx", {});
  Ring(*marker, "Ring", {});
  Flag(*marker, {1.3f, 0, 0}, palette::kGold);
  reach->vfx = marker;
  reach->popvfx = root.world().resources().LoadTemplate("Paths/HoovesPop");
  reach->doneTaskStatment = "REACHWON";
  GameObject* tree = Mark(root, "Tree", goal + Vec3{-3, 0, 2});
  MeshPart(*tree, "Trunk", Primitive::Cylinder, {0, 1.5f, 0}, {0.5f, 1.5f, 0.5f}, palette::kWood);
  MeshPart(*tree, "Blossom", Primitive::Sphere, {0, 3.8f, 0}, {3, 2.4f, 3}, {1, 0.7f, 0.85f, 1});
  tree->SetActive(false);
  reach->Tree = tree;
  // The arrow to the marker measures from the unicorn; the view decides
  // "behind".
  GameObject* guide = Mark(root, "MarkerGuide", {0, 0, -6});
  FlagGuide(*guide, *marker, 3);
  guide->AddComponent<GuideStance>();
  reach->UnActiveOnReachStuff = guide;

  // A friend halfway greets the player, a checkpoint keeps its progress,
  // and a butterfly flits over the way.
  const Vec3 half = goal * 0.5f + Vec3{0, 0, -3};
  GameObject* friendSpot = Mark(root, "Friend", half + Vec3{1.5f, 0, 0}, {0, -90, 0});
  BuildRider(*friendSpot, {{0.7f, 0.85f, 1, 1}, 1});
  auto* waiting = friendSpot->AddComponent<eng::Animator>();
  waiting->AddState("Idle", 1);
  AnimateStates(*waiting);
  GameObject* greet = Mark(root, "Greeting", half);
  Volume(*greet, {0, 1.5f, 0}, {3, 3, 3});
  greet->AddComponent<FriendShip>();
  GameObject* check = Mark(root, "Checkpoint", half);
  Volume(*check, {0, 1.5f, 0}, {6, 3, 1});
  check->AddComponent<savePoint>();
  GameObject* a = Mark(root, "FlitFrom", half + Vec3{-3, 2.5f, 2});
  GameObject* b = Mark(root, "FlitTo", half + Vec3{3, 3, 4});
  GameObject* fly = MeshPart(root, "Butterfly", Primitive::Sphere, a->transform().localPosition(), {0.4f, 0.1f, 0.25f},
                             {1, 0.6f, 0.2f, 1});
  auto* flit = fly->AddComponent<PingPong>();
  flit->PointA = a;
  flit->PointB = b;
  flit->speed = 1.6f;
}

}  // namespace

void RegisterPathsContent(eng::Resources& r) {
  // The builders above load the effects by these exact keys when they run, so a key changed here
  // has to be changed there as well, and registration has to come before the first activity is
  // built.
  r.AddTemplate("Paths/HitSparks", {"HitSparks", BuildHitSparks});
  r.AddTemplate("Paths/SpawnPuff", {"SpawnPuff", BuildSpawnPuff});
  r.AddTemplate("Paths/HoovesPop", {"HoovesPop", BuildHoovesPop});
  // The last part of each key is the name that its builder passes to PlayedLevel. Renaming one
  // without the other would leave the activity running but at the wrong level.
  r.AddTemplate("Gameplay/Activity/ChasePath", {"ChasePath", BuildObstacleRun});
  r.AddTemplate("Gameplay/Activity/AutoRace", {"AutoRace", BuildRivalRace});
  r.AddTemplate("Gameplay/Activity/AutoTrackTarget", {"AutoTrackTarget", BuildTrackRun});
  r.AddTemplate("Gameplay/Activity/Racing", {"Racing", BuildFreeRace});
  r.AddTemplate("Gameplay/Activity/SurfBoard", {"SurfBoard", BuildSurf});
  r.AddTemplate("Gameplay/Activity/OnReachComplete", {"OnReachComplete", BuildReach});
}
