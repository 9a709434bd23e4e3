/*
 * Builds the gameplay characters and effects by code and registers each builder under the path it
 * is asked for by. Both playable characters go the same way: Rig adds physics, input and animation
 * states, AddItemPoints adds the camera and centre points, MeshPart calls make the visible body,
 * and AddBattleRig adds to the finished root. Object names link the steps, since GoldenHooves
 * finds the hooves and AddLookItems finds the wearable parts by name. Positions are local to the
 * root, whose origin is at ground level between the feet.
 */
#include "content/UnicornTemplates.h"

#include <cmath>

#include <string>

#include "activities/Stats.h"
#include "content/ActivitiesContent.h"
#include "content/CutSceneShot.h"
#include "content/UnicornLook.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/DestroyAfterDelay.h"
#include "player/ForTheBuckStateMachine.h"
#include "player/PlayerControl.h"
#include "player/SecondRigInput.h"
#include "player/playerItems.h"

namespace {

using eng::Primitive;

// The coat equals the first roster swatch, and the horn, mane and wing colours equal the item 0
// swatches in UnicornLook.cpp. Change them together, or item 0's button will differ from the part
// it stands for.
const eng::Color kCoat{0.97f, 0.96f, 1.0f, 1};
const eng::Color kHoof{0.55f, 0.5f, 0.65f, 1};
const eng::Color kHorn{1.0f, 0.82f, 0.3f, 1};
const eng::Color kMane{0.95f, 0.45f, 0.75f, 1};
const eng::Color kMane2{0.55f, 0.45f, 0.95f, 1};
const eng::Color kWing{0.85f, 0.9f, 1.0f, 1};
const eng::Color kEye{0.1f, 0.08f, 0.15f, 1};

// Four legs with hooves under a body centred at height `bodyY`.
void Legs(eng::GameObject& root, eng::Color coat, float bodyY) {
  // The scale takes half the leg's height, treating a cylinder as two units tall. With bodyY =
  // 1.1, legH is 0.85 and the leg runs from 0.1 to 0.95.
  const float legH = bodyY - 0.25f;
  const float xs[2] = {-0.25f, 0.25f};
  const float zs[2] = {-0.45f, 0.45f};
  int n = 0;
  // This order follows the loops below, back pair first and left before right. GoldenHooves looks
  // the legs up by these names.
  const char* names[4] = {"LegBackLeft", "LegBackRight", "LegFrontLeft", "LegFrontRight"};
  for (float z : zs)
    for (float x : xs) {
      eng::GameObject* leg =
          MeshPart(root, names[n++], Primitive::Cylinder, {x, legH / 2 + 0.1f, z}, {0.18f, legH / 2, 0.18f}, coat);
      // The hoof is a child of the scaled leg, so its numbers are multiples of the leg's size: y =
      // -1 is the leg's lower end, and a width of 1.15 comes to about 0.21.
      MeshPart(*leg, "Hoof", Primitive::Cylinder, {0, -1.0f, 0}, {1.15f, 0.12f, 1.15f}, kHoof);
    }
}

void Head(eng::GameObject& root, eng::Color coat) {
  MeshPart(root, "Neck", Primitive::Cylinder, {0, 1.55f, 0.62f}, {0.3f, 0.32f, 0.3f}, coat, {30, 0, 0});
  eng::GameObject* head = MeshPart(root, "Head", Primitive::Box, {0, 1.95f, 0.88f}, {0.36f, 0.36f, 0.62f}, coat);
  // Eyes and ears are measured in units of the head's own scale: x = -0.5 is the side of the face,
  // 0.18 from its middle.
  MeshPart(*head, "EyeLeft", Primitive::Sphere, {-0.5f, 0.2f, 0.15f}, {0.2f, 0.2f, 0.15f}, kEye);
  MeshPart(*head, "EyeRight", Primitive::Sphere, {0.5f, 0.2f, 0.15f}, {0.2f, 0.2f, 0.15f}, kEye);
  MeshPart(*head, "EarLeft", Primitive::Cone, {-0.3f, 0.65f, -0.3f}, {0.25f, 0.5f, 0.15f}, coat);
  MeshPart(*head, "EarRight", Primitive::Cone, {0.3f, 0.65f, -0.3f}, {0.25f, 0.5f, 0.15f}, coat);
}

constexpr int kPlayerLayer = 5;  // kept out of the cameras' blocking layers

// The character kit's rig and the character's animation states.
eng::Animator* Rig(eng::GameObject& root) {
  root.tag = "Player";
  root.layer = kPlayerLayer;
  root.AddComponent<eng::RigidBody>();
  auto* body = root.AddComponent<eng::CapsuleCollider>();
  // Half the height equals the centre's y, so the capsule stands with its bottom at the root's
  // origin.
  body->radius = 0.6f;
  body->height = 2.4f;
  body->center = {0, 1.2f, 0};
  root.AddComponent<eng::RigMotor>();
  root.AddComponent<eng::RigController>();
  root.AddComponent<eng::RigInput>();
  // The second input starts disabled, so the character begins with RigInput alone.
  root.AddComponent<SecondRigInput>()->SetEnabled(false);
  root.AddComponent<PlayerControl>();
  root.AddComponent<eng::AudioSource>();
  auto* anim = root.AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Run", 0.6f);
  // A value of exactly 0.1 meets neither condition, so the current state stays.
  anim->AddTransition({"Idle", "Run", "InputMagnitude", eng::AnimCondition::Greater, 0.1f});
  anim->AddTransition({"Run", "Idle", "InputMagnitude", eng::AnimCondition::Less, 0.1f});
  // The move goes back to "Idle" by itself. The dances below get no next state and no transition
  // out, so whoever starts one must also end it.
  anim->AddState("For_the_buck", 1.2f, false).next = "Idle";
  for (const char* dance : {"Dance1", "Dance2", "Dance3", "Dance4"}) anim->AddState(dance, 2);
  // The short moves the activities play: the tree kick, the horn magic,
  // eating, the throwing jump, the balloon burst, a knock and the loser's
  // graze at the finish.
  for (const char* move :
       {"Kick", "MagicStart", "MagicCharge", "MagicStop", "Eat", "Jump", "baloon_blast_", "GetHit", "Eats"})
    anim->AddState(move, 0.6f, false).next = "Idle";
  return anim;
}

// The hooves decoration a reach task awards: golden caps on the hooves,
// put on by the character's Stats.
void GoldenHooves(eng::GameObject& root) {
  // Without Stats, or when a leg is not found, the hoof is skipped silently and gets no cap.
  auto* stats = root.GetComponent<Stats>();
  for (const char* leg : {"LegBackLeft", "LegBackRight", "LegFrontLeft", "LegFrontRight"}) {
    eng::Transform* hoof = root.transform().Find(std::string(leg) + "/Hoof");
    if (!hoof || !stats) continue;
    // The cap is sized in units of the hoof: a little wider, and from -1.1 to 1.5 against the
    // hoof's -1 to 1, so it encloses the hoof.
    eng::GameObject* cap =
        MeshPart(hoof->gameObject(), "GoldenHoof", Primitive::Cylinder, {0, 0.2f, 0}, {1.1f, 1.3f, 1.1f}, kHorn);
    cap->SetActive(false);
    stats->Hooves.emplace_back(cap);
  }
}

// Attachment points: the celebration shot's turning holder and its spot.
playerItems* AddItemPoints(eng::GameObject& root) {
  auto* items = root.AddComponent<playerItems>();
  eng::GameObject* rotator = root.world().CreateObject("CameraRotator", &root.transform());
  rotator->transform().SetLocalPosition({0, 1.2f, 0});
  items->cameraRotator = rotator->AddComponent<eng::AutoRotate>();
  // As a child of the rotator, the spot circles the character at a distance of 6 when the rotator
  // turns. The 180° turn makes it look back at the character.
  eng::GameObject* spot = root.world().CreateObject("CelebrationCam", &rotator->transform());
  spot->transform().SetLocalPosition({0, 1.3f, 6});
  spot->transform().SetLocalEulerAngles({8, 180, 0});
  items->CelebrationCam = spot;
  // The holder is off until a shot needs it, and the spot under it is off with it.
  rotator->SetActive(false);
  eng::GameObject* center = root.world().CreateObject("Center", &root.transform());
  center->transform().SetLocalPosition({0, 1.1f, 0});
  items->center = center;
  return items;
}

void BuildUnicorn(eng::GameObject& root) {
  // Rig comes first because the wings and the "For_the_buck" behaviour below need its animator and
  // that state.
  eng::Animator* anim = Rig(root);
  playerItems* items = AddItemPoints(root);
  MeshPart(root, "Body", Primitive::Capsule, {0, 1.1f, 0}, {0.8f, 0.7f, 0.8f}, kCoat, {90, 0, 0});
  Legs(root, kCoat, 1.1f);
  Head(root, kCoat);
  MeshPart(root, "Horn", Primitive::Cone, {0, 2.4f, 1.0f}, {0.18f, 0.7f, 0.18f}, kHorn, {12, 0, 0});
  // Mane and wings are empty groups, so switching the group off hides all its pieces at once.
  // AddLookItems adopts them by these names.
  eng::GameObject* mane = root.world().CreateObject("Mane", &root.transform());
  for (int i = 0; i < 4; ++i)
    MeshPart(*mane, "Lock", Primitive::Box, {0, 2.05f - 0.18f * i, 0.72f - 0.12f * i}, {0.1f, 0.3f, 0.2f},
             i % 2 ? kMane2 : kMane, {30, 0, 0});
  MeshPart(root, "Tail", Primitive::Cylinder, {0, 1.05f, -0.9f}, {0.14f, 0.38f, 0.14f}, kMane, {-35, 0, 0});
  eng::GameObject* wings = root.world().CreateObject("Wings", &root.transform());
  MeshPart(*wings, "WingLeft", Primitive::Box, {-0.7f, 1.65f, 0.05f}, {1.0f, 0.08f, 0.5f}, kWing, {0, 0, -35});
  MeshPart(*wings, "WingRight", Primitive::Box, {0.7f, 1.65f, 0.05f}, {1.0f, 0.08f, 0.5f}, kWing, {0, 0, 35});
  eng::Animator* flap = AddWingFlap(*wings, anim);
  // The behaviour gets the wings' animator too; the old unicorn has no wings and passes null.
  anim->AddBehaviour<ForTheBuckStateMachine>("For_the_buck", flap, root.GetComponent<eng::AudioSource>());

  eng::GameObject* magic =
      MeshPart(root, "Magic", Primitive::Sphere, {0, 2.6f, 1.05f}, {0.35f, 0.35f, 0.35f}, {1, 0.6f, 1, 0.6f});
  magic->SetActive(false);
  items->Magic = magic;
  AddBattleRig(root, root.world().resources());
  // GoldenHooves needs Stats on the root, and no step above AddBattleRig adds it by name. Called
  // earlier, it could leave the hooves without caps and give no sign of it.
  GoldenHooves(root);
}

// The old farm horse some levels are played with: no horn, no wings.
void BuildOldUnicorn(eng::GameObject& root) {
  const eng::Color coat{0.55f, 0.4f, 0.28f, 1};
  eng::Animator* anim = Rig(root);
  anim->AddBehaviour<ForTheBuckStateMachine>("For_the_buck", nullptr, root.GetComponent<eng::AudioSource>());
  // The returned playerItems is not used here, so this character's Magic stays unset.
  AddItemPoints(root);
  MeshPart(root, "Body", Primitive::Capsule, {0, 1.1f, 0}, {0.85f, 0.72f, 0.85f}, coat, {90, 0, 0});
  Legs(root, coat, 1.1f);
  Head(root, coat);
  MeshPart(root, "Mane", Primitive::Box, {0, 1.85f, 0.6f}, {0.1f, 0.5f, 0.35f}, {0.2f, 0.15f, 0.1f, 1}, {30, 0, 0});
  MeshPart(root, "Tail", Primitive::Cylinder, {0, 1.05f, -0.9f}, {0.14f, 0.38f, 0.14f}, {0.2f, 0.15f, 0.1f, 1},
           {-35, 0, 0});
  AddBattleRig(root, root.world().resources());
}

void BuildCrowd(eng::GameObject& root) {
  const eng::Color shirts[3] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.3f, 1}};
  for (int i = 0; i < 6; ++i) {
    // Six fans stand 3 apart, centred on the root: x runs from -7.5 to 7.5.
    const float x = -7.5f + 3.0f * i;
    eng::GameObject* fan = MeshPart(root, "Fan", Primitive::Capsule, {x, 1, 28}, {0.6f, 0.8f, 0.6f}, shirts[i % 3]);
    MeshPart(*fan, "Face", Primitive::Sphere, {0, 1.3f, 0}, {0.8f, 0.55f, 0.8f}, {0.95f, 0.8f, 0.65f, 1});
  }
}

