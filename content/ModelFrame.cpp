/*
 * Builds a four-legged figure out of primitive meshes hung on unscaled joints, with the sizes
 * worked out from one FrameShape. BuildFrame makes the body joint and the torso first, because
 * CoatPart reads the torso's renderer from FrameParts to give later parts the same look. The legs,
 * neck and head follow, each placed relative to its parent joint. CoatOf and HoofOf later find
 * parts again by name path, so the names given here must match those paths.
 */
#include "content/ModelFrame.h"

#include <cmath>
#include <string>

#include "content/SceneBits.h"
#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"

using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const eng::Color kFrameEyeShine{1, 1, 1, 1};

// Capsules and cylinders are 2 tall at scale 1: a part `length` long has
// half of it as its scale.
float HalfLength(float length) { return length / 2; }

// A part in its own colour, or in the coat when the colour is unset.
GameObject* FrameSkin(GameObject& parent, const FrameParts& frame, eng::Color own, const char* name, Primitive shape,
                      Vec3 position, Vec3 scale, Vec3 euler = {}) {
  // Any alpha above 0 counts as a colour of its own, and such a part keeps it when the coat's look
  // changes.
  return own.a > 0 ? MeshPart(parent, name, shape, position, scale, own, euler)
                   : CoatPart(parent, frame, name, shape, position, scale, euler);
}

void FrameLeg(GameObject& body, const FrameParts& frame, const FrameShape& s, const char* name, Vec3 at) {
  const float w = s.legWidth, upper = s.legLength * 0.5f, lower = s.legLength - upper;
  GameObject* hip = Mark(body, name, at);
  // The capsule runs past both joints by a quarter of the leg width, so a bent knee shows no gap.
  FrameSkin(*hip, frame, s.legs, "Upper", Primitive::Capsule, {0, -upper / 2, 0},
            {w * 1.1f, HalfLength(upper + w / 2), w * 1.15f});
  GameObject* knee = Mark(*hip, "Knee", {0, -upper, 0});
  const float hoofHeight = w * 0.6f;
  // With the default shape the hoof is 0.12 high and this capsule 0.5 long, from 0.06 above the
  // knee to 0.44 below it, ending inside the hoof.
  FrameSkin(*knee, frame, s.legs, "Lower", Primitive::Capsule, {0, -(lower - hoofHeight) / 2, 0},
            {w * 0.8f, HalfLength(lower - hoofHeight + w * 0.6f), w * 0.8f});
  MeshPart(*knee, "Hoof", Primitive::Cylinder, {0, -lower + hoofHeight / 2, 0},
           {w * 1.05f, HalfLength(hoofHeight), w * 1.1f}, s.hoof);
}

void FrameEye(GameObject& head, const FrameShape& s, const char* name, float side) {
  const float h = s.headSize;
  // side is -1 or 1 and mirrors both the offset and the outward turn.
  GameObject* eye = MeshPart(head, name, Primitive::Sphere, {side * h * 0.36f, h * 0.12f, h * 0.26f},
                             {h * 0.17f, h * 0.24f, h * 0.14f}, s.eye, {0, side * 25, 0});
  MeshPart(*eye, "Shine", Primitive::Sphere, {side * 0.1f, 0.22f, 0.3f}, {0.35f, 0.3f, 0.35f}, kFrameEyeShine);
}

void FrameEar(GameObject& head, const FrameParts& frame, const FrameShape& s, const char* name, float side) {
  const float h = s.headSize;
  GameObject* ear = Mark(head, name, {side * h * 0.24f, h * 0.38f, -h * 0.08f}, {-10, 0, -side * 14});
  FrameSkin(*ear, frame, s.face, "Ear", Primitive::Cone, {0, s.earLength * 0.4f, 0},
            {s.earWidth, s.earLength, s.earWidth * 0.55f});
}

