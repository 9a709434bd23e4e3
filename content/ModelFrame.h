// The jointed frame every four-legged character is built on: the unicorn,
// the rival, the old horse, the donkey and the sheep differ in proportions,
// colours and what they wear, and share the part names the clips move
// (CharacterClips.h).
//
//   root                    the animator's object, feet on its origin, facing +z
//   └ Body                  joint at the hips: the whole animal pitches, rolls and bobs here
//     ├ Torso, Chest, Rump  the coat (Torso carries the look the others share)
//     ├ Neck                joint at the withers
//     │ └ Head              joint at the poll: Skull, Muzzle and the eyes
//     │   ├ EarLeft, EarRight   joints
//     ├ Dock                joint at the croup: a tail hangs on it
//     └ LegFrontLeft, LegFrontRight, LegBackLeft, LegBackRight
//       │                   joints at the shoulders and hips, with the Upper leg
//       └ Knee              joint; Lower and Hoof below it
//
// Joints carry no scale, so a bent joint never shears what hangs on it.
// Nothing in the frame has a collider: clips move it freely, and the game's
// physics and logic see only the root.
#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/render/Render.h"

namespace eng {
class GameObject;
}  // namespace eng

struct FrameShape {
  eng::Color coat;
  eng::Color hoof{0.35f, 0.3f, 0.35f, 1};
  // Unset (alpha 0): the coat's.
  eng::Color muzzle{0, 0, 0, 0};
  eng::Color face{0, 0, 0, 0};  // skull and ears
  eng::Color legs{0, 0, 0, 0};
  eng::Color eye{0.08f, 0.06f, 0.12f, 1};
  float legLength = 1.0f;  // shoulder to ground
  float legWidth = 0.2f;
  float legSpan = 0.95f;     // from the hind legs to the front legs
  float bodyLength = 1.45f;  // rump to chest
  float bodyWidth = 0.78f;
  float bodyDepth = 0.72f;
  float neckLength = 0.7f;
  float neckWidth = 0.36f;
  float neckTilt = 28;  // degrees forward of upright
  float headSize = 0.5f;
  float muzzleLength = 0.42f;
  float earLength = 0.26f;
  float earWidth = 0.12f;
};

// The parts a frame builder made, children of the root it built on, for
// the builder to dress while it builds.
struct FrameParts {
  eng::GameObject* body = nullptr;
  eng::GameObject* neck = nullptr;
  eng::GameObject* head = nullptr;
  eng::GameObject* dock = nullptr;    // where a tail hangs
  eng::MeshRenderer* coat = nullptr;  // the torso: a skin set here shows on every coat part
};

inline constexpr std::array<const char*, 4> kLegNames = {"LegFrontLeft", "LegFrontRight", "LegBackLeft",
                                                         "LegBackRight"};

FrameParts BuildFrame(eng::GameObject& root, const FrameShape& shape);

// A coat-coloured mesh that wears the frame's coat, for parts a model adds.
eng::GameObject* CoatPart(eng::GameObject& parent, const FrameParts& frame, const char* name, eng::Primitive shape,
                          eng::Vec3 position, eng::Vec3 scale, eng::Vec3 euler = {});

// The torso of a model built on the frame, or null.
eng::MeshRenderer* CoatOf(eng::GameObject& root);
// A hoof of a model built on the frame, by leg (kLegNames), or null.
eng::GameObject* HoofOf(eng::GameObject& root, const char* leg);
