/*
 * Fills a FrameShape with the donkey's proportions and colours, lets BuildFrame raise the frame
 * from it, then hangs the remaining parts on the body, neck and dock it returns.
 */
#include "content/DonkeyModel.h"

#include <cmath>

#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const Color kDonkeyCoat{0.55f, 0.5f, 0.48f, 1};
const Color kDonkeyPale{0.88f, 0.85f, 0.8f, 1};
const Color kDonkeyDark{0.15f, 0.12f, 0.12f, 1};

FrameShape DonkeyShape() {
  FrameShape s;
  s.coat = kDonkeyCoat;
  s.hoof = {0.25f, 0.22f, 0.22f, 1};
  s.muzzle = kDonkeyPale;
  s.legLength = 0.85f;
  s.legWidth = 0.18f;
  s.legSpan = 0.85f;
  s.bodyLength = 1.3f;
  s.bodyWidth = 0.72f;
  s.bodyDepth = 0.68f;
  s.neckLength = 0.55f;
  s.neckTilt = 35;
  s.headSize = 0.52f;
  s.muzzleLength = 0.46f;
  s.earLength = 0.55f;
  s.earWidth = 0.16f;
  return s;
}

}  // namespace

FrameParts BuildDonkey(GameObject& root) {
  const FrameShape s = DonkeyShape();
  FrameParts frame = BuildFrame(root, s);
  MeshPart(*frame.body, "Belly", Primitive::Sphere, {0, -s.bodyDepth * 0.2f, s.legSpan / 2},
           {s.bodyWidth * 0.8f, s.bodyDepth * 0.7f, s.bodyLength * 0.7f}, kDonkeyPale);
  // Unit vectors along the tilted neck and square to it, towards the nape. At 35 degrees they are
  // about (0, 0.82, 0.57) and (0, 0.57, -0.82).
  const float t = s.neckTilt * eng::kDeg2Rad;
  const Vec3 along{0, std::cos(t), std::sin(t)}, behind{0, std::sin(t), -std::cos(t)};
  MeshPart(*frame.neck, "Mane", Primitive::Box, along * (s.neckLength * 0.55f) + behind * (s.neckWidth * 0.5f),
           {0.07f, s.neckLength * 1.1f, 0.16f}, kDonkeyDark, {s.neckTilt, 0, 0});
  MeshPart(*frame.dock, "Tail", Primitive::Cylinder, {0, -0.25f, -0.12f}, {0.05f, 0.28f, 0.05f}, kDonkeyCoat,
           {-155, 0, 0});
  // The offset is about twice that of the tail's centre, which puts the tuft at the tail's far
  // end; move the two together.
  MeshPart(*frame.dock, "Tuft", Primitive::Sphere, {0, -0.52f, -0.24f}, {0.13f, 0.2f, 0.13f}, kDonkeyDark);
  return frame;
}
