// The characters' clips, in this order: standing, walking and running,
// moves, the four dances, wings, the donkey's and the sheep's, and the
// table of which state plays which clip.
#include "content/CharacterClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ModelFrame.h"
#include "platform/anim/Animator.h"

using eng::AnimClip;
using eng::ClipCurve;
using eng::ClipKey;
using eng::Vec3;

// A namespace of their own keeps the authoring words (Walk, Turn, X...)
// clear of the other files' private names in one build batch.
namespace {
namespace clips {

// Angles are degrees about the joint's own axes: +x swings a hanging leg's
// hoof back (and tips a body nose down), -x swings it forward; +y turns to
// the right; +z rolls to the left. Times are fractions of the state.

using Clip = std::shared_ptr<const AnimClip>;
using Keys = std::vector<ClipKey>;

const std::string kBody = "Body", kTorso = "Body/Torso", kChest = "Body/Chest", kNeck = "Body/Neck",
                  kHead = "Body/Neck/Head", kDock = "Body/Dock";
const std::string kEars[2] = {kHead + "/EarLeft", kHead + "/EarRight"};
enum LegIndex { kFrontLeft, kFrontRight, kBackLeft, kBackRight };
constexpr int kFronts[2] = {kFrontLeft, kFrontRight}, kBacks[2] = {kBackLeft, kBackRight};

std::string Leg(int i) { return kBody + "/" + kLegNames[static_cast<std::size_t>(i)]; }
std::string Knee(int i) { return Leg(i) + "/Knee"; }

ClipKey X(float t, float degrees) { return {t, {degrees, 0, 0}}; }
ClipKey Up(float t, float metres) { return {t, {0, metres, 0}}; }
ClipKey At(float t, Vec3 v) { return {t, v}; }

// Keys moved later by `phase`, wrapped into one cycle and put in order: the
// same stride on each leg of a gait, a quarter of a cycle apart.
Keys Shifted(Keys keys, float phase) {
  for (ClipKey& k : keys) k.time -= std::floor(k.time + phase) - phase;
  std::sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return keys;
}

void Turn(AnimClip& c, const std::string& part, Keys keys, ClipCurve curve = ClipCurve::Smooth) {
  c.Add({part, eng::ClipChannel::Rotation, curve, std::move(keys)});
}
void Move(AnimClip& c, const std::string& part, Keys keys) {
  c.Add({part, eng::ClipChannel::Position, ClipCurve::Smooth, std::move(keys)});
}
void Grow(AnimClip& c, const std::string& part, Keys keys) {
  c.Add({part, eng::ClipChannel::Scale, ClipCurve::Smooth, std::move(keys)});
}
void BothFronts(AnimClip& c, const Keys& upper, const Keys& knee) {
  for (int leg : kFronts) {
    Turn(c, Leg(leg), upper);
    Turn(c, Knee(leg), knee);
  }
}
void BothBacks(AnimClip& c, const Keys& upper, const Keys& knee) {
  for (int leg : kBacks) {
    Turn(c, Leg(leg), upper);
    Turn(c, Knee(leg), knee);
  }
}
void BothEars(AnimClip& c, const Keys& keys) {
  for (const std::string& ear : kEars) Turn(c, ear, keys);
}

// One leg of a looping gait: it lifts off at `phase`, swings forward for
// `swing` of the cycle with its knee folding up to `fold`, and pushes back
// along the ground for the rest of it.
void Stride(AnimClip& c, int leg, float phase, float swing, float reach, float push, float fold) {
  const float stance = swing + (1 - swing) / 2;
  Turn(c, Leg(leg),
       Shifted({X(0, push), X(swing * 0.5f, -reach * 0.3f), X(swing, -reach), X(stance, (push - reach) / 2)}, phase));
  Turn(c, Knee(leg), Shifted({X(0, fold * 0.4f), X(swing * 0.45f, fold), X(swing, 0), X(stance, fold * 0.06f)}, phase));
}

// The legs folded under a body lying on the ground: forearms forward along
// it, cannons tucked back; reached at `t`, from standing at `from`.
void FoldedLegs(AnimClip& c, float from, float t) {
  BothFronts(c, {X(from, 0), X(t, -80)}, {X(from, 0), X(t, 160)});
  BothBacks(c, {X(from, 0), X(t, -72)}, {X(from, 0), X(t, 140)});
}

// The hips this far down put the belly on the ground.
constexpr float kLyingDrop = -0.74f;

Clip Make(void (*author)(AnimClip&)) {
  auto clip = std::make_shared<AnimClip>();
  author(*clip);
  return clip;
}

// --- Standing, walking, running ------------------------------------------------

void Breathe(AnimClip& c) {
  Grow(c, kTorso, {At(0, {1, 1, 1}), At(0.5f, {1.035f, 1, 1.04f})});
  Grow(c, kChest, {At(0, {1, 1, 1}), At(0.5f, {1.03f, 1.03f, 1.02f})});
  Move(c, kBody, {Up(0, 0), Up(0.5f, 0.012f)});
  Turn(c, kNeck, {X(0, 0), X(0.5f, -2.5f)});
  Turn(c, kHead, {At(0, {2, 0, 0}), At(0.3f, {0, 8, 0}), At(0.6f, {1, -6, 0}), At(0.85f, {2, 0, 0})});
  Turn(c, kEars[0], {X(0, 0), X(0.66f, 0), X(0.7f, -22), X(0.76f, 0)}, ClipCurve::Linear);
  Turn(c, kEars[1], {X(0, 0), X(0.3f, 0), X(0.34f, -18), X(0.4f, 0)}, ClipCurve::Linear);
  Turn(c, kDock, {At(0, {0, -6, 0}), At(0.5f, {0, 6, 0})});
}

// A four-beat walk: hind left, front left, hind right, front right.
void Walk(AnimClip& c) {
  Stride(c, kBackLeft, 0, 0.38f, 22, 18, 40);
  Stride(c, kFrontLeft, 0.25f, 0.38f, 24, 18, 55);
  Stride(c, kBackRight, 0.5f, 0.38f, 22, 18, 40);
  Stride(c, kFrontRight, 0.75f, 0.38f, 24, 18, 55);
  Move(c, kBody, {Up(0, 0.015f), Up(0.25f, -0.01f), Up(0.5f, 0.015f), Up(0.75f, -0.01f)});
  Turn(c, kBody, {At(0, {0, 0, -1.5f}), At(0.5f, {0, 0, 1.5f})});
  Turn(c, kNeck, {X(0, 3), X(0.25f, -2), X(0.5f, 3), X(0.75f, -2)});
  Turn(c, kHead, {X(0, -2), X(0.25f, 2), X(0.5f, -2), X(0.75f, 2)});
  Turn(c, kDock, {At(0, {5, -8, 0}), At(0.5f, {5, 8, 0})});
}

// A gallop: the hind legs push off one after the other, then the fronts
// reach, and the body rocks over them with a moment in the air.
void Gallop(AnimClip& c) {
  Stride(c, kBackLeft, 0, 0.45f, 40, 38, 80);
  Stride(c, kBackRight, 0.08f, 0.45f, 40, 38, 80);
  Stride(c, kFrontLeft, 0.4f, 0.45f, 48, 32, 105);
  Stride(c, kFrontRight, 0.48f, 0.45f, 48, 32, 105);
  Turn(c, kBody, {X(0, 5), X(0.45f, -6)});
  Move(c, kBody, {Up(0.05f, -0.05f), Up(0.3f, 0.02f), Up(0.6f, 0.1f), Up(0.85f, 0.02f)});
  Turn(c, kNeck, {X(0, -8), X(0.45f, 10)});
  Turn(c, kHead, {X(0, 4), X(0.45f, -6)});
  BothEars(c, {X(0, -25), X(0.5f, -18)});
  Turn(c, kDock, {At(0, {35, 0, 0}), At(0.5f, {45, 6, 0})});
}

// In the air: legs tucked, a little paddling.
void InAir(AnimClip& c) {
  Turn(c, kBody, {X(0, -6), X(0.5f, -4)});
  BothFronts(c, {X(0, -40), X(0.5f, -32)}, {X(0, 100), X(0.5f, 90)});
  BothBacks(c, {X(0, 18), X(0.5f, 8)}, {X(0, 55), X(0.5f, 65)});
  Turn(c, kNeck, {X(0, -6), X(0.5f, -3)});
  Turn(c, kDock, {X(0, 35), X(0.5f, 42)});
  BothEars(c, {X(0, -15)});
}

// A jump: crouch, spring with the fronts tucked and the hinds thrown back,
// fly, reach for the ground, settle.
void Leap(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.12f, 4), X(0.3f, -18), X(0.6f, -4), X(0.82f, 8), X(1, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.12f, -0.07f), Up(0.3f, 0.05f), Up(0.82f, -0.04f), Up(1, 0)});
  BothFronts(c, {X(0, 0), X(0.12f, 10), X(0.3f, -50), X(0.6f, -40), X(0.82f, -28), X(1, 0)},
             {X(0, 0), X(0.12f, 15), X(0.3f, 110), X(0.6f, 95), X(0.82f, 12), X(1, 0)});
  BothBacks(c, {X(0, 0), X(0.12f, -12), X(0.3f, 38), X(0.6f, -10), X(0.82f, 10), X(1, 0)},
            {X(0, 0), X(0.12f, 35), X(0.3f, 8), X(0.6f, 70), X(0.82f, 25), X(1, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.3f, -8), X(0.82f, 10), X(1, 0)});
  Turn(c, kDock, {X(0, 0), X(0.3f, 40), X(0.82f, 20), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.3f, -20), X(1, 0)});
}

