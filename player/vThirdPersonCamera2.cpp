/*
 * Places the camera around a separate pivot object that follows the current target. Init creates
 * the pivot and takes the starting angles from the target; RotateCamera only stores new angles,
 * and the next fixed step eases the pivot toward them. That step also eases the distance back to
 * its default, shortens it where rays to the near plane's corners hit something, and then moves
 * the camera. Without a main target or a pivot, the step does nothing.
 */
#include "player/vThirdPersonCamera2.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

vThirdPersonCamera2* vThirdPersonCamera2::instance(eng::World& world) {
  if (auto* kept = world.Get<vThirdPersonCamera2>()) return kept;
  // The slow search runs only until a camera is found; registering it lets later calls return at
  // the first line. A failed search is not remembered, so the next call searches again.
  auto* found = world.FindOfType<vThirdPersonCamera2>(true);
  if (found) world.Register(*found);
  return found;
}

void vThirdPersonCamera2::Init() {
  if (!target) return;
  _camera = gameObject().GetComponent<eng::Camera>();
  currentTarget = target;
  const eng::Transform& t = target->transform();
  currentTargetPos = t.position() + eng::Vec3{0, offSetPlayerPivot, 0};
  // Init runs again for each new main target, so the earlier pivot is destroyed first; otherwise
  // every change would leave one behind in the scene.
  if (targetLookAt) world().Destroy(targetLookAt.get());
  eng::GameObject* pivot = world().CreateObject("targetLookAt");
  pivot->transform().SetPosition(t.position());
  pivot->transform().SetRotation(t.rotation());
  targetLookAt = pivot;
  const eng::Vec3 e = t.eulerAngles();
  // mouseY holds the pitch and mouseX the yaw, both in degrees. Starting from the target's own
  // angles puts the camera behind it.
  mouseY = e.x;
  mouseX = e.y;
  distance = defaultDistance;
  currentHeight = height;
}

// A temporary change of target: null goes back to the main one. The pivot, angles and distance are
// kept, so the view carries on from where it was.
void vThirdPersonCamera2::SetTarget(eng::GameObject* newTarget) {
  currentTarget = newTarget ? eng::Ref<eng::GameObject>(newTarget) : target;
}

// Replaces the main target and starts over through Init. With null, Init returns early and the
// fixed step stops, so the camera stays where it is.
void vThirdPersonCamera2::SetMainTarget(eng::GameObject* newTarget) {
  target = newTarget;
  currentTarget = newTarget;
  if (newTarget) {
    const eng::Vec3 e = newTarget->transform().eulerAngles();
    mouseY = e.x;
    mouseX = e.y;
  }
  Init();
}

void vThirdPersonCamera2::FixedUpdate() {
  if (!target || !targetLookAt) return;
  CameraMovement();
}

void vThirdPersonCamera2::CameraMovement() {
  if (!currentTarget) return;
  const float dt = time().deltaTime();
  eng::Transform& pivot = targetLookAt->transform();
  // The pivot's axes before this step turns it: the camera lags the input
  // by one step.
  const eng::Vec3 pivotForward = pivot.forward();
  const eng::Vec3 pivotRight = pivot.right();

  // Each step first eases the distance out again, and the casts below may cut it. From 5 toward
  // 2.5 with smoothFollow 10 and a step of 0.02 s, a fifth of the gap closes, giving 4.5.
  distance = eng::Lerp(distance, defaultDistance, smoothFollow * dt);
  cullingDistance = eng::Lerp(cullingDistance, distance, dt);
  // With forward at -1 this points behind the pivot; rightOffset slants it to the side.
  const eng::Vec3 camDir = (pivotForward * forward + pivotRight * rightOffset).Normalized();

  const eng::Vec3 targetPos = currentTarget->transform().position() + eng::Vec3{0, offSetPlayerPivot, 0};
  currentTargetPos = targetPos;
  desired_cPos = targetPos + eng::Vec3{0, height, 0};
  current_cPos = currentTargetPos + eng::Vec3{0, currentHeight, 0};

  if (_camera) {
    const ClipPlanePoints planePoints =
        NearClipPlanePoints(*_camera, current_cPos + camDir * distance, clipPlaneMargin);
    const ClipPlanePoints oldPoints = NearClipPlanePoints(*_camera, desired_cPos + camDir * distance, clipPlaneMargin);
    LowerUnderCeiling(targetPos);
    float hitDistance = 0;
    // The cast reaches 0.2 past the camera, and the same 0.2 is taken off the hit, which keeps a
    // gap to the wall: a hit at 1.5 puts the camera at 1.3.
    if (CullingRayCast(desired_cPos, oldPoints, distance + 0.2f, hitDistance)) {
      // A corner ray that misses must not count as a hit at 0, so the
      // nearest hit decides, and the camera never passes behind the pivot.
      distance = std::max(hitDistance - 0.2f, 0.0f);
      if (distance < defaultDistance) {
        // The pivot sinks only when the hit is nearer than twice cullingMinDist. With 0.1, a hit
        // at 0.15 gives t = 0.5, so heights of 0.2 and 1.4 blend to 0.8. The check for zero avoids
        // a division by it.
        const float t = cullingMinDist > 0 ? (hitDistance - cullingMinDist) / cullingMinDist : 1;
        currentHeight = eng::Lerp(cullingHeight, height, std::clamp(t, 0.0f, 1.0f));
        current_cPos = currentTargetPos + eng::Vec3{0, currentHeight, 0};
      }
    } else {
      currentHeight = height;
    }
    float unused = 0;
    // A second test from the pivot height just chosen. The cast leaves its nearest hit in
    // cullingDistance, which is why the output argument can be ignored.
    if (CullingRayCast(current_cPos, planePoints, distance, unused))
      distance = std::clamp(cullingDistance, 0.0f, defaultDistance);
  }

  // The sideways term matches the camera's own offset from the pivot, so the line from camera to
  // look point runs along the pivot's forward axis and does not turn inward.
  lookPoint = current_cPos + pivotForward * 2 + pivotRight * eng::Dot(camDir * distance, pivotRight);
  pivot.SetPosition(current_cPos);
  pivot.SetRotation(eng::Quat::Slerp(pivot.rotation(), eng::Quat::Euler(mouseY, mouseX, 0), smoothCameraRotation * dt));

  eng::Transform& me = transform();
  me.SetPosition(current_cPos + camDir * distance);
  // Yaw and roll follow the look direction; the pitch stays the camera's own.
  const eng::Vec3 look = eng::Quat::LookRotation(lookPoint - me.position()).EulerAngles();
  me.SetEulerAngles({me.eulerAngles().x, look.y, look.z});
  movementSpeed = {0, 0};
}

