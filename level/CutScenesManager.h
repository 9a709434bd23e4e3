// Takes the camera away from the player and gives it back: the screen
// fade, direct placements, glides towards a spot and the celebration sway.
// Every move acts on the follow camera of the level's rig: the second-rig
// camera when the level controller's Cam2Enabled is set, the standard
// rig's otherwise.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}
class FadePanel;

class CutScenesManager : public eng::Component {
  HB_COMPONENT(CutScenesManager)

 public:
  eng::Ref<eng::GameObject> mainCamera;
  eng::Ref<FadePanel> anime;

  void Awake() override;

  void FadeInScreen();
  void FadeOutScreen();
  void SetUpCameraDirect(eng::GameObject* target);
  void SetUpCameraDirect2(eng::GameObject* target);
  void SetUpCamera(eng::GameObject* target);
  void resetCamera(eng::GameObject* target);
  void resetCamera2(eng::GameObject* target);
  // After target was moved at once (put back after a fall): the standard
  // rig's camera, when it follows target, jumps behind it instead of
  // sweeping across the meadow. The second rig's keeps to its target anyway.
  void CatchUpCamera(eng::GameObject* target);
  void rotatecamAfterCustomization(int speedx, int speedy, int speedz);
  void rotatecam(int, int, int) {}
  // Switches the standard rig's follow camera on mainCamera on or off.
  void StandardFollowCamera(bool on);

 private:
  bool SecondRig() const;
  // Points the active rig's follow camera at target and switches it.
  void FollowWithActiveRig(eng::GameObject* target, bool on);
  void FollowWithSecondRig(eng::GameObject* target, bool on);
  void FollowWithStandardRig(eng::GameObject* target, bool on);
  void PlaceAt(eng::GameObject* target);
  eng::Seq setposition(eng::Ref<eng::GameObject> target);
};
