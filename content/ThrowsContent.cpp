// Builders of the throwing and carrying activities, in this order: the
// settings by episode, effects, the catch game, the farm throw, swipe
// shooting, the well, waking the donkey, the sheep rescue, target tracks.
#include "content/ThrowsContent.h"
#include "content/Effects.h"
#include "content/Palette.h"

#include <array>
#include <cmath>
#include <string>

#include "activities/BallLauncher.h"
#include "activities/BallShootCode.h"
#include "activities/CatchBall.h"
#include "activities/CatchCatchManager.h"
#include "activities/CatchObject.h"
#include "activities/CompleteTracks.h"
#include "activities/DonkeyWell.h"
#include "activities/EatFruit2.h"
#include "activities/FarmDestroyingDonkey.h"
#include "activities/FertilizersManager.h"
#include "activities/JumpCounter.h"
#include "activities/PicjInMouth.h"
#include "activities/PopCount.h"
#include "activities/RewardHit.h"
#include "activities/SaveSheep.h"
#include "activities/SceneTriggers.h"
#include "activities/SleepyDonkey.h"
#include "activities/Stats.h"
#include "activities/SwipeScreen.h"
#include "activities/ThrowMouthObject.h"
#include "activities/VegListStore.h"
#include "activities/sheepsaved.h"
#include "activities/tubepick.h"
#include "content/CharacterClips.h"
#include "content/DonkeyModel.h"
#include "content/FliesFlat.h"
#include "content/GameplayUi.h"
#include "content/SceneBits.h"
#include "content/SettingsTable.h"
#include "content/SheepModel.h"
#include "content/SnoreLetters.h"
#include "content/UnicornModel.h"
#include "content/UnicornTemplates.h"
#include "core/GameConstants.h"
#include "core/LoopFunctionCaller.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "player/DestroyAfterDelay.h"
#include "ui/FollowWorldPoint.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

// --- Settings, by episode: the later episodes are the harder repeats. --------

constexpr std::array<CatchSettings, 3> kCatch{{{3.5f, -18, 8}, {4.5f, -18, 10}, {5.5f, -20, 12}}};
constexpr std::array<FarmSettings, 3> kFarm{{{2, false, false, 9}, {3, false, true, 10}, {3, true, true, 12}}};
constexpr std::array<SwipeSettings, 3> kSwipe{{{10, 1.6f, 2}, {12, 1.3f, 2}, {14, 1.1f, 2}}};
constexpr std::array<WellSettings, 3> kWell{{{-0.5f}, {-0.51f}, {-0.52f}}};
constexpr std::array<DonkeySettings, 3> kDonkey{{{3}, {4}, {5}}};
constexpr std::array<SheepSettings, 3> kSheep{{{-2, 1, 8, 3}, {-1, 3, 11, 3.5f}, {0, 5, 14, 4}}};
// The fruit stand well off the line from episode 1 on: the rider steers
// to each one.
constexpr std::array<TargetTrackSettings, 3> kFruitTrack{{{4, 4, 0}, {5, 5, 2}, {6, 5, 3}}};
constexpr std::array<TargetTrackSettings, 3> kBalloonTrack{{{4, 4, 0}, {5, 4, 0.4f}, {6, 4, 0.6f}}};

const Color kStone{0.6f, 0.6f, 0.62f, 1};
const Color kPondWater{0.25f, 0.55f, 0.95f, 0.8f};
const Color kFriendCoat{0.95f, 0.8f, 0.9f, 1};
const Color kWool{0.97f, 0.97f, 0.95f, 1};
const Color kRingRed{0.95f, 0.2f, 0.2f, 1};
const Color kSack{0.75f, 0.62f, 0.4f, 1};
const Color kDark{0.08f, 0.08f, 0.1f, 1};
const Color kHintWords{1, 0.95f, 0.6f, 1};
const Color kSleepInk{0.3f, 0.35f, 0.85f, 1};
const std::array<Color, 3> kGrass{{{0.35f, 0.7f, 0.3f, 1}, {0.25f, 0.5f, 0.3f, 1}, {0.8f, 0.85f, 0.9f, 1}}};