// --- Moves ----------------------------------------------------------------------

// The rear: up on the hind legs about the hips, the fronts paddling, and
// down again.
void Rear(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.12f, 6), X(0.32f, -42), X(0.7f, -38), X(0.88f, 4), X(1, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.12f, -0.06f), At(0.32f, {0, 0.12f, -0.05f}), At(0.7f, {0, 0.12f, -0.05f}), Up(1, 0)});
  // The hind legs turn against the body, so they stay under it.
  BothBacks(c, {X(0, 0), X(0.12f, -4), X(0.32f, 40), X(0.7f, 36), X(0.88f, -4), X(1, 0)},
            {X(0, 0), X(0.12f, 20), X(0.32f, 10), X(0.7f, 10), X(0.88f, 15), X(1, 0)});
  for (int side = 0; side < 2; ++side) {
    const float lag = 0.06f * static_cast<float>(side);
    Turn(c, Leg(kFronts[side]),
         {X(0, 0), X(0.32f + lag, -55), X(0.45f + lag, -20), X(0.58f + lag, -60), X(0.7f + lag, -25), X(1, 0)});
    Turn(c, Knee(kFronts[side]),
         {X(0, 0), X(0.32f + lag, 100), X(0.45f + lag, 60), X(0.58f + lag, 110), X(0.7f + lag, 70), X(1, 0)});
  }
  Turn(c, kNeck, {X(0, 0), X(0.32f, 18), X(0.7f, 14), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.32f, 15), X(0.7f, 12), X(1, 0)});
  Turn(c, kDock, {X(0, 0), X(0.32f, -25), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.3f, -12), X(1, 0)});
}