void FrameHead(GameObject& neck, FrameParts& frame, const FrameShape& s) {
  const float tilt = s.neckTilt * eng::kDeg2Rad;
  // The neck joint itself stays unrotated; the tilt goes into this direction instead. At 28
  // degrees and length 0.7 the head joint lands about 0.62 up and 0.33 forward.
  const Vec3 along{0, std::cos(tilt), std::sin(tilt)};
  CoatPart(neck, frame, "NeckMesh", Primitive::Capsule, along * (s.neckLength / 2),
           {s.neckWidth, HalfLength(s.neckLength + s.neckWidth / 2), s.neckWidth * 1.15f}, {s.neckTilt, 0, 0});
  GameObject* head = Mark(neck, "Head", along * s.neckLength);
  frame.head = head;
  const float h = s.headSize;
  FrameSkin(*head, frame, s.face, "Skull", Primitive::Sphere, {0, h * 0.05f, h * 0.05f}, {h * 0.9f, h * 0.9f, h});
  // The muzzle falls back to the face colour, then to the coat. Turning it 100 degrees points it
  // forward and slightly down.
  FrameSkin(*head, frame, s.muzzle.a > 0 ? s.muzzle : s.face, "Muzzle", Primitive::Capsule, {0, -h * 0.16f, h * 0.5f},
            {h * 0.62f, HalfLength(s.muzzleLength + h * 0.3f), h * 0.5f}, {100, 0, 0});
  FrameEye(*head, s, "EyeLeft", -1);
  FrameEye(*head, s, "EyeRight", 1);
  FrameEar(*head, frame, s, "EarLeft", -1);
  FrameEar(*head, frame, s, "EarRight", 1);
}

}  // namespace

GameObject* CoatPart(GameObject& parent, const FrameParts& frame, const char* name, Primitive shape, Vec3 position,
                     Vec3 scale, Vec3 euler) {
  GameObject* part =
      MeshPart(parent, name, shape, position, scale, frame.coat ? frame.coat->color : eng::Color{}, euler);
  // Without a coat the part gets a default colour and shares nothing.
  if (frame.coat) part->GetComponent<eng::MeshRenderer>()->sharesLookOf = frame.coat;
  return part;
}

FrameParts BuildFrame(GameObject& root, const FrameShape& s) {
  FrameParts frame;
  // The legs hang 0.08 below the body joint, so this puts the hoof soles at the root's height:
  // 1.08 - 0.08 - 1.0 = 0 by default.
  const float hips = s.legLength + 0.08f;
  // Shifting back half the leg span centres the legs on the root, at z -0.475 and 0.475 by
  // default.
  GameObject* body = Mark(root, "Body", {0, hips, -s.legSpan / 2});
  frame.body = body;
  // The torso first: the other coat parts wear its look.
  const float middle = s.legSpan / 2;
  frame.coat = MeshPart(*body, "Torso", Primitive::Capsule, {0, 0.02f, middle},
                        {s.bodyWidth, HalfLength(s.bodyLength), s.bodyDepth}, s.coat, {90, 0, 0})
                   ->GetComponent<eng::MeshRenderer>();
  const float round = s.bodyDepth * 1.02f;
  CoatPart(*body, frame, "Chest", Primitive::Sphere, {0, 0.03f, middle + s.bodyLength * 0.28f},
           {s.bodyWidth * 0.96f, round, s.bodyDepth * 0.95f});
  CoatPart(*body, frame, "Rump", Primitive::Sphere, {0, 0.05f, middle - s.bodyLength * 0.28f},
           {s.bodyWidth * 1.02f, round, s.bodyDepth * 0.95f});

  const float spread = s.bodyWidth * 0.3f;
  // The order must follow kLegNames: front pair at legSpan, back pair at 0, left on negative x.
  FrameLeg(*body, frame, s, kLegNames[0], {-spread, -0.08f, s.legSpan});
  FrameLeg(*body, frame, s, kLegNames[1], {spread, -0.08f, s.legSpan});
  FrameLeg(*body, frame, s, kLegNames[2], {-spread, -0.08f, 0});
  FrameLeg(*body, frame, s, kLegNames[3], {spread, -0.08f, 0});

  frame.neck = Mark(*body, "Neck", {0, s.bodyDepth * 0.22f, middle + s.bodyLength * 0.3f});
  FrameHead(*frame.neck, frame, s);
  frame.dock = Mark(*body, "Dock", {0, s.bodyDepth * 0.25f, middle - s.bodyLength * 0.48f});
  return frame;
}

eng::MeshRenderer* CoatOf(GameObject& root) {
  eng::Transform* torso = root.transform().Find("Body/Torso");
  return torso ? torso->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
}

GameObject* HoofOf(GameObject& root, const char* leg) {
  // leg must be one of kLegNames; another name finds no path and gives null.
  eng::Transform* hoof = root.transform().Find(std::string("Body/") + leg + "/Knee/Hoof");
  return hoof ? &hoof->gameObject() : nullptr;
}