GameObject* Spot(GameObject& parent, const char* name, Vec3 at, Vec3 euler = {}) {
  GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

// Hands back the collider so the caller can set its size or radius in the same statement.
template <class C>
C* Trigger(GameObject& o) {
  auto* c = o.AddComponent<C>();
  c->isTrigger = true;
  return c;
}

// A body that triggers volumes but is moved only by code until launched.
eng::RigidBody* HeldBody(GameObject& o) {
  auto* rb = o.AddComponent<eng::RigidBody>();
  rb->kinematic = true;
  rb->useGravity = false;
  return rb;
}

// A hint on a dark band low across the screen, under what the activity
// frames (and over the banner ad's strip).
GameObject* HintBand(GameObject& canvas, const char* name, const char* key) {
  eng::Image* band = ui::Picture(canvas, name, ui::At({0.5f, 0}, {0, 100}, {520, 44}), palette::kHintBand);
  band->raycastTarget = false;
  ui::Translate(ui::Label(band->gameObject(), "Words", ui::Fill(), "", 26), key)->color = kHintWords;
  band->gameObject().SetActive(false);
  return &band->gameObject();
}

GameObject* Canvas(GameObject& parent, const char* name, int order) {
  GameObject* c = parent.world().CreateObject(name, &parent.transform());
  ui::MakeCanvas(*c, order);
  c->AddComponent<eng::UIRect>()->Stretch();
  return c;
}

eng::Animator* Moves(GameObject& o, std::initializer_list<const char*> once, Breed breed = Breed::Horse) {
  auto* anim = o.AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Run", 0.6f);
  anim->AddTransition({"Idle", "Run", "InputMagnitude", eng::AnimCondition::Greater, 0.1f});
  anim->AddTransition({"Run", "Idle", "InputMagnitude", eng::AnimCondition::Less, 0.1f});
  for (const char* s : once) anim->AddState(s, 1, false).next = "Idle";
  AnimateStates(*anim, breed);
  return anim;
}

// A unicorn model for the rigs the activities swap in; its first child
// carries the animation controller.
GameObject* UnicornModel(GameObject& parent, const char* name, Vec3 at, float yaw, Color coat, int look) {
  GameObject* root = Spot(parent, name, at, {0, yaw, 0});
  GameObject* model = Spot(*root, "Model", {});
  BuildRiderUnicorn(*model, coat, look);
  Moves(*model, {"For_the_buck", "Jump"});
  return root;
}

eng::Animator* AnimatorOf(GameObject& unicorn) {
  // Meant for roots made by UnicornModel. A donkey carries its animator on the root itself, so
  // this would look in the wrong place there.
  return unicorn.transform().GetChild(0)->gameObject().GetComponent<eng::Animator>();
}

// --- Effects -------------------------------------------------------------------

void BuildSparkle(GameObject& root) {
  fx::Sparks(root, palette::kGold, {1, 1, 1, 1});
  root.AddComponent<DestroyAfterDelay>()->delay = 0.7f;
}

void BuildLifeRing(GameObject& root) {
  root.tag = "tube";
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45;
    const float r = a * eng::kDeg2Rad;
    MeshPart(root, "Segment", Primitive::Cylinder, {0.45f * std::sin(r), 0, 0.45f * std::cos(r)}, {0.2f, 0.2f, 0.2f},
             i % 2 ? kRingRed : kWool, {90, a + 90, 0});
  }
  Trigger<eng::SphereCollider>(root)->radius = 0.55f;
  HeldBody(root);
  root.AddComponent<FliesFlat>();
}

// --- Catch game ------------------------------------------------------------------

void BuildCatchCatch(GameObject& root) {
  const CatchSettings& s = CatchFor(BuildingEpisode());
  auto* game = root.AddComponent<CatchCatchManager>();
  // The volume that starts it reaches back over the spawn spot.
  auto* volume = Trigger<eng::BoxCollider>(root);
  volume->center = {0, 1.5f, -4};
  volume->size = {5, 3, 6};
  MeshPart(root, "Lawn", Primitive::Cylinder, {0, 0.02f, s.distance / 2 - 3}, {7, 0.02f, s.distance / 2 + 4},
           kGrass[static_cast<std::size_t>(BuildingEpisode() % 3)]);

  GameObject* player = UnicornModel(root, "CatchPlayer", {0, 0, -3}, 0, {1, 1, 1, 1}, 0);
  player->SetActive(false);
  game->GamePlayer = player;
  GameObject* friendUnicorn = UnicornModel(root, "CatchFriend", {0, 0, s.distance - 3}, 180, kFriendCoat, 3);

  GameObject* ball = Spot(root, "CatchBall", {0, 6, -2.2f});
  ball->tag = "CanonBall";
  MeshPart(*ball, "Ball", Primitive::Sphere, {}, {0.6f, 0.6f, 0.6f}, {1, 0.45f, 0.2f, 1});
  MeshPart(*ball, "Stripe", Primitive::Cylinder, {}, {0.62f, 0.08f, 0.62f}, {1, 1, 1, 1});
  ball->AddComponent<eng::SphereCollider>()->radius = 0.3f;
  auto* ballBody = ball->AddComponent<eng::RigidBody>();

  GameObject* launcherObj = Spot(root, "BallLauncher", {});
  auto* launcher = launcherObj->AddComponent<BallLauncher>();
  launcher->ball = ballBody;
  launcher->h = s.apex;
  launcher->gravity = s.gravity;
  launcher->target = friendUnicorn;
  game->ballLauncher = launcher;

  auto zone = [&](GameObject& who, bool itsPlayer, GameObject& other) {
    GameObject* z = Spot(who, "CatchZone", {0, 1.5f, 0});
    auto* box = Trigger<eng::BoxCollider>(*z);
    box->size = {3, 3, 3};
    auto* c = z->AddComponent<CatchBall>();
    c->ballLauncher = launcher;
    c->CatchSpot = Spot(who, "CatchSpot", {0, 2.7f, 0.9f});
    c->GamePlayer = AnimatorOf(who);
    c->GameOpponent = &other;
    c->ItsPlayer = itsPlayer;
    c->catchCatchManager = game;
  };
  zone(*player, true, *friendUnicorn);
  zone(*friendUnicorn, false, *player);
  // Level with the middle of the arc and far enough out to the side to
  // hold both players and the ball at the top of its arc below the bars.
  const float middle = s.distance / 2 - 3, arcMiddle = 1.75f + s.apex / 2;
  game->vmcamera = LookingAt(root, "CatchCam", {5 + 0.6f * s.distance, arcMiddle, middle}, {0, arcMiddle, middle});
}

// --- Farm throw ------------------------------------------------------------------