// A kick with both hind legs: the weight onto the fronts, the hindquarters
// up, the hooves out behind.
void Kick(AnimClip& c) {
  Move(c, kBody, {Up(0, 0), Up(0.25f, 0.22f), Up(0.55f, 0.22f), Up(1, 0)});
  Turn(c, kBody, {X(0, 0), X(0.25f, 22), X(0.55f, 22), X(1, 0)});
  BothFronts(c, {X(0, 0), X(0.25f, -22), X(0.55f, -22), X(1, 0)}, {X(0, 0), X(0.25f, 8), X(1, 0)});
  BothBacks(c, {X(0, 0), X(0.15f, -20), X(0.35f, 75), X(0.55f, 60), X(1, 0)},
            {X(0, 0), X(0.15f, 60), X(0.35f, -10), X(0.55f, 10), X(1, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.3f, 15), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.3f, -10), X(1, 0)});
  Turn(c, kDock, {X(0, 0), X(0.35f, 45), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.3f, -40), X(1, 0)});
}

// Head down to the food, a few bites, head up.
void Graze(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.2f, 12), X(0.85f, 12), X(1, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.2f, -0.08f), Up(0.85f, -0.08f), Up(1, 0)});
  BothFronts(c, {X(0, 0), X(0.2f, -14), X(0.85f, -14), X(1, 0)}, {X(0, 0)});
  BothBacks(c, {X(0, 0), X(0.2f, -12), X(0.85f, -12), X(1, 0)}, {X(0, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.2f, 80), X(0.85f, 80), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.2f, 40), X(0.32f, 48), X(0.44f, 40), X(0.56f, 48), X(0.68f, 40), X(0.85f, 40), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.2f, 10), X(1, 0)});
  Turn(c, kDock, {At(0, {}), At(0.4f, {0, 12, 0}), At(0.7f, {0, -12, 0}), At(1, {})});
}

// Knocked: a jolt back, the head thrown up, the ears flat.
void Stumble(AnimClip& c) {
  Turn(c, kBody, {At(0, {}), At(0.18f, {-12, 0, 6}), At(0.45f, {5, 0, -3}), At(1, {})});
  Move(c, kBody, {At(0, {}), At(0.18f, {0, 0.04f, -0.12f}), At(1, {})});
  Turn(c, kNeck, {X(0, 0), X(0.18f, -22), X(0.5f, 6), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.18f, -15), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.18f, -45), X(0.7f, -30), X(1, 0)});
  BothFronts(c, {X(0, 0), X(0.18f, -18), X(1, 0)}, {X(0, 0), X(0.18f, 20), X(1, 0)});
  BothBacks(c, {X(0, 0), X(0.18f, 8), X(1, 0)}, {X(0, 0), X(0.18f, 25), X(1, 0)});
}

