// The follow camera of the second player rig. It orbits its target at a
// set distance and height, turns with the camera input and moves in (and
// lowers its pivot) when level geometry would block the view. Its own
// pitch stays whatever the camera had when it started following.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Transform;
class Camera;
struct Ray;
}  // namespace eng

// Corners of the near clip plane at a camera position.
struct ClipPlanePoints {
  eng::Vec3 UpperLeft, UpperRight, LowerLeft, LowerRight;
};

class vThirdPersonCamera2 : public eng::Component {
  HB_COMPONENT(vThirdPersonCamera2)

 public:
  // The camera of this kind in the scene, found once and kept.
  static vThirdPersonCamera2* instance(eng::World& world);

  // --- Settings ---
  eng::Ref<eng::GameObject> target;
  float smoothCameraRotation = 12;
  unsigned cullingLayer = 1u;  // layers that block the view
  bool lockCamera = false;
  float rightOffset = 0;
  float defaultDistance = 2.5f;
  float height = 1.4f;
  float smoothFollow = 10;
  float xMouseSensitivity = 3, yMouseSensitivity = 3;
  float yMinLimit = -40, yMaxLimit = 80;
  float offSetPlayerPivot = 0;
  float clipPlaneMargin = 0;
  float xMinLimit = -360, xMaxLimit = 360;

  // --- State ---
  eng::Ref<eng::GameObject> currentTarget;
  eng::Vec2 movementSpeed;
  eng::Ref<eng::GameObject> targetLookAt;  // the pivot
  eng::Vec3 currentTargetPos;
  eng::Vec3 lookPoint;
  eng::Vec3 current_cPos;
  eng::Vec3 desired_cPos;
  eng::Ref<eng::Camera> _camera;
  float distance = 5;
  float mouseY = 0, mouseX = 0;
  float currentHeight = 0;
  float cullingDistance = 0;
  float checkHeightRadius = 0.4f;
  float forward = -1;
  float cullingHeight = 0.2f;
  float cullingMinDist = 0.1f;

  void Start() override { Init(); }
  void FixedUpdate() override;

  void Init();
  void SetTarget(eng::GameObject* newTarget);
  void SetMainTarget(eng::GameObject* newTarget);
  void RotateCamera(float x, float y);
  eng::Ray ScreenPointToRay(eng::Vec3 point) const;

  static float ClampAngle(float angle, float min, float max);
  static ClipPlanePoints NearClipPlanePoints(const eng::Camera& camera, eng::Vec3 pos, float margin);

 private:
  void CameraMovement();
  // Lowers the pivot's lowest height under a low ceiling above the target.
  void LowerUnderCeiling(eng::Vec3 targetPos);
  // Casts from `from` to the four corners within `range`; true when any ray
  // hits, with the nearest hit distance.
  bool CullingRayCast(eng::Vec3 from, const ClipPlanePoints& to, float range, float& hitDistance);
};