// A corn plant standing on the soil: a green stalk with leaves, two cobs
// and a tassel. The field grows it in width and height only (the depth
// stays a scale of 1, so its parts are sized along z in metres), and its
// parts are slender, so the grown plants stand apart in their rows.
GameObject* CornPlant(GameObject& field, Vec3 at) {
  const Color stalk{0.35f, 0.65f, 0.25f, 1}, cob{0.98f, 0.85f, 0.3f, 1}, tassel{0.8f, 0.65f, 0.35f, 1};
  GameObject* plant = Spot(field, "Crop", at);
  plant->transform().SetLocalScale({0.3f, 0.3f, 1});
  MeshPart(*plant, "Stalk", Primitive::Cylinder, {0, 0.77f, 0}, {0.11f, 0.77f, 0.12f}, stalk);
  MeshPart(*plant, "Leaf", Primitive::Sphere, {-0.18f, 0.5f, 0}, {0.33f, 0.07f, 0.1f}, stalk);
  MeshPart(*plant, "Leaf", Primitive::Sphere, {0.18f, 0.95f, 0}, {0.33f, 0.07f, 0.1f}, stalk);
  MeshPart(*plant, "Leaf", Primitive::Sphere, {-0.15f, 1.3f, 0}, {0.27f, 0.06f, 0.09f}, stalk);
  MeshPart(*plant, "Cob", Primitive::Capsule, {0.1f, 0.75f, -0.04f}, {0.14f, 0.16f, 0.15f}, cob);
  MeshPart(*plant, "Cob", Primitive::Capsule, {-0.1f, 1.1f, -0.04f}, {0.13f, 0.14f, 0.14f}, cob);
  MeshPart(*plant, "Tassel", Primitive::Cone, {0, 1.62f, 0}, {0.14f, 0.2f, 0.14f}, tassel);
  return plant;
}

GameObject* CropRow(GameObject& field, int kind, std::vector<eng::Ref<GameObject>>& row) {
  const Color leaves[3] = {{0.95f, 0.85f, 0.3f, 1}, {1, 0.55f, 0.15f, 1}, {0.45f, 0.8f, 0.35f, 1}};
  const Primitive shapes[3] = {Primitive::Cylinder, Primitive::Cone, Primitive::Sphere};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 4; ++i) {
      const float x = -1.5f + static_cast<float>(i), z = -0.6f + 1.2f * static_cast<float>(r);
      row.emplace_back(kind == 0
                           ? CornPlant(field, {x, 0.1f, z})
                           : MeshPart(field, "Crop", shapes[kind], {x, 0.4f, z}, {0.12f, 0.12f, 0.12f}, leaves[kind]));
    }
  return &field;
}

GameObject* Sack(GameObject& parent, const char* name, Vec3 at) {
  GameObject* sack = Spot(parent, name, at);
  MeshPart(*sack, "Bag", Primitive::Capsule, {}, {0.5f, 0.35f, 0.5f}, kSack);
  MeshPart(*sack, "Tie", Primitive::Cylinder, {0, 0.35f, 0}, {0.2f, 0.08f, 0.2f}, palette::kWood);
  return sack;
}

// A "Z" one unit high in its own x-y plane, read from its -z side, as the
// camera sees an object turned as it is.
GameObject* LetterZ(GameObject& parent, Color ink) {
  constexpr float kWidth = 0.72f, kStroke = 0.17f, kDepth = 0.06f;
  GameObject* letter = Spot(parent, "Z", {});
  for (float y : {0.5f - kStroke / 2, -0.5f + kStroke / 2})
    MeshPart(*letter, "Bar", Primitive::Box, {0, y, 0}, {kWidth, kStroke, kDepth}, ink);
  // From the bottom bar's left end up to the top bar's right end.
  const float run = kWidth - kStroke, rise = 1 - 2 * kStroke;
  MeshPart(*letter, "Slant", Primitive::Box, {}, {std::hypot(run, rise) + kStroke / 2, kStroke, kDepth}, ink,
           {0, 0, std::atan2(rise, run) * eng::kRad2Deg});
  return letter;
}

GameObject* Donkey(GameObject& parent, const char* name, Vec3 at, float yaw) {
  GameObject* root = Spot(parent, name, at, {0, yaw, 0});
  BuildDonkey(*root);
  return root;
}

