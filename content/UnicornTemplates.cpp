/*
 * Builds the playable unicorn, the old horse, the crowd, the confetti and the opening rainbow, and
 * registers each builder under a resource path. The two characters share a path: Rig adds the
 * physics, input and animation states, AddItemPoints the camera and centre points, then the body
 * is built, and AnimateStates runs once states and body are both there. The animator that Rig
 * returns links the parts, as it drives the wings' flap and carries the buck behaviour. MeshPart
 * is the common step that turns a primitive into a child object.
 */
#include "content/UnicornTemplates.h"

#include <cmath>

#include <string>

#include "activities/Stats.h"
#include "content/ActivitiesContent.h"
#include "content/CharacterClips.h"
#include "content/CutSceneShot.h"
#include "content/Effects.h"
#include "content/ModelFrame.h"
#include "content/OldHorseModel.h"
#include "content/UnicornModel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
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

// These colours are shared: kHorn also paints the golden hooves, kMane2 the last band of the
// rainbow and some of the crowd's paper, and the confetti uses all three.
const eng::Color kHorn{1.0f, 0.82f, 0.3f, 1};
const eng::Color kMane{0.95f, 0.45f, 0.75f, 1};
const eng::Color kMane2{0.55f, 0.45f, 0.95f, 1};

constexpr int kPlayerLayer = 5;  // kept out of the cameras' blocking layers

// The character kit's rig and the character's animation states.
eng::Animator* Rig(eng::GameObject& root) {
  root.tag = "Player";
  root.layer = kPlayerLayer;
  root.AddComponent<eng::RigidBody>();
  auto* body = root.AddComponent<eng::CapsuleCollider>();
  body->radius = 0.6f;
  body->height = 2.4f;
  // Half the height, so the capsule's foot is at the root's origin and the character stands where
  // its root is placed.
  body->center = {0, 1.2f, 0};
  root.AddComponent<eng::RigMotor>();
  root.AddComponent<eng::RigController>();
  root.AddComponent<eng::RigInput>();
  // Starts disabled, leaving RigInput as the one enabled input until something switches this on.
  root.AddComponent<SecondRigInput>()->SetEnabled(false);
  root.AddComponent<PlayerControl>();
  root.AddComponent<eng::AudioSource>();
  auto* anim = root.AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Run", 0.6f);
  // Off the ground (a jump, a fall, the trampoline) the legs tuck, until
  // the motor reports the ground again.
  anim->AddState("InAir", 0.6f);
  anim->AddTransition({"Idle", "InAir", "IsGrounded", eng::AnimCondition::IfFalse});
  anim->AddTransition({"Run", "InAir", "IsGrounded", eng::AnimCondition::IfFalse});
  // Landing always leads to Idle, even at a run; the input test then moves Idle on to Run.
  anim->AddTransition({"InAir", "Idle", "IsGrounded", eng::AnimCondition::IfTrue});
  // Run starts above 0.1 and ends below it. At exactly 0.1 neither test holds and the state stays
  // as it is.
  anim->AddTransition({"Idle", "Run", "InputMagnitude", eng::AnimCondition::Greater, 0.1f});
  anim->AddTransition({"Run", "Idle", "InputMagnitude", eng::AnimCondition::Less, 0.1f});
  anim->AddState("For_the_buck", 1.2f, false).next = "Idle";
  // The dances have no next state and no transition out, so a dance lasts until something plays
  // another state.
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
  // Stats must be on the root by now, or no caps are made; BuildUnicorn therefore calls this last.
  // A leg without a hoof is skipped, so Hooves may hold fewer entries than there are legs.
  auto* stats = root.GetComponent<Stats>();
  for (const char* leg : kLegNames) {
    eng::GameObject* hoof = HoofOf(root, leg);
    if (!hoof || !stats) continue;
    // A child of the hoof, so it moves with the leg and its size is relative to the hoof's.
    eng::GameObject* cap = MeshPart(*hoof, "GoldenHoof", Primitive::Cylinder, {0, 0.2f, 0}, {1.1f, 1.3f, 1.1f}, kHorn);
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
  eng::GameObject* spot = root.world().CreateObject("CelebrationCam", &rotator->transform());
  // The spot is 6 in front of the holder and 2.5 above the root, turned 180 degrees to look back
  // at the character. Being a child of the holder, it circles the character as the holder turns.
  spot->transform().SetLocalPosition({0, 1.3f, 6});
  spot->transform().SetLocalEulerAngles({8, 180, 0});
  items->CelebrationCam = spot;
  // Switching off the holder also switches off the camera spot under it, so showing the shot means
  // activating the holder as well as using the spot.
  rotator->SetActive(false);
  eng::GameObject* center = root.world().CreateObject("Center", &root.transform());
  center->transform().SetLocalPosition({0, 1.1f, 0});
  items->center = center;
  return items;
}

void BuildUnicorn(eng::GameObject& root) {
  // Rig comes first because the wing flap and the buck behaviour below need its animator, and the
  // behaviour also looks up the AudioSource it added.
  eng::Animator* anim = Rig(root);
  playerItems* items = AddItemPoints(root);
  const FrameParts frame = BuildPlainUnicorn(root);
  // AddOwnParts needs the joints of the frame built just above, and AddWingFlap needs the wings it
  // returns.
  eng::GameObject* wings = AddOwnParts(root);
  eng::Animator* flap = AddWingFlap(*wings, anim);
  anim->AddBehaviour<ForTheBuckStateMachine>("For_the_buck", flap, root.GetComponent<eng::AudioSource>());

  // The horn magic glows at the tip of the horn, and moves with the head.
  eng::GameObject* magic =
      MeshPart(*frame.head, "Magic", Primitive::Sphere, {0, 0.68f, 0.34f}, {0.35f, 0.35f, 0.35f}, {1, 0.6f, 1, 0.6f});
  magic->SetActive(false);
  items->Magic = magic;
  AddBattleRig(root, root.world().resources());
  AnimateStates(*anim);
  GoldenHooves(root);
}

// The old farm horse some levels are played with: no horn, no wings.
void BuildOldUnicorn(eng::GameObject& root) {
  eng::Animator* anim = Rig(root);
  // Null takes the place of the wings' animator, as this horse has none.
  anim->AddBehaviour<ForTheBuckStateMachine>("For_the_buck", nullptr, root.GetComponent<eng::AudioSource>());
  AddItemPoints(root);
  BuildOldHorse(root);
  AddBattleRig(root, root.world().resources());
  AnimateStates(*anim);
}

void BuildCrowd(eng::GameObject& root) {
  const eng::Color shirts[3] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.3f, 1}};
  for (int i = 0; i < 6; ++i) {
    // Six fans, 3 apart, run from -7.5 to 7.5 and so are centred on the root.
    const float x = -7.5f + 3.0f * i;
    // The face is a child and takes on the fan's scale: 0.8, 0.55, 0.8 comes out as 0.48, 0.44,
    // 0.48, nearly round, and its height of 1.3 becomes 1.04 above the fan's centre.
    eng::GameObject* fan = MeshPart(root, "Fan", Primitive::Capsule, {x, 1, 28}, {0.6f, 0.8f, 0.6f}, shirts[i % 3]);
    MeshPart(*fan, "Face", Primitive::Sphere, {0, 1.3f, 0}, {0.8f, 0.55f, 0.8f}, {0.95f, 0.8f, 0.65f, 1});
  }
  // The fans keep throwing paper over their heads.
  eng::GameObject* cheer = root.world().CreateObject("Cheer", &root.transform());
  cheer->transform().SetLocalPosition({0, 2.5f, 28});
  eng::Particles& paper = fx::Confetti(*cheer, {shirts[0], shirts[1], shirts[2], kMane2}, 0);
  paper.loop = true;
  paper.rate = 14;
  // Just wider than the row of fans, whose outermost stand 7.5 from the middle.
  paper.radius = 8;
  paper.speed = {2, 4};
}