// The horn lowered toward the target and held.
void LowerHorn(AnimClip& c) {
  Turn(c, kNeck, {X(0, 0), X(0.5f, 30), X(1, 30)});
  Turn(c, kHead, {X(0, 0), X(0.5f, 25), X(1, 25)});
  BothFronts(c, {X(0, 0), X(0.5f, -10), X(1, -10)}, {X(0, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.5f, -0.05f), Up(1, -0.05f)});
  BothEars(c, {X(0, 0), X(0.5f, -20), X(1, -20)});
}

// Held low while the magic gathers, trembling.
void ChargeHorn(AnimClip& c) {
  Turn(c, kNeck, {X(0, 30)});
  Turn(c, kHead, {At(0, {25, -3, 0}), At(0.25f, {25, 3, 0}), At(0.5f, {25, -3, 0}), At(0.75f, {25, 3, 0})});
  BothFronts(c, {X(0, -10)}, {X(0, 0)});
  Move(c, kBody, {Up(0, -0.05f), Up(0.5f, -0.07f)});
  BothEars(c, {X(0, -20)});
  Turn(c, kDock, {X(0, 20)});
}

// The magic let go: the head tossed up and back to rest.
void LiftHorn(AnimClip& c) {
  Turn(c, kNeck, {X(0, 30), X(0.4f, -15), X(1, 0)});
  Turn(c, kHead, {X(0, 25), X(0.4f, -20), X(1, 0)});
  Move(c, kBody, {Up(0, -0.05f), Up(0.4f, 0.05f), Up(1, 0)});
}

// A toss of the head with a little hop, to burst what is in front.
void HeadToss(AnimClip& c) {
  Move(c, kBody, {Up(0, 0), Up(0.3f, 0.12f), Up(0.6f, 0), Up(1, 0)});
  Turn(c, kBody, {X(0, 0), X(0.3f, -10), X(1, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.1f, 20), X(0.35f, -25), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.1f, 15), X(0.35f, -20), X(1, 0)});
  BothFronts(c, {X(0, 0), X(0.3f, -35), X(0.6f, 0), X(1, 0)}, {X(0, 0), X(0.3f, 80), X(0.6f, 0), X(1, 0)});
}

// A horn thrust that lets the magic go at half time.
void Thrust(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.3f, -8), X(0.5f, 8), X(1, 0)});
  Move(c, kBody, {At(0, {}), At(0.3f, {0, 0, -0.08f}), At(0.5f, {0, 0, 0.1f}), At(1, {})});
  Turn(c, kNeck, {X(0, 0), X(0.3f, -15), X(0.5f, 30), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.3f, -10), X(0.5f, 20), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.3f, -35), X(1, 0)});
}

// Up on the hind legs, then down hard with the horn at 60 % of the state.
void Slam(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.4f, -32), X(0.6f, 10), X(0.8f, 6), X(1, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.4f, 0.12f), Up(0.6f, -0.06f), Up(1, 0)});
  BothBacks(c, {X(0, 0), X(0.4f, 30), X(0.6f, -8), X(1, 0)}, {X(0, 0), X(0.4f, 12), X(0.6f, 20), X(1, 0)});
  BothFronts(c, {X(0, 0), X(0.4f, -60), X(0.6f, -12), X(1, 0)}, {X(0, 0), X(0.4f, 100), X(0.6f, 5), X(1, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.4f, 10), X(0.6f, 35), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.4f, 5), X(0.6f, 25), X(1, 0)});
  BothEars(c, {X(0, 0), X(0.4f, -40), X(1, 0)});
  Turn(c, kDock, {X(0, 0), X(0.4f, -20), X(0.6f, 40), X(1, 0)});
}

// Down on the ground, legs folded, and there it stays.
void LieDown(AnimClip& c) {
  Move(c, kBody, {Up(0, 0), Up(0.6f, kLyingDrop * 0.95f), Up(1, kLyingDrop)});
  Turn(c, kBody, {At(0, {}), At(0.4f, {6, 0, 0}), At(1, {0, 0, 8})});
  FoldedLegs(c, 0, 0.8f);
  Turn(c, kNeck, {X(0, 0), X(1, 30)});
  Turn(c, kHead, {X(0, 0), X(1, 20)});
  Turn(c, kDock, {X(0, 0), X(1, -10)});
  BothEars(c, {X(0, 0), X(1, -15)});
}