void BuildFarmThrow(GameObject& root) {
  const int ep = BuildingEpisode();
  const FarmSettings& s = FarmFor(ep);
  eng::World& w = root.world();
  auto* fertiliser = root.AddComponent<FertilizersManager>();
  auto* crops = root.AddComponent<VegListStore>();
  crops->CornMaxSizeY = 1.1f;
  crops->CarrotsMaxSizeY = 0.8f;
  crops->CabagesMaxSizeY = 0.7f;

  GameObject* launcherObj = Spot(root, "BallLauncher", {});
  auto* launcher = launcherObj->AddComponent<BallLauncher>();
  // Low enough that the sack stays below the bars at the top of the
  // screen at the top of its arc.
  launcher->h = 2.5f;
  launcher->gravity = -18;

  // The pile of sacks by the path; one is taken off it for each throw.
  for (int i = 0; i < s.fields; ++i)
    fertiliser->sacks.emplace_back(Sack(root, "PileSack", {-2.2f, 0.35f + 0.5f * i, -4}));

  std::vector<eng::Ref<GameObject>>* rows[3] = {&crops->Corns, &crops->Carrots, &crops->Cabages};
  for (int i = 0; i < s.fields; ++i) {
    // Each stick: a sack to pick up, the throwing spot past it, and a field
    // ahead that catches it.
    GameObject* stick = Spot(root, "Stick", {});
    const float z = -4 + 3.0f * static_cast<float>(i);
    GameObject* sack = Sack(*stick, "FertiliserSack", {0, 0.6f, z});
    sack->tag = "ball";
    Trigger<eng::SphereCollider>(*sack)->radius = 0.6f;
    HeldBody(*sack);
    sack->AddComponent<PicjInMouth>()->OnBack = true;

    GameObject* throwSpot = Spot(*stick, "ThrowSpot", {0, 0, z + 1.5f});
    MeshPart(*throwSpot, "Mark", Primitive::Cylinder, {0, 0.03f, 0}, {1.6f, 0.03f, 1.6f}, palette::kMarker);
    Trigger<eng::BoxCollider>(*throwSpot)->size = {1.6f, 3, 1.2f};
    auto* thrower = throwSpot->AddComponent<ThrowMouthObject>();
    thrower->ballLauncher = launcher;

    const float x = (static_cast<float>(i) - (static_cast<float>(s.fields) - 1) / 2) * 6;
    GameObject* field = Spot(*stick, "Field", {x, 0, s.fieldDistance});
    MeshPart(*field, "Soil", Primitive::Box, {0, 0.05f, 0}, {4.4f, 0.1f, 3}, {0.45f, 0.3f, 0.18f, 1});
    CropRow(*field, i, *rows[i]);
    auto* catchBox = Trigger<eng::BoxCollider>(*field);
    catchBox->center = {0, 1, 0};
    catchBox->size = {4.4f, 2, 3};
    auto* target = field->AddComponent<CatchObject>();
    target->fertilizersManager = fertiliser;
    target->ballLauncher = launcher;
    target->CatchSpot = Spot(*field, "CatchSpot", {1.8f, 0.3f, -1.2f});
    target->CropsGrow = true;
    target->FieldNum = i;
    target->hitvfx = w.resources().LoadTemplate("Throws/Sparkle");
    // A puff wherever something lands in the field.
    auto* puff = field->AddComponent<CollissionDetector>();
    puff->ParticlesPrefab01 = w.resources().LoadTemplate("Throws/Sparkle");
    puff->destroyTime = 0.6f;
    thrower->Target = field;

    if (s.donkey && i == 0) {
      GameObject* donkey = Donkey(*field, "FarmDonkey", {0, 0, 0}, -90);
      Trigger<eng::BoxCollider>(*donkey)->size = {2, 3, 2.5f};
      HeldBody(*donkey);
      auto* agent = donkey->AddComponent<eng::NavAgent>();
      agent->SetEnabled(false);
      auto* wrecker = donkey->AddComponent<FarmDestroyingDonkey>();
      wrecker->agent = agent;
      wrecker->EnemyAnimator = Moves(*donkey, {"For_the_buck"}, Breed::Donkey);
      wrecker->RunTarget = Spot(root, "DonkeyRunsTo", {x - 9, 0, s.fieldDistance + 4});
    }
    if (s.crows && i == s.fields - 1) {
      GameObject* flock = Spot(*field, "Crows", {0, 2.2f, 0});
      for (int c = 0; c < 5; ++c) {
        const float a = static_cast<float>(c) * 72 * eng::kDeg2Rad;
        GameObject* crow =
            MeshPart(*flock, "Crow", Primitive::Sphere, {1.4f * std::sin(a), 0.2f * (c % 2), 1.4f * std::cos(a)},
                     {0.35f, 0.25f, 0.45f}, kDark);
        MeshPart(*crow, "Beak", Primitive::Cone, {0, 0, 0.6f}, {0.3f, 0.5f, 0.3f}, palette::kGold, {90, 0, 0});
      }
      flock->AddComponent<eng::AutoRotate>()->degPerSec = {0, 40, 0};
      // They caw in the trees by the field until they are scared off;
      // feathers drift from the circling flock.
      flock->AddComponent<LoopFunctionCaller>();
      eng::Particles* particles = &fx::Confetti(*flock, {kDark}, 0);
      particles->loop = true;
      particles->rate = 6;
      particles->radius = 1.4f;
      particles->speed = {0.3f, 1};
      particles->gravity = 1;
      flock->AddComponent<DestroyAfterDelay>()->delay = 1.5f;
      flock->GetComponent<DestroyAfterDelay>()->SetEnabled(false);
      target->Crows = particles;
      // A scarecrow the crows do not mind until the sack lands.
      MeshPart(*field, "ScarecrowPole", Primitive::Cylinder, {-2.6f, 1, 1.6f}, {0.1f, 1, 0.1f}, palette::kWood);
      MeshPart(*field, "ScarecrowArms", Primitive::Box, {-2.6f, 1.5f, 1.6f}, {1.4f, 0.1f, 0.1f}, palette::kWood);
    }
    stick->SetActive(false);
    fertiliser->sticks.emplace_back(stick);
  }
}

// --- Swipe shooting ----------------------------------------------------------------