void BuildConfetti(eng::GameObject& root) {
  eng::GameObject* burst = root.world().CreateObject("Burst", &root.transform());
  burst->transform().SetLocalPosition({0, 2.5f, 0});
  fx::Confetti(*burst, {kMane, kMane2, kHorn, {1, 1, 1, 1}});
  // The delay goes on the root and not on the burst, so that the whole template is what expires.
  root.AddComponent<DestroyAfterDelay>()->delay = 3;
}

// A rainbow arc behind the unicorn while the camera looks at it.
void BuildOpeningCutScene(eng::GameObject& root) {
  const eng::Color bands[4] = {{0.95f, 0.3f, 0.3f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 0.85f, 0.45f, 1}, kMane2};
  for (int b = 0; b < 4; ++b) {
    // The radii step down by 0.55, the thickness of a box, so the bands touch: 7, 6.45, 5.9, 5.35.
    const float r = 7.0f - 0.55f * static_cast<float>(b);
    // Seventeen boxes, 11.25 degrees apart, include both ends of the half circle. At radius 7
    // neighbouring centres are about 1.37 apart, less than the box length of 1.45, so the arc has
    // no gaps. Adding 90 to the angle lays each box along the arc.
    for (int k = 0; k <= 16; ++k) {
      const float deg = 180.0f * static_cast<float>(k) / 16.0f;
      const float a = deg * eng::kDeg2Rad;
      MeshPart(root, "Band", Primitive::Box, {r * std::cos(a), r * std::sin(a), 0}, {1.45f, 0.55f, 0.2f}, bands[b],
               {0, 0, deg + 90});
    }
  }
  root.AddComponent<CutSceneShot>();
}

}  // namespace

eng::GameObject* MeshPart(eng::GameObject& parent, const char* name, eng::Primitive shape, eng::Vec3 position,
                          eng::Vec3 scale, eng::Color color, eng::Vec3 euler) {
  // Position, scale and angles are local to the parent, so a part hung on a scaled part is scaled
  // with it. The object is returned so that callers can hide it or hang more parts on it.
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalEulerAngles(euler);
  auto* mesh = o->AddComponent<eng::MeshRenderer>();
  mesh->primitive = shape;
  mesh->color = color;
  return o;
}

// Each path is paired with the object's name and the builder that fills its root. Code that loads
// a template does so by this path, so renaming one means changing its users too.
void RegisterCharacterTemplates(eng::Resources& r) {
  r.AddTemplate("Gameplay/Unicorn", {"Unicorn", BuildUnicorn});
  r.AddTemplate("Gameplay/OldUnicorn", {"OldUnicorn", BuildOldUnicorn});
  r.AddTemplate("Gameplay/Crowd", {"Crowd", BuildCrowd});
  r.AddTemplate("Gameplay/Confetti", {"Confetti", BuildConfetti});
  r.AddTemplate("Gameplay/OpeningCutScene", {"OpeningCutScene", BuildOpeningCutScene});
}
