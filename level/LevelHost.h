// The level controller's side of the activity host: what the activities of
// the gameplay scene may ask of it, served from the controller, its HUD,
// the cut-scene cameras and the shared activity state.
#pragma once

#include "level/ActivityHost.h"

// A forward declaration is enough because this header only binds a reference; the bodies that use
// the controller's members are in the source file.
class GameManagerScript;

// Level code reaches the host through ActivityHost::Of(world), by the base interface. A new
// request therefore needs a virtual function in ActivityHost as well as the override here.
class LevelHost final : public ActivityHost {
 public:
  explicit LevelHost(GameManagerScript& level) : level_(level) {}

  void LockControls(eng::Component& holder) override;
  void ReleaseControls() override;
  bool ControlsLocked() const override;
  void StopPlayerControls() override;
  void StartPlayerControls() override;
  void Show(HudPiece piece, bool on) override;
  // Takes a translation key, not the text to display.
  void ShowKickHint(const std::string& key) override;
  void showTapBar() override;
  void HideSwipeTut() override;

  // These handles are empty when asked for before the HUD exists, so ask again later instead of
  // keeping an empty one.
  HudHandle<Speedometer> Gauge() const override;
  HudHandle<eng::Button> GaugeButton() const override;
  HudHandle<eng::Button> PopButton() const override;
  HudHandle<eng::Image> ObjectiveBar() const override;
  HudHandle<eng::GameObject> ObjectiveBarBG() const override;
  HudHandle<eng::Image> StaminaBar() const override;
  HudHandle<eng::Image> HealthBar() const override;
  HudHandle<eng::Text> TapBarLabel() const override;

  void FadeIn() override;
  void FadeOut() override;
  void CameraGlideTo(eng::GameObject* spot) override;
  void CameraAt(eng::GameObject* spot) override;
  void CameraAtWithoutSecondRig(eng::GameObject* spot) override;
  void CameraFollow(eng::GameObject* target) override;
  void SecondRigCameraFollow(eng::GameObject* target) override;
  void CameraCatchUp(eng::GameObject* target) override;
  void CameraSway(int x, int y, int z) override;
  void StandardFollowCamera(bool on) override;

  eng::GameObject* Player() const override;
  void ShowPlayer(bool on) override;
  void PlayPlayerAnimation(const std::string& animeName) override;

  Level* CurrentLevel() const override;
  int EpisodeNum() const override;
  int CurrentActivity() const override;
  int EpID() const override;
  // May be null; the pulse helpers in LevelReach.h test it before use.
  Vibration* Haptics() const override;

  void SpendEnergyBit() override;

  // From here to SetCropRows the values belong to the whole level, so one activity's change is
  // visible to the next.
  float Stamina() const override;
  float MaxStamina() const override;
  void SetStamina(float value) override;
  void DrainStamina(float current, float max) override;
  bool ActivityFailed() const override;
  void MarkActivityFailed() override;
  int Hits() const override;
  void CountHit() override;
  void ResetHits() override;
  bool AttackOn() const override;
  void SetAttackOn(bool on) override;
  eng::Ref<VegListStore> CropRows() const override;
  void SetCropRows(const eng::Ref<VegListStore>& rows) override;

  void ObjectiveUpdate(int totalSteps) override;
  void OnlevelComplitionBE() override;
  void OnlevelComplitionFE(const std::string& display) override;
  void OnlevelComplitionFECine(const std::string& display) override;
  void OnlevelComplitionFEVcam(const std::string& display) override;
  void OnlevelFailedFE(const std::string& display) override;

 private:
  // Not owned. The controller must outlive the host, as a reference cannot be tested for a
  // controller that is gone.
  GameManagerScript& level_;
};
