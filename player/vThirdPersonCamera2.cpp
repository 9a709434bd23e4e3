#include "player/vThirdPersonCamera2.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

vThirdPersonCamera2* vThirdPersonCamera2::instance(eng::World& world) {
  if (!storedInstance) storedInstance = world.FindOfType<vThirdPersonCamera2>(true);
  return storedInstance.get();
}

void vThirdPersonCamera2::Init() {
  if (!target) return;
  _camera = gameObject().GetComponent<eng::Camera>();
  currentTarget = target;
  const eng::Transform& t = target->transform();
  currentTargetPos = t.position() + eng::Vec3{0, offSetPlayerPivot, 0};
  if (targetLookAt) world().Destroy(targetLookAt.get());
  eng::GameObject* pivot = world().CreateObject("targetLookAt");
  pivot->transform().SetPosition(t.position());
  pivot->transform().SetRotation(t.rotation());
  targetLookAt = pivot;
  const eng::Vec3 e = t.eulerAngles();
  mouseY = e.x;
  mouseX = e.y;
  distance = defaultDistance;
  currentHeight = height;
}

void vThirdPersonCamera2::SetTarget(eng::GameObject* newTarget) {
  currentTarget = newTarget ? eng::Ref<eng::GameObject>(newTarget) : target;
}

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

  distance = eng::Lerp(distance, defaultDistance, smoothFollow * dt);
  cullingDistance = eng::Lerp(cullingDistance, distance, dt);
  const eng::Vec3 camDir = (pivot.forward() * forward + pivot.right() * rightOffset).Normalized();

  const eng::Vec3 targetPos = currentTarget->transform().position() + eng::Vec3{0, offSetPlayerPivot, 0};
  currentTargetPos = targetPos;
  desired_cPos = targetPos + eng::Vec3{0, height, 0};
  current_cPos = currentTargetPos + eng::Vec3{0, currentHeight, 0};
  currentHeight = height;

  lookPoint = current_cPos + pivot.forward() * 2 + pivot.right() * eng::Dot(camDir * distance, pivot.right());
  pivot.SetPosition(current_cPos);
  pivot.SetRotation(eng::Quat::Slerp(pivot.rotation(), eng::Quat::Euler(mouseY, mouseX, 0), smoothCameraRotation * dt));

  eng::Transform& me = transform();
  me.SetPosition(current_cPos + camDir * distance);
  const eng::Vec3 look = eng::Quat::LookRotation(lookPoint - me.position()).EulerAngles();
  me.SetEulerAngles({me.eulerAngles().x, look.y, look.z});
  movementSpeed = {0, 0};
}

void vThirdPersonCamera2::RotateCamera(float x, float y) {
  movementSpeed = {x, -y};
  mouseX += xMouseSensitivity * x;
  mouseY -= yMouseSensitivity * y;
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

float vThirdPersonCamera2::ClampAngle(float angle, float min, float max) {
  if (!std::isfinite(angle)) return std::clamp(0.0f, min, max);
  while (angle < -360 || angle > 360) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
  }
  return std::clamp(angle, min, max);
}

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