// Happy: a small rear with the fronts paddling and the head tossed.
void Cheer(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.35f, -22), X(0.65f, -18), X(1, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.35f, 0.08f), Up(1, 0)});
  BothBacks(c, {X(0, 0), X(0.35f, 22), X(0.65f, 18), X(1, 0)}, {X(0, 0), X(0.35f, 8), X(1, 0)});
  for (int side = 0; side < 2; ++side) {
    const float lag = 0.08f * static_cast<float>(side);
    Turn(c, Leg(kFronts[side]), {X(0, 0), X(0.3f + lag, -50), X(0.5f + lag, -15), X(0.7f, -40), X(1, 0)});
    Turn(c, Knee(kFronts[side]), {X(0, 0), X(0.3f + lag, 95), X(0.5f + lag, 50), X(0.7f, 80), X(1, 0)});
  }
  Turn(c, kNeck, {X(0, 0), X(0.35f, 10), X(0.55f, -10), X(1, 0)});
  Turn(c, kHead, {At(0, {}), At(0.35f, {-10, 15, 0}), At(0.65f, {-10, -15, 0}), At(1, {})});
  Turn(c, kDock, {At(0, {}), At(0.35f, {40, 15, 0}), At(0.65f, {40, -15, 0}), At(1, {})});
}

// Sad: the head hangs, the ears droop, the tail drops.
void Mope(AnimClip& c) {
  Turn(c, kNeck, {X(0, 0), X(0.3f, 40), X(0.85f, 40), X(1, 0)});
  Turn(c, kHead, {At(0, {}), At(0.3f, {22, 8, 0}), At(0.6f, {22, -8, 0}), At(0.85f, {22, 0, 0}), At(1, {})});
  Move(c, kBody, {Up(0, 0), Up(0.3f, -0.06f), Up(0.85f, -0.06f), Up(1, 0)});
  Turn(c, kEars[0], {At(0, {}), At(0.3f, {15, 0, 35}), At(0.85f, {15, 0, 35}), At(1, {})});
  Turn(c, kEars[1], {At(0, {}), At(0.3f, {15, 0, -35}), At(0.85f, {15, 0, -35}), At(1, {})});
  Turn(c, kDock, {X(0, 0), X(0.3f, -15), X(0.85f, -15), X(1, 0)});
}

// The front hooves stamping: left, right, left.
void Trample(AnimClip& c) {
  const float lifts[3] = {0.12f, 0.42f, 0.72f};
  for (int i = 0; i < 3; ++i) {
    const float t = lifts[i];
    const int leg = kFronts[i % 2];
    Turn(c, Leg(leg), {X(0, 0), X(t - 0.1f, 0), X(t, -40), X(t + 0.12f, 0), X(1, 0)});
    Turn(c, Knee(leg), {X(0, 0), X(t - 0.1f, 0), X(t, 85), X(t + 0.12f, 0), X(1, 0)});
  }
  Turn(c, kNeck, {X(0, 0), X(0.2f, -10), X(0.45f, 8), X(0.75f, -10), X(1, 0)});
  Turn(c, kDock, {At(0, {}), At(0.3f, {20, 15, 0}), At(0.6f, {20, -15, 0}), At(1, {})});
}

// --- The four dances ----------------------------------------------------------------

// Hopping on the spot, four hops a cycle: the legs tuck at the top of each
// and a front hoof kicks up in turn; the head tosses, the tail wags.
void Hop(AnimClip& c) {
  Keys height, tuckFront, tuckBack, kneeFront, kneeBack;
  for (int hop = 0; hop < 4; ++hop) {
    const float t = 0.25f * static_cast<float>(hop);
    height.insert(height.end(), {Up(t, 0), Up(t + 0.12f, 0.32f)});
    tuckFront.insert(tuckFront.end(), {X(t, 0), X(t + 0.12f, -25)});
    kneeFront.insert(kneeFront.end(), {X(t, 10), X(t + 0.12f, 70)});
    tuckBack.insert(tuckBack.end(), {X(t, 0), X(t + 0.12f, 20)});
    kneeBack.insert(kneeBack.end(), {X(t, 10), X(t + 0.12f, 55)});
  }
  Move(c, kBody, height);
  Turn(c, kBody, {At(0, {0, 0, -5}), At(0.25f, {0, 0, 5}), At(0.5f, {0, 0, -5}), At(0.75f, {0, 0, 5})});
  BothFronts(c, tuckFront, kneeFront);
  BothBacks(c, tuckBack, kneeBack);
  // A front hoof kicks higher at every other hop, left then right.
  for (int side = 0; side < 2; ++side) {
    const float p = 0.25f * static_cast<float>(side);
    Turn(c, Leg(kFronts[side]), Shifted({X(0, 0), X(0.12f, -35), X(0.25f, 0), X(0.5f, 0)}, p));
  }
  Turn(c, kNeck,
       {X(0, 8), X(0.12f, -12), X(0.25f, 8), X(0.37f, -12), X(0.5f, 8), X(0.62f, -12), X(0.75f, 8), X(0.87f, -12)});
  Turn(c, kHead, {At(0, {0, -15, 0}), At(0.5f, {0, 15, 0})});
  Turn(c, kDock,
       {At(0, {30, -25, 0}), At(0.125f, {30, 25, 0}), At(0.25f, {30, -25, 0}), At(0.375f, {30, 25, 0}),
        At(0.5f, {30, -25, 0}), At(0.625f, {30, 25, 0}), At(0.75f, {30, -25, 0}), At(0.875f, {30, 25, 0})});
}