void BuildSwipeShoot(GameObject& root) {
  const SwipeSettings& s = SwipeFor(BuildingEpisode());
  eng::World& w = root.world();
  auto* controller = root.AddComponent<BallShootCode>();
  controller->TargetHits = RewardHit::kObjectiveSteps;
  controller->NextShootTime = s.NextShootTime;
  // The ball waits to the right of the unicorn, the camera behind it.
  constexpr float kBallX = 2.8f, kBallZ = -4.6f;
  GameObject* ballSpot = Spot(root, "BallPosition", {kBallX, 0.3f, kBallZ});
  controller->BallPosition = ballSpot;
  // Far enough behind the ball to hold the whole unicorn on the left, and
  // looking along the ball's way, so a swipe straight up is a kick
  // straight at the middle target.
  controller->CamPosition =
      LookingAt(root, "ShootCam", {kBallX + 0.4f, 3, kBallZ - 6.4f}, {kBallX, 0.5f, kBallZ + 4.6f});
  MeshPart(root, "Pitch", Primitive::Box, {kBallX, 0.02f, kBallZ + s.distance / 2}, {7, 0.02f, s.distance + 4},
           {0.3f, 0.75f, 0.35f, 1});

  GameObject* ball = Spot(root, "ShootBall", {kBallX, 0.3f, kBallZ});
  ball->tag = "ball";
  // The trail is the ball's first child: the kick shows it and the reset
  // hides it again, the ball itself always in view.
  GameObject* trail = MeshPart(*ball, "Trail", Primitive::Sphere, {}, {0.8f, 0.8f, 0.8f}, {1, 0.9f, 0.4f, 0.4f});
  trail->SetActive(false);
  MeshPart(*ball, "Ball", Primitive::Sphere, {}, {0.6f, 0.6f, 0.6f}, {1, 1, 1, 1});
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2, row = i / 2;
    MeshPart(*ball, "Patch", Primitive::Sphere, {0.2f * (column * 2 - 1), 0.12f * (row * 2 - 1), 0.15f},
             {0.2f, 0.2f, 0.1f}, kDark);
  }
  auto* body = HeldBody(*ball);
  body->useGravity = true;
  auto* sphere = ball->AddComponent<eng::SphereCollider>();
  sphere->radius = 0.3f;
  sphere->bounciness = 0.3f;
  controller->Ball = ball;

  // Five boards in an arc over the pitch, higher toward the middle.
  const eng::Template* sparkle = w.resources().LoadTemplate("Throws/Sparkle");
  for (int i = 0; i < RewardHit::kObjectiveSteps; ++i) {
    const float x = kBallX + (static_cast<float>(i) - 2) * 2.2f;
    const float y = 1.3f + 0.5f * static_cast<float>(2 - std::abs(i - 2));
    GameObject* board = Spot(root, "Target", {x, y, kBallZ + s.distance});
    MeshPart(*board, "Post", Primitive::Cylinder, {0, -y / 2, 0.15f}, {0.1f, y / 2, 0.1f}, palette::kWood);
    for (int ring = 0; ring < 3; ++ring) {
      const float d = s.targetSize * (1 - 0.3f * static_cast<float>(ring));
      MeshPart(*board, "Ring", Primitive::Cylinder, {0, 0, -0.02f * static_cast<float>(ring)}, {d, 0.05f, d},
               ring % 2 ? Color{1, 1, 1, 1} : kRingRed, {90, 0, 0});
    }
    board->AddComponent<eng::BoxCollider>()->size = {s.targetSize, s.targetSize, 0.3f};
    board->AddComponent<RewardHit>()->HitVFX = sparkle;
  }

  GameObject* canvas = Canvas(root, "SwipeArea", 0);
  eng::Image* surface = ui::Picture(*canvas, "SwipeSurface", ui::Fill(), {0, 0, 0, 0});
  auto* swipe = surface->gameObject().AddComponent<SwipeScreen>();
  swipe->rb = body;
  swipe->ballShootCode = controller;
  swipe->HitVFX = sparkle;
  swipe->throwForceInX = 2.5f;
  swipe->throwForceInY = 0.02f;
  swipe->throwForceInZ = 3.5f;
  swipe->syncTime = 0.3f;
  swipe->swipetut = HintBand(*canvas, "swipetut", "HINTSWIPE");
  controller->swipeScreen = swipe;
}

// --- Pump the well ------------------------------------------------------------------

void BuildDonkeyWell(GameObject& root) {
  const WellSettings& s = WellFor(BuildingEpisode());
  auto* well = root.AddComponent<DonkeyWell>();
  // The well and its wheel, and the trough the water rises in.
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 36;
    const float r = a * eng::kDeg2Rad;
    MeshPart(root, "WellStone", Primitive::Box, {-3 + 1.1f * std::sin(r), 0.5f, 1.1f * std::cos(r)}, {0.75f, 1, 0.35f},
             kStone, {0, a, 0});
  }
  for (float x : {-4.1f, -1.9f})
    MeshPart(root, "WellPost", Primitive::Box, {x, 1.6f, 0}, {0.2f, 2.2f, 0.2f}, palette::kWood);
  MeshPart(root, "WellRoof", Primitive::Box, {-3, 2.8f, 0}, {2.8f, 0.15f, 1.6f}, {0.7f, 0.25f, 0.2f, 1}, {0, 0, 0});
  GameObject* axle = Spot(root, "WheelAxle", {-1.6f, 1.9f, 0}, {0, 0, 90});
  GameObject* wheel = Spot(*axle, "Wheel", {});
  MeshPart(*wheel, "Rim", Primitive::Cylinder, {}, {1.6f, 0.1f, 1.6f}, palette::kWood);
  for (int i = 0; i < 4; ++i)
    MeshPart(*wheel, "Spoke", Primitive::Box, {0, 0.08f, 0}, {1.7f, 0.06f, 0.12f}, {0.35f, 0.2f, 0.1f, 1},
             {0, 45.0f * static_cast<float>(i), 0});
  well->cfx_autoRotate = wheel->AddComponent<eng::AutoRotate>();

  // The trough: glass-like walls, the water surface rising inside. Its
  // shaft stretches the water's local height ten times, so the short rise
  // from -0.5 to the top reads as a trough filling up.
  MeshPart(root, "TroughBack", Primitive::Box, {2.5f, 1, 1}, {3, 2, 0.1f}, kStone);
  MeshPart(root, "TroughFront", Primitive::Box, {2.5f, 1, -1}, {3, 2, 0.1f}, {0.8f, 0.9f, 1, 0.3f});
  for (float x : {1, 4}) MeshPart(root, "TroughSide", Primitive::Box, {x, 1, 0}, {0.1f, 2, 2}, kStone);
  MeshPart(root, "Pipe", Primitive::Cylinder, {-0.3f, 2.1f, 0}, {0.2f, 1.6f, 0.2f}, kStone, {0, 0, 90});
  GameObject* shaft = Spot(root, "Shaft", {2.5f, 5.3f, 0});
  shaft->transform().SetLocalScale({1, 10, 1});
  GameObject* water = Spot(*shaft, "WaterLevel", {0, s.waterStartY, 0});
  MeshPart(*water, "Water", Primitive::Box, {}, {2.8f, 0.01f, 1.9f}, kPondWater);
  well->WaterLevel = water;
  well->WaterFallVFX1 = MeshPart(root, "WaterFall1", Primitive::Cylinder, {1, 1.9f, 0}, {0.3f, 0.3f, 0.3f}, kPondWater);
  well->WaterFallVFX2 =
      MeshPart(root, "WaterFall2", Primitive::Cylinder, {4.5f, 0.9f, 0}, {0.35f, 0.9f, 0.35f}, kPondWater, {0, 0, 30});
  well->WaterFallVFX1->SetActive(false);
  well->WaterFallVFX2->SetActive(false);

  // The rider at the wheel, swapped in for the free-roaming unicorn.
  GameObject* rider = UnicornModel(root, "WellRider", {-1.6f, 0, -1.6f}, 90, {1, 1, 1, 1}, 0);
  rider->SetActive(false);
  well->Player = rider;
  well->unicorn = AnimatorOf(*rider);
  // High and steep, so the well and the trough show above the HUD gauge.
  well->VMCam = Spot(root, "WellCam", {0.5f, 2.2f, -12}, {9, 0, 0});
}

