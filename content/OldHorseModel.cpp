/*
 * Builds the old horse by filling in a FrameShape, letting BuildFrame make the body from it, then
 * hanging mane, forelock, tail, blanket and feathering on the parts that come back. The same shape
 * sizes both the frame and most of the add-ons, so changing a proportion moves them together.
 */
#include "content/OldHorseModel.h"

#include <cmath>

#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const Color kOldCoat{0.55f, 0.38f, 0.24f, 1};
const Color kOldHair{0.18f, 0.12f, 0.08f, 1};
const Color kOldMuzzle{0.62f, 0.55f, 0.5f, 1};
const Color kOldFeathering{0.92f, 0.9f, 0.85f, 1};
const Color kOldBlanket{0.7f, 0.2f, 0.18f, 1};
const Color kOldBlanketHem{0.95f, 0.8f, 0.35f, 1};

FrameShape OldHorseShape() {
  // Fields not set here, such as neckLength and legSpan, keep what FrameShape gives them, and the
  // code below still reads them.
  FrameShape s;
  s.coat = kOldCoat;
  s.hoof = {0.2f, 0.16f, 0.14f, 1};
  s.muzzle = kOldMuzzle;
  s.legWidth = 0.24f;
  s.bodyLength = 1.55f;
  s.bodyWidth = 0.86f;
  s.bodyDepth = 0.78f;
  s.neckWidth = 0.42f;
  s.neckTilt = 40;  // an old horse carries its head low
  s.headSize = 0.48f;
  s.muzzleLength = 0.5f;
  s.earLength = 0.22f;
  return s;
}

void OldHorseMane(GameObject& neck, const FrameShape& s) {
  const float t = s.neckTilt * eng::kDeg2Rad;
  // Unit vectors up the tilted neck and square to it, towards the back; at 40 degrees, along is
  // about (0, 0.77, 0.64).
  const Vec3 along{0, std::cos(t), std::sin(t)}, behind{0, std::sin(t), -std::cos(t)};
  for (int i = 0; i < 5; ++i) {
    // Runs 1, 0.8, 0.6, 0.4, 0.2, so the tufts go down from the full neck length and stop short of
    // its base.
    const float f = 1.0f - 0.2f * static_cast<float>(i);
    MeshPart(neck, "Mane", Primitive::Capsule, along * (s.neckLength * f) + behind * (s.neckWidth * 0.45f),
             {0.14f, 0.2f, 0.2f}, kOldHair, {s.neckTilt - 60, 0, i % 2 ? 8.0f : -8.0f});
  }
}

}  // namespace

FrameParts BuildOldHorse(GameObject& root) {
  const FrameShape s = OldHorseShape();
  // Must come first: the neck, head, dock and body it returns are dereferenced unchecked.
  FrameParts frame = BuildFrame(root, s);
  OldHorseMane(*frame.neck, s);
  MeshPart(*frame.head, "Forelock", Primitive::Capsule, {0, s.headSize * 0.45f, s.headSize * 0.2f},
           {0.16f, 0.14f, 0.1f}, kOldHair, {60, 0, 0});
  MeshPart(*frame.dock, "Tail", Primitive::Capsule, {0, -0.3f, -0.16f}, {0.2f, 0.38f, 0.2f}, kOldHair, {-150, 0, 0});
  // Draped over the middle of the back, its hem a little wider below.
  MeshPart(*frame.body, "BlanketHem", Primitive::Sphere, {0, s.bodyDepth * 0.26f, s.legSpan / 2},
           {s.bodyWidth * 1.1f, s.bodyDepth * 0.56f, 0.84f}, kOldBlanketHem);
  // Centred 0.04 of the body depth (about 0.03) above the hem and slightly narrower, so the hem
  // shows around the lower edge.
  MeshPart(*frame.body, "Blanket", Primitive::Sphere, {0, s.bodyDepth * 0.3f, s.legSpan / 2},
           {s.bodyWidth * 1.08f, s.bodyDepth * 0.56f, 0.8f}, kOldBlanket);
  for (const char* leg : kLegNames)
    if (GameObject* hoof = HoofOf(root, leg))
      MeshPart(*hoof, "Feathering", Primitive::Sphere, {0, 2.2f, 0}, {1.35f, 2.2f, 1.35f}, kOldFeathering);
  return frame;
}