// Swaying the hips from side to side, stepping out with the legs.
void Sway(AnimClip& c) {
  Turn(c, kBody, {At(0, {0, -18, 8}), At(0.25f, {0, 0, 0}), At(0.5f, {0, 18, -8}), At(0.75f, {0, 0, 0})});
  Move(c, kBody, {At(0, {-0.1f, 0, 0}), At(0.25f, {0, 0.05f, 0}), At(0.5f, {0.1f, 0, 0}), At(0.75f, {0, 0.05f, 0})});
  for (int leg = 0; leg < 4; ++leg) {
    const float out = leg % 2 == 0 ? 1.0f : -1.0f;  // left legs step out to the left
    Turn(c, Leg(leg), {At(0, {0, 0, 12 * out}), At(0.25f, {}), At(0.5f, {0, 0, -6 * out}), At(0.75f, {})});
  }
  Turn(c, kNeck, {At(0, {0, 15, -6}), At(0.5f, {0, -15, 6})});
  Turn(c, kHead, {At(0, {0, 12, 10}), At(0.5f, {0, -12, -10})});
  Turn(c, kEars[0], {At(0, {0, 0, 25}), At(0.5f, {0, 0, -5})});
  Turn(c, kEars[1], {At(0, {0, 0, 5}), At(0.5f, {0, 0, -25})});
  Turn(c, kDock, {At(0, {25, 30, 0}), At(0.5f, {25, -30, 0})});
}

// A play bow, front down and tail up, then a little rear.
void Bow(AnimClip& c) {
  Turn(c, kBody, {X(0, 0), X(0.25f, 18), X(0.4f, 18), X(0.55f, 0), X(0.75f, -20), X(0.9f, 0)});
  Move(c, kBody, {Up(0, 0), Up(0.25f, 0.05f), Up(0.75f, 0.08f), Up(0.9f, 0)});
  BothFronts(c, {X(0, 0), X(0.25f, -60), X(0.4f, -60), X(0.55f, 0), X(0.75f, -45), X(0.9f, 0)},
             {X(0, 0), X(0.25f, 10), X(0.4f, 10), X(0.55f, 0), X(0.75f, 100), X(0.9f, 0)});
  BothBacks(c, {X(0, 0), X(0.25f, -18), X(0.4f, -18), X(0.55f, 0), X(0.75f, 20), X(0.9f, 0)},
            {X(0, 0), X(0.25f, 15), X(0.55f, 0), X(0.75f, 10), X(0.9f, 0)});
  Turn(c, kNeck, {X(0, 0), X(0.25f, -25), X(0.4f, -25), X(0.55f, 0), X(0.75f, 15), X(0.9f, 0)});
  Turn(
      c, kDock,
      {At(0, {}), At(0.25f, {50, 25, 0}), At(0.32f, {50, -25, 0}), At(0.4f, {50, 25, 0}), At(0.55f, {}), At(0.9f, {})});
}

// A high-stepping prance in place, neck arched, tail high.
void Prance(AnimClip& c) {
  for (int leg = 0; leg < 4; ++leg) {
    // Diagonal pairs: front left with hind right, front right with hind left.
    const float p = leg == kFrontLeft || leg == kBackRight ? 0 : 0.25f;
    const bool front = leg == kFrontLeft || leg == kFrontRight;
    Turn(c, Leg(leg),
         Shifted({X(0, 0), X(0.1f, front ? -55 : -25), X(0.2f, 0), X(0.5f, 0), X(0.6f, front ? -55 : -25), X(0.7f, 0)},
                 p));
    Turn(c, Knee(leg),
         Shifted({X(0, 0), X(0.1f, front ? 110 : 60), X(0.2f, 0), X(0.5f, 0), X(0.6f, front ? 110 : 60), X(0.7f, 0)},
                 p));
  }
  Move(c, kBody,
       {Up(0, 0), Up(0.1f, 0.06f), Up(0.25f, 0), Up(0.35f, 0.06f), Up(0.5f, 0), Up(0.6f, 0.06f), Up(0.75f, 0),
        Up(0.85f, 0.06f)});
  Turn(c, kNeck, {X(0, -12), X(0.5f, -8)});
  Turn(c, kHead, {X(0, 22), X(0.25f, 18), X(0.5f, 22), X(0.75f, 18)});
  Turn(c, kDock, {At(0, {50, -10, 0}), At(0.5f, {55, 10, 0})});
  BothEars(c, {X(0, 5), X(0.5f, -5)});
}