void vThirdPersonCamera2::LowerUnderCeiling(eng::Vec3 targetPos) {
  auto hit = eng::Physics::Get(world()).SphereCast(targetPos, checkHeightRadius, eng::Vec3::Up(), cullingHeight + 0.2f,
                                                   static_cast<int>(cullingLayer));
  const float span = cullingHeight - height;
  // With no span the blend is undefined; the height stays as it is.
  if (!hit || span == 0) return;
  const float t = std::clamp((hit->distance - 0.2f - height) / span, 0.0f, 1.0f);
  cullingHeight = eng::Lerp(height, cullingHeight, t);
}

// Besides hitDistance, this overwrites the member cullingDistance with the nearest hit. The first
// hit replaces whatever either held before; with no hit both stay untouched.
bool vThirdPersonCamera2::CullingRayCast(eng::Vec3 from, const ClipPlanePoints& to, float range, float& hitDistance) {
  const eng::Vec3 corners[4] = {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight};
  bool blocked = false;
  auto& physics = eng::Physics::Get(world());
  for (const eng::Vec3& corner : corners) {
    auto hit = physics.Raycast(from, (corner - from).Normalized(), range, static_cast<int>(cullingLayer));
    if (!hit) continue;
    if (!blocked || hit->distance < cullingDistance) cullingDistance = hit->distance;
    if (!blocked || hit->distance < hitDistance) hitDistance = hit->distance;
    blocked = true;
  }
  return blocked;
}

void vThirdPersonCamera2::RotateCamera(float x, float y) {
  movementSpeed = {x, -y};
  mouseX += xMouseSensitivity * x;
  mouseY -= yMouseSensitivity * y;
  // A locked camera drops the input just added and takes the angles of the target's root object,
  // without applying the limits.
  if (lockCamera && currentTarget) {
    const eng::Vec3 e = currentTarget->transform().root().localEulerAngles();
    mouseY = e.x;
    mouseX = e.y;
    return;
  }
  mouseY = ClampAngle(mouseY, yMinLimit, yMaxLimit);
  mouseX = ClampAngle(mouseX, xMinLimit, xMaxLimit);
}

eng::Ray vThirdPersonCamera2::ScreenPointToRay(eng::Vec3 point) const {
  if (_camera) return _camera->ScreenPointToRay({point.x, point.y});
  return eng::Ray{transform().position(), transform().forward()};
}

// Whole turns come off before the limits apply: a yaw of 370 becomes 10 and so passes limits of
// -360 to 360, letting the camera keep circling instead of stopping at 360.
float vThirdPersonCamera2::ClampAngle(float angle, float min, float max) {
  // Infinity would never leave the loop below, and NaN would pass through the clamp into the
  // rotation.
  if (!std::isfinite(angle)) return std::clamp(0.0f, min, max);
  while (angle < -360 || angle > 360) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
  }
  return std::clamp(angle, min, max);
}

// The corners are worked out for a camera standing at pos with its present rotation, so a place
// can be tested before moving there. The field of view gives the half height and the aspect the
// half width; a margin of 0.1 widens both by a tenth.
ClipPlanePoints vThirdPersonCamera2::NearClipPlanePoints(const eng::Camera& camera, eng::Vec3 pos, float margin) {
  const float n = camera.nearClipPlane;
  float h = n * std::tan(camera.fieldOfView / 2 * eng::kDeg2Rad);
  float w = h * camera.aspect();
  h *= 1 + margin;
  w *= 1 + margin;
  const eng::Transform& t = camera.transform();
  const eng::Vec3 r = t.right(), u = t.up(), f = t.forward() * n;
  ClipPlanePoints p;
  p.LowerRight = pos + r * w - u * h + f;
  p.LowerLeft = pos - r * w - u * h + f;
  p.UpperRight = pos + r * w + u * h + f;
  p.UpperLeft = pos - r * w + u * h + f;
  return p;
}