// --- Wake the donkey -----------------------------------------------------------------

void BuildSleepyDonkey(GameObject& root) {
  const DonkeySettings& s = DonkeyFor(BuildingEpisode());
  auto* sleepy = root.AddComponent<SleepyDonkey>();
  sleepy->TotalObjective = s.TotalObjective;
  MeshPart(root, "Straw", Primitive::Cylinder, {0, 0.05f, 0}, {4.5f, 0.05f, 3.5f}, {0.95f, 0.85f, 0.45f, 1});
  // Asleep in the straw; each pinch makes it twitch, the last one wakes it
  // ("SleepTime" off) and it gets up once the level is won.
  GameObject* donkey = Donkey(root, "SleepyDonkey", {}, -90);
  auto* anim = Moves(*donkey, {"FaceTouch", "trample1"}, Breed::Donkey);
  anim->AddState("Sleep", 1);
  anim->AddState("Awake", 1);
  anim->defaultState = "Sleep";
  anim->FindState("FaceTouch")->next = "Sleep";
  anim->FindState("trample1")->length = 2;  // up from the straw, then a stamp
  anim->SetBool("SleepTime", true);
  anim->AddTransition({"Sleep", "Awake", "SleepTime", eng::AnimCondition::IfFalse});
  AnimateStates(*anim, Breed::Donkey);
  sleepy->DonkeyAnim = anim;
  GameObject* head = &donkey->transform().Find("Body/Neck/Head")->gameObject();
  // The face the activity blends: closed eyes and a slack jaw.
  GameObject* eyes = MeshPart(*head, "EyesAndMouth", Primitive::Box, {0, 0.08f, 0.2f}, {0.42f, 0.07f, 0.05f}, kDark);
  sleepy->eyesandmouth = eyes->GetComponent<eng::MeshRenderer>();
  sleepy->lowerJaw =
      MeshPart(*head, "LowerJaw", Primitive::Sphere, {0, -0.24f, 0.3f}, {0.24f, 0.1f, 0.26f}, {0.85f, 0.82f, 0.78f, 1})
          ->GetComponent<eng::MeshRenderer>();
  // "Zzz" floating up from its head while it sleeps.
  GameObject* zzz = Spot(root, "Zzz", {});
  auto* snore = zzz->AddComponent<SnoreLetters>();
  snore->head = head;
  snore->sleeper = anim;
  for (int i = 0; i < 3; ++i) snore->letters.emplace_back(LetterZ(*zzz, kSleepInk));
  // Back far enough to hold the donkey and what floats over its head
  // below the bars at the top, and the donkey above the hint.
  sleepy->vm = LookingAt(root, "DonkeyCam", {1.2f, 2.8f, -6}, {-0.2f, 1.2f, 0});

  GameObject* canvas = Canvas(root, "PinchCanvas", 5);
  eng::Button* pinch = ui::Push(*canvas, "headpinchspot", ui::At({0, 0}, {0, 0}, {130, 130}), "",
                                {1, 0.9f, 0.4f, 0.55f}, [d = eng::Ref<SleepyDonkey>(sleepy)] {
                                  if (d) d->DisPlayName();
                                });
  pinch->gameObject().GetComponent<eng::Image>()->sprite = "dot_pinch";  // a round glow over the head
  auto* follow = pinch->gameObject().AddComponent<FollowWorldPoint>();
  follow->target = head;
  pinch->gameObject().SetActive(false);
  sleepy->headpinchspot = &pinch->gameObject();
  sleepy->HandTut = HintBand(*canvas, "HandTut", "HINTPINCH");
}

// --- Sheep rescue ------------------------------------------------------------------------

// A sheep playing one looping state: paddling in the pond or afloat.
GameObject* Sheep(GameObject& parent, const char* name, Vec3 at, const char* state) {
  GameObject* sheep = Spot(parent, name, at);
  BuildSheep(*sheep);
  auto* anim = sheep->AddComponent<eng::Animator>();
  anim->AddState(state, 1);
  AnimateStates(*anim, Breed::Sheep);
  return sheep;
}