// --- Wings ---------------------------------------------------------------------------

// Drawn back along the body at rest, rising a little with each breath.
void WingsAtRest(AnimClip& c) {
  Turn(c, "WingLeft", {At(0, {0, -55, 30}), At(0.5f, {0, -50, 25})});
  Turn(c, "WingRight", {At(0, {0, 55, -30}), At(0.5f, {0, 50, -25})});
}

// Full strokes: up high, down past level.
void Flap(AnimClip& c) {
  Turn(c, "WingLeft", {At(0, {0, -5, 25}), At(0.5f, {0, 10, -50})});
  Turn(c, "WingRight", {At(0, {0, 5, -25}), At(0.5f, {0, -10, 50})});
}

// --- The donkey ----------------------------------------------------------------------

void Lying(AnimClip& c) {
  Move(c, kBody, {Up(0, kLyingDrop)});
  Turn(c, kBody, {At(0, {0, 0, 6})});
  FoldedLegs(c, -1, 0);
}

// Asleep in the straw: lying, the head resting low, ears drooping, slow
// breaths.
void Sleep(AnimClip& c) {
  Lying(c);
  Grow(c, kTorso, {At(0, {1, 1, 1}), At(0.5f, {1.05f, 1, 1.06f})});
  Turn(c, kNeck, {X(0, 62), X(0.5f, 60)});
  Turn(c, kHead, {X(0, 28), X(0.5f, 30)});
  Turn(c, kEars[0], {At(0, {0, 0, 80})});  // flopped out to the sides
  Turn(c, kEars[1], {At(0, {0, 0, -80})});
  Turn(c, kDock, {At(0, {-10, 20, 0})});
}

// A pinch in its sleep: the head jerks up, an ear flicks, and it settles.
void Twitch(AnimClip& c) {
  Lying(c);
  Turn(c, kNeck, {X(0, 62), X(0.15f, 25), X(0.5f, 35), X(1, 62)});
  Turn(c, kHead, {At(0, {28, 0, 0}), At(0.15f, {0, 12, 0}), At(0.5f, {10, -8, 0}), At(1, {28, 0, 0})});
  Turn(c, kEars[0], {At(0, {0, 0, 80}), At(0.12f, {-10, 0, 0}), At(0.3f, {0, 0, 80}), At(1, {0, 0, 80})});
  Turn(c, kEars[1], {At(0, {0, 0, -80}), At(0.2f, {-5, 0, 0}), At(0.4f, {0, 0, -80}), At(1, {0, 0, -80})});
  Turn(c, kDock, {At(0, {-10, 20, 0}), At(0.2f, {10, -20, 0}), At(0.4f, {-10, 20, 0})});
}

// Awake but still lying: head up, ears up, looking around.
void LieAwake(AnimClip& c) {
  Lying(c);
  Turn(c, kNeck, {X(0, 8), X(0.5f, 12)});
  Turn(c, kHead, {At(0, {0, -20, 0}), At(0.5f, {5, 20, 0})});
  BothEars(c, {X(0, -5), X(0.5f, 5)});
  Turn(c, kDock, {At(0, {0, 15, 0}), At(0.5f, {0, -15, 0})});
}

// Up from the straw, fronts first, then a happy stamp.
void GetUp(AnimClip& c) {
  Move(c, kBody,
       {Up(0, kLyingDrop), Up(0.2f, kLyingDrop * 0.8f), Up(0.35f, kLyingDrop * 0.45f), Up(0.55f, 0), Up(0.8f, 0.08f),
        Up(1, 0)});
  Turn(c, kBody, {At(0, {0, 0, 6}), At(0.2f, {-8, 0, 4}), At(0.35f, {-16, 0, 0}), At(0.55f, {}), At(1, {})});
  BothFronts(c, {X(0, -80), X(0.2f, -30), X(0.35f, 16), X(0.55f, 0), X(0.65f, -40), X(0.75f, 0), X(1, 0)},
             {X(0, 160), X(0.2f, 40), X(0.35f, 0), X(0.55f, 0), X(0.65f, 85), X(0.75f, 0), X(1, 0)});
  BothBacks(c, {X(0, -72), X(0.35f, -60), X(0.55f, 0), X(1, 0)}, {X(0, 140), X(0.35f, 110), X(0.55f, 0), X(1, 0)});
  Turn(c, kNeck, {X(0, 8), X(0.35f, -10), X(0.7f, -15), X(0.85f, 5), X(1, 0)});
  Turn(c, kHead, {X(0, 0), X(0.7f, -15), X(1, 0)});
  Turn(c, kDock, {At(0, {}), At(0.7f, {30, 20, 0}), At(0.85f, {30, -20, 0}), At(1, {})});
}

// --- The sheep -------------------------------------------------------------------------