void BuildConfetti(eng::GameObject& root) {
  const eng::Color bits[3] = {kMane, kMane2, kHorn};
  // The remainders scatter the bits without random numbers, so every burst looks the same: bit 11
  // sits at x = 1.47, y = 3.4, z = 0.4.
  for (int i = 0; i < 12; ++i)
    MeshPart(root, "Bit", Primitive::Box, {-1.5f + 0.27f * i, 2.5f + 0.3f * (i % 4), 0.2f * (i % 3)},
             {0.12f, 0.02f, 0.12f}, bits[i % 3], {0, 30.0f * i, 45});
  root.AddComponent<DestroyAfterDelay>()->delay = 3;
}

// A rainbow arc behind the unicorn while the camera looks at it.
void BuildOpeningCutScene(eng::GameObject& root) {
  const eng::Color bands[4] = {{0.95f, 0.3f, 0.3f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 0.85f, 0.45f, 1}, kMane2};
  for (int b = 0; b < 4; ++b) {
    // The radius shrinks by 0.55, the thickness of a box, so the bands touch without a gap: 7,
    // 6.45, 5.9 and 5.35.
    const float r = 7.0f - 0.55f * static_cast<float>(b);
    // Seventeen boxes cover the half circle, both ends included. At radius 7 they stand about 1.37
    // apart along the arc, less than their length of 1.45, so they overlap.
    for (int k = 0; k <= 16; ++k) {
      const float deg = 180.0f * static_cast<float>(k) / 16.0f;
      const float a = deg * eng::kDeg2Rad;
      // Turning by deg + 90 lays the box's long side along the arc.
      MeshPart(root, "Band", Primitive::Box, {r * std::cos(a), r * std::sin(a), 0}, {1.45f, 0.55f, 0.2f}, bands[b],
               {0, 0, deg + 90});
    }
  }
  root.AddComponent<CutSceneShot>();
}

}  // namespace

// All three transforms are local, so a part hung on a scaled parent takes on that parent's scale
// as well. The part gets a renderer but no collider.
eng::GameObject* MeshPart(eng::GameObject& parent, const char* name, eng::Primitive shape, eng::Vec3 position,
                          eng::Vec3 scale, eng::Color color, eng::Vec3 euler) {
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalEulerAngles(euler);
  auto* mesh = o->AddComponent<eng::MeshRenderer>();
  mesh->primitive = shape;
  mesh->color = color;
  return o;
}

// The builders are only handed over here, not called.
void RegisterCharacterTemplates(eng::Resources& r) {
  r.AddTemplate("Gameplay/Unicorn", {"Unicorn", BuildUnicorn});
  r.AddTemplate("Gameplay/OldUnicorn", {"OldUnicorn", BuildOldUnicorn});
  r.AddTemplate("Gameplay/Crowd", {"Crowd", BuildCrowd});
  r.AddTemplate("Gameplay/Confetti", {"Confetti", BuildConfetti});
  r.AddTemplate("Gameplay/OpeningCutScene", {"OpeningCutScene", BuildOpeningCutScene});
}