void BuildSheepRescue(GameObject& root) {
  const SheepSettings& s = SheepFor(BuildingEpisode());
  eng::World& w = root.world();
  MeshPart(root, "Pond", Primitive::Cylinder, {0, 0.03f, s.sheepAt}, {7, 0.03f, 5}, kPondWater);
  // The lapping water is heard from the shore on.
  GameObject* shore = Spot(root, "PondSound", {0, 1.5f, s.sheepAt});
  Trigger<eng::BoxCollider>(*shore)->size = {9, 3, 2 * (s.sheepAt - s.spotAt) + 2};
  shore->AddComponent<makesound>()->soundName = "water";

  GameObject* launcherObj = Spot(root, "RingLauncher", {});
  auto* launcher = launcherObj->AddComponent<BallLauncher>();
  launcher->h = s.apex;
  launcher->gravity = -18;
  launcher->SetEnabled(false);

  // The sheep in the water, bobbing; the one floating in the ring is shown
  // when the ring lands.
  GameObject* sheepSpot = Spot(root, "SheepInWater", {0, 0, s.sheepAt});
  GameObject* struggling = Sheep(*sheepSpot, "Rescue", {0, -0.3f, 0}, "Struggle");
  GameObject* floating = Sheep(*sheepSpot, "SheepTube", {0, -0.1f, 0}, "Float");
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45 * eng::kDeg2Rad;
    MeshPart(*floating, "Ring", Primitive::Sphere, {0.75f * std::sin(a), 0.2f, 0.75f * std::cos(a)},
             {0.35f, 0.3f, 0.35f}, i % 2 ? kRingRed : kWool);
  }
  floating->SetActive(false);
  Trigger<eng::SphereCollider>(*sheepSpot)->radius = 1.2f;
  auto* saved = sheepSpot->AddComponent<sheepsaved>();
  saved->Rescue = struggling;
  saved->SheepTube = floating;
  saved->ballLauncher = launcher;

  GameObject* canvas = Canvas(root, "RingCanvas", 5);
  eng::Button* throwButton = ui::Translate(
      ui::Push(*canvas, "ThrowButton", ui::At({1, 0}, {-170, 170}, {220, 90}), "THROW", palette::kGo, nullptr),
      "THROW");
  throwButton->onClick.Add(
      launcher, [l = eng::Ref<BallLauncher>(launcher), b = eng::Ref<GameObject>(&throwButton->gameObject())] {
        SetShown(b, false);
        if (l) l->Launch();
      });
  throwButton->gameObject().SetActive(false);

  // The throwing spot on the shore appears once the ring is taken.
  GameObject* spot = Spot(root, "ThrowingSpot", {0, 0, s.spotAt});
  MeshPart(*spot, "Mark", Primitive::Cylinder, {0, 0.03f, 0}, {1.8f, 0.03f, 1.8f}, palette::kMarker);
  Trigger<eng::BoxCollider>(*spot)->size = {2.4f, 3, 1.2f};
  auto* save = spot->AddComponent<SaveSheep>();
  save->TargetSheep = sheepSpot;
  save->LifeguardPrefeb = w.resources().LoadTemplate("Throws/LifeRing");
  save->ballLauncher = launcher;
  save->ThrowButton = &throwButton->gameObject();
  // From high on the unicorn's left: the unicorn on the right, the sheep
  // and the pond on the left, the ring's whole arc between them.
  save->ThrowCam = LookingAt(root, "ThrowCam", {-7, 8, s.spotAt}, {2, 1.5f, (s.spotAt + s.sheepAt) / 2});
  spot->SetActive(false);

  GameObject* ring = Spot(root, "LifeRingPickup", {0, 0.8f, s.ringAt});
  MeshPart(*ring, "Post", Primitive::Cylinder, {0.7f, 0, 0}, {0.1f, 0.8f, 0.1f}, palette::kWood);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45 * eng::kDeg2Rad;
    MeshPart(*ring, "Ring", Primitive::Sphere, {0.45f * std::sin(a), 0.45f * std::cos(a), 0}, {0.25f, 0.25f, 0.25f},
             i % 2 ? kRingRed : kWool);
  }
  Trigger<eng::BoxCollider>(*ring)->size = {2.4f, 3, 1};
  ring->AddComponent<tubepick>()->Sheep = spot;
}

// --- Target tracks ---------------------------------------------------------------------

GameObject* Star(GameObject& parent, Vec3 at) {
  GameObject* star = Spot(parent, "Star", at);
  GameObject* shape = Spot(*star, "Shape", {0, 2.9f, 0});
  MeshPart(*shape, "Core", Primitive::Sphere, {}, {0.5f, 0.5f, 0.5f}, palette::kGold);
  for (int i = 0; i < 5; ++i)
    MeshPart(*shape, "Point", Primitive::Cone, {}, {0.2f, 0.9f, 0.2f}, palette::kGold,
             {0, 0, 72.0f * static_cast<float>(i)});
  shape->AddComponent<eng::AutoRotate>()->degPerSec = {0, 90, 0};
  return star;
}

// Targets along the track ahead, each a little off the straight line.
Vec3 TrackSpot(const TargetTrackSettings& s, int i) {
  // Even targets go left and odd ones right. With spacing 4 and weave 0.4, the first is at x -0.4,
  // z -3 and the second at x 0.4, z 1.
  return {(i % 2 ? 1.0f : -1.0f) * s.weave, 0, -3 + s.spacing * static_cast<float>(i)};
}

CompleteTracks* TrackBase(GameObject& root, const TargetTrackSettings& s, const char* statement) {
  auto* track = root.AddComponent<CompleteTracks>();
  // Must equal the number of targets the caller places, which is why both track builders loop to
  // s.targets.
  track->maxJumpCount = s.targets;
  track->ActStatement = statement;
  // Centred between the first and last target. Four targets 4 apart stand at z -3 to 9, so the
  // path is centred at 3 and 18 long, from -6 to 12.
  MeshPart(root, "Path", Primitive::Box, {0, 0.02f, -3 + s.spacing * (s.targets - 1) / 2.0f},
           {2.6f + 2 * s.weave, 0.02f, s.spacing * s.targets + 2}, {0.85f, 0.75f, 0.55f, 1});
  return track;
}

void BuildFruitTrack(GameObject& root) {
  const TargetTrackSettings& s = FruitTrackFor(BuildingEpisode());
  eng::World& w = root.world();
  CompleteTracks* track = TrackBase(root, s, "FRUITTRACKWON");
  for (int i = 0; i < s.targets; ++i) {
    const bool fruit = i % 2 == 1 || i == s.targets - 1;
    GameObject* target;
    if (fruit) {
      target = Spot(root, "Fruit", TrackSpot(s, i));
      GameObject* apple =
          MeshPart(*target, "Apple", Primitive::Sphere, {0, 2.7f, 0}, {0.6f, 0.6f, 0.6f}, {0.9f, 0.15f, 0.1f, 1});
      MeshPart(*apple, "Leaf", Primitive::Box, {0.1f, 0.6f, 0}, {0.4f, 0.1f, 0.2f}, {0.3f, 0.7f, 0.3f, 1});
      auto* eat = target->AddComponent<EatFruit2>();
      eat->fruit = apple;
      eat->CT = track;
    } else {
      target = Star(root, TrackSpot(s, i));
      auto* pick = target->AddComponent<JumpCounter>();
      pick->CT = track;
      pick->pickEffect = w.resources().LoadTemplate("Throws/Sparkle");
    }
    // No wider than the target: one off the line is reached only by
    // steering to it.
    Trigger<eng::BoxCollider>(*target)->size = {1.6f, 3, 1.2f};
    track->targets.emplace_back(target);
  }
}