// In over its head: bobbing, rolling, paddling hard, head high.
void Paddle(AnimClip& c) {
  Move(c, kBody, {Up(0, 0.05f), Up(0.25f, -0.03f), Up(0.5f, 0.05f), Up(0.75f, -0.03f)});
  Turn(c, kBody, {At(0, {-6, 0, -8}), At(0.5f, {-6, 0, 8})});
  for (int leg = 0; leg < 4; ++leg) {
    const float p = 0.25f * static_cast<float>(leg);
    Turn(c, Leg(leg), Shifted({X(0, 40), X(0.5f, -40)}, p));
    Turn(c, Knee(leg), Shifted({X(0, 0), X(0.25f, 70), X(0.5f, 0)}, p));
  }
  Turn(c, kNeck, {X(0, -25), X(0.5f, -15)});
  Turn(c, kHead, {At(0, {-10, -15, 0}), At(0.25f, {-5, 15, 0}), At(0.5f, {-10, -15, 0}), At(0.75f, {-5, 15, 0})});
  Turn(c, kEars[0], {At(0, {0, 0, 30}), At(0.5f, {0, 0, -10})});
  Turn(c, kEars[1], {At(0, {0, 0, 10}), At(0.5f, {0, 0, -30})});
}

// Safe in the ring: a slow bob, looking about.
void Bob(AnimClip& c) {
  Move(c, kBody, {Up(0, 0.03f), Up(0.5f, -0.03f)});
  Turn(c, kBody, {At(0, {0, 0, -4}), At(0.5f, {0, 0, 4})});
  Turn(c, kHead, {At(0, {0, -20, 0}), At(0.5f, {5, 20, 0})});
  BothFronts(c, {X(0, -15)}, {X(0, 20)});
  BothBacks(c, {X(0, 15)}, {X(0, 20)});
  BothEars(c, {X(0, 0), X(0.5f, -10)});
}

// --- Which state plays what ------------------------------------------------------------

struct StateClip {
  const char* state;
  void (*author)(AnimClip&);
  float rate = 1;
};

const StateClip kHorseStates[] = {
    {"Idle", Breathe, 0.4f},
    {"idle", Breathe, 0.4f},
    {"InAir", InAir},
    {"Jump", Leap},
    {"For_the_buck", Rear},
    {"Kick", Kick},
    {"Eat", Graze},
    {"Eats", Graze},
    {"GetHit", Stumble},
    {"Hit", Stumble},
    {"MagicStart", LowerHorn},
    {"MagicCharge", ChargeHorn},
    {"MagicStop", LiftHorn},
    {"baloon_blast_", HeadToss},
    {"SmallAttack", Thrust},
    {"HeavyAttack", Slam},
    {"Lie_Down", LieDown},
    {"Win", Cheer},
    {"Celebrate", Cheer},
    {"Lose", Mope},
    {"trample1", Trample},
    {"Dance1", Hop},
    {"Dance2", Sway},
    {"Dance3", Bow},
    {"Dance4", Prance},
    {"Folded", WingsAtRest},
    {"Flap", Flap},
};
const StateClip kDonkeyStates[] = {
    {"Sleep", Sleep, 0.35f}, {"FaceTouch", Twitch},  {"Awake", LieAwake, 0.4f},
    {"trample1", GetUp},     {"For_the_buck", Kick},
};
const StateClip kSheepStates[] = {{"Struggle", Paddle}, {"Float", Bob, 0.5f}};

// Each clip is authored once and shared by every animator that plays it.
Clip ClipOf(void (*author)(AnimClip&)) {
  static std::vector<std::pair<void (*)(AnimClip&), Clip>> made;
  for (const auto& [a, clip] : made)
    if (a == author) return clip;
  return made.emplace_back(author, Make(author)).second;
}

template <std::size_t N>
void Apply(eng::Animator& anim, const StateClip (&table)[N]) {
  for (const StateClip& entry : table)
    if (eng::AnimState* s = anim.FindState(entry.state); s && s->motions.empty())
      s->Plays(ClipOf(entry.author), entry.rate);
}

}  // namespace clips
}  // namespace

void AnimateStates(eng::Animator& anim, Breed breed) {
  using namespace clips;
  if (breed == Breed::Donkey) Apply(anim, kDonkeyStates);
  if (breed == Breed::Sheep) Apply(anim, kSheepStates);
  Apply(anim, kHorseStates);
  // A walk at low speed, a gallop at full; the state's 0.6 s is a stride
  // and a half of the walk, a stride of the gallop.
  if (eng::AnimState* run = anim.FindState("Run"); run && run->motions.empty())
    run->BlendsBy("InputMagnitude", {{ClipOf(Walk), 0.3f, 0.6f}, {ClipOf(Gallop), 0.7f, 1.1f}});
}
