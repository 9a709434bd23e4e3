/*
 * Builds the rival's model by fixing brows, a horn, a spiked mane and a tail to the body that
 * BuildFrame makes. One FrameShape serves both the body and the added parts, so these follow its
 * head size and neck.
 */
#include "content/RivalModel.h"

#include <cmath>

#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const Color kRivalEye{1, 0.15f, 0.15f, 1};
const Color kRivalHorn{0.9f, 0.1f, 0.2f, 1};
const Color kRivalHair{0.1f, 0.05f, 0.1f, 1};

FrameShape RivalShape(Color coat) {
  FrameShape s;
  s.coat = coat;
  s.hoof = {0.12f, 0.1f, 0.12f, 1};
  s.eye = kRivalEye;
  s.earLength = 0.3f;  // sharp ears laid a little back
  s.earWidth = 0.1f;
  return s;
}

// Spikes along the crest of the neck, pointing back.
void RivalMane(GameObject& neck, const FrameShape& s) {
  const float t = s.neckTilt * eng::kDeg2Rad;
  // Two unit vectors at right angles in the neck's side plane; with no tilt they point straight up
  // and straight back.
  const Vec3 along{0, std::cos(t), std::sin(t)}, behind{0, std::sin(t), -std::cos(t)};
  for (int i = 0; i < 5; ++i) {
    // Runs from 1.05 down to 0.17 of the neck's length, so the first spike stands just past its
    // upper end.
    const float f = 1.05f - 0.22f * static_cast<float>(i);
    MeshPart(neck, "Spike", Primitive::Cone, along * (s.neckLength * f) + behind * (s.neckWidth * 0.5f),
             {0.14f, 0.34f, 0.08f}, kRivalHair, {s.neckTilt - 110, 0, 0});
  }
}

}  // namespace

FrameParts BuildRival(GameObject& root, Color coat) {
  const FrameShape s = RivalShape(coat);
  FrameParts frame = BuildFrame(root, s);
  const float h = s.headSize;
  // The sign of `side` mirrors both the place and the slant.
  for (float side : {-1.0f, 1.0f})
    MeshPart(*frame.head, "Brow", Primitive::Box, {side * h * 0.34f, h * 0.3f, h * 0.32f}, {h * 0.3f, 0.035f, 0.06f},
             kRivalHair, {0, side * 20, side * 22});
  MeshPart(*frame.head, "Horn", Primitive::Cone, {0, h * 0.75f, h * 0.42f}, {0.12f, 0.72f, 0.12f}, kRivalHorn,
           {30, 0, 0});
  RivalMane(*frame.neck, s);
  MeshPart(*frame.dock, "Tail", Primitive::Capsule, {0, -0.3f, -0.17f}, {0.16f, 0.4f, 0.16f}, kRivalHair, {-150, 0, 0});
  return frame;
}
