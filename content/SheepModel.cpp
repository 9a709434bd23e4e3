/*
 * Builds the sheep by filling in a FrameShape, letting BuildFrame make the body from it, and then
 * adding fleece and turning the ears. The order matters, as the fleece hangs on the body, head and
 * dock that BuildFrame returns, and the ears are looked up by name under the head.
 */
#include "content/SheepModel.h"

#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const Color kSheepWool{0.97f, 0.97f, 0.95f, 1};
const Color kSheepFace{0.16f, 0.14f, 0.15f, 1};

FrameShape SheepShape() {
  FrameShape s;
  s.coat = kSheepWool;
  s.face = kSheepFace;
  s.legs = kSheepFace;
  s.muzzle = kSheepFace;
  s.hoof = {0.08f, 0.07f, 0.07f, 1};
  s.legLength = 0.42f;
  s.legWidth = 0.11f;
  s.legSpan = 0.7f;
  s.bodyLength = 1.1f;
  s.bodyWidth = 0.95f;
  s.bodyDepth = 0.85f;
  s.neckLength = 0.36f;
  s.neckWidth = 0.34f;
  s.neckTilt = 60;
  s.headSize = 0.46f;
  s.muzzleLength = 0.22f;
  s.earLength = 0.22f;
  s.earWidth = 0.12f;
  return s;
}

// Curls of fleece over the back and the crown.
void Fleece(const FrameParts& frame, const FrameShape& s) {
  // Places in the body's own space: two mirrored pairs and three curls on the midline. They are
  // fixed numbers, so a change to the body's size needs new ones, while the crown below scales
  // with headSize.
  const Vec3 puffs[] = {{0, 0.36f, 0.1f},      {0.28f, 0.24f, 0.3f}, {-0.28f, 0.24f, 0.3f}, {0.25f, 0.26f, 0.7f},
                        {-0.25f, 0.26f, 0.7f}, {0, 0.38f, 0.62f},    {0, 0.2f, -0.1f}};
  for (const Vec3& p : puffs) CoatPart(*frame.body, frame, "Curl", Primitive::Sphere, p, {0.5f, 0.42f, 0.5f});
  CoatPart(*frame.head, frame, "Crown", Primitive::Sphere, {0, s.headSize * 0.45f, -s.headSize * 0.15f},
           {s.headSize * 0.7f, s.headSize * 0.35f, s.headSize * 0.55f});
  CoatPart(*frame.dock, frame, "Tail", Primitive::Sphere, {0, -0.05f, -0.05f}, {0.22f, 0.22f, 0.2f});
}

}  // namespace

FrameParts BuildSheep(GameObject& root) {
  const FrameShape s = SheepShape();
  FrameParts frame = BuildFrame(root, s);
  Fleece(frame, s);
  // Ears out to the sides.
  for (const char* ear : {"EarLeft", "EarRight"})
    if (eng::Transform* t = frame.head->transform().Find(ear)) {
      // Index 3 is the first letter after "Ear": 'L' in "EarLeft" gives 75, 'R' gives -75.
      const float outward = ear[3] == 'L' ? 75.0f : -75.0f;  // +z rolls toward the left
      t->SetLocalEulerAngles({0, 0, outward});
    }
  return frame;
}