void BuildBalloonTrack(GameObject& root) {
  const TargetTrackSettings& s = BalloonTrackFor(BuildingEpisode());
  eng::World& w = root.world();
  CompleteTracks* track = TrackBase(root, s, "BALLOONTRACKWON");
  const Color balloons[3] = {{0.95f, 0.3f, 0.4f, 1}, {0.3f, 0.6f, 0.95f, 1}, {1, 0.8f, 0.2f, 1}};
  for (int i = 0; i < s.targets; ++i) {
    GameObject* target = Spot(root, "Balloon", TrackSpot(s, i));
    GameObject* balloon = Spot(*target, "Shape", {});
    MeshPart(*balloon, "Skin", Primitive::Sphere, {0, 3.1f, 0}, {0.8f, 1, 0.8f}, balloons[i % 3]);
    MeshPart(*balloon, "String", Primitive::Cylinder, {0, 1.55f, 0}, {0.02f, 1.05f, 0.02f}, {1, 1, 1, 1});
    MeshPart(*balloon, "Peg", Primitive::Cylinder, {0, 0.25f, 0}, {0.08f, 0.25f, 0.08f}, palette::kWood);
    auto* box = Trigger<eng::BoxCollider>(*target);
    box->center = {0, 2, 0};
    box->size = {1.6f + 2 * s.weave, 1.2f, 1.2f};
    auto* pop = target->AddComponent<PopCount>();
    pop->CT = track;
    pop->sound = "pop";
    pop->Vfx = w.resources().LoadTemplate("Throws/Sparkle");
    track->targets.emplace_back(target);
  }
}

}  // namespace

const CatchSettings& CatchFor(int episode) { return AtLevel(kCatch, episode); }
const FarmSettings& FarmFor(int episode) { return AtLevel(kFarm, episode); }
const SwipeSettings& SwipeFor(int episode) { return AtLevel(kSwipe, episode); }
const WellSettings& WellFor(int episode) { return AtLevel(kWell, episode); }
const DonkeySettings& DonkeyFor(int episode) { return AtLevel(kDonkey, episode); }
const SheepSettings& SheepFor(int episode) { return AtLevel(kSheep, episode); }
const TargetTrackSettings& FruitTrackFor(int episode) { return AtLevel(kFruitTrack, episode); }
const TargetTrackSettings& BalloonTrackFor(int episode) { return AtLevel(kBalloonTrack, episode); }

void AddCarryPoints(GameObject& character, Stats& stats) {
  // The points are children of the character, so whatever is attached to them moves with it. Sacks
  // have their own point, slightly lower and further back than the general one.
  stats.Mounth = Spot(character, "Mounth", {0, 1.75f, 1.3f});
  stats.BackBone = Spot(character, "BackBone", {0, 1.75f, -0.1f});
  stats.BackBoneSacks = Spot(character, "BackBoneSacks", {0, 1.7f, -0.35f});
  GameObject* ring = Spot(character, "LifeGuard", {0, 1.45f, 0.55f}, {60, 0, 0});
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45 * eng::kDeg2Rad;
    MeshPart(*ring, "Segment", Primitive::Sphere, {0.45f * std::sin(a), 0, 0.45f * std::cos(a)}, {0.22f, 0.2f, 0.22f},
             i % 2 ? kRingRed : kWool);
  }
  // The worn ring is part of the character from the start and merely hidden, so taking the ring
  // needs no new object, just showing this one through stats.LifeGuard.
  ring->SetActive(false);
  stats.LifeGuard = ring;
  GameObject* face = Spot(character, "Face", {0, 1.95f, 0.95f});
  // The trigger and this tag sit on a child of their own, so touching the face can be told from
  // touching the body.
  face->tag = "Face";
  Trigger<eng::SphereCollider>(*face)->radius = 0.45f;
}

// Stores names and builder functions without running them, so the order of these lines does not
// matter, even for builders that load the two effects. The names are lookup keys and must match
// the loading code exactly.
void RegisterThrowsContent(eng::Resources& r) {
  r.AddTemplate("Throws/Sparkle", {"Sparkle", BuildSparkle});
  r.AddTemplate("Throws/LifeRing", {"LifeRing", BuildLifeRing});
  r.AddTemplate("Gameplay/Activity/CatchCatch", {"CatchCatch", BuildCatchCatch});
  r.AddTemplate("Gameplay/Activity/FarmThrow", {"FarmThrow", BuildFarmThrow});
  r.AddTemplate("Gameplay/Activity/SwipeShoot", {"SwipeShoot", BuildSwipeShoot});
  r.AddTemplate("Gameplay/Activity/DonkeyWell", {"DonkeyWell", BuildDonkeyWell});
  r.AddTemplate("Gameplay/Activity/SleepyDonkey", {"SleepyDonkey", BuildSleepyDonkey});
  r.AddTemplate("Gameplay/Activity/SheepRescue", {"SheepRescue", BuildSheepRescue});
  r.AddTemplate("Gameplay/Activity/FruitTrack", {"FruitTrack", BuildFruitTrack});
  r.AddTemplate("Gameplay/Activity/BalloonTrack", {"BalloonTrack", BuildBalloonTrack});
}
