/*
 * Serves the activities' requests by passing them to the level controller, its HUD, the cut-scene
 * cameras, the activity manager or the wallet. The host stores nothing but a reference to the
 * controller, so a value set through it, such as stamina or the hit count, is the same one the
 * controller sees. The HUD and the managers are looked up again on each request. Where one is
 * missing, a command is dropped and a reading comes back empty, null or false.
 */
#include "level/LevelHost.h"

#include "core/Pieces.h"
#include "core/TextTranslator.h"
#include "core/Vibration.h"
#include "economy/Wallet.h"
#include "level/ActivityManager.h"
#include "level/CutScenesManager.h"
#include "level/GameManagerScript.h"
#include "level/HUDScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace {

// Maps a piece to its object in the HUD. Hud is the one case that needs no scene link, because it
// returns the object the HUD script itself sits on. The other cases give null when their field is
// not linked.
eng::GameObject* PieceOf(const HUDScript& hud, HudPiece piece) {
  switch (piece) {
    case HudPiece::JoyStick:
      return hud.JoyStick.get();
    case HudPiece::JumpButton:
      return hud.Jump.get();
    case HudPiece::Minimap:
      return hud.MiniMap.get();
    case HudPiece::PauseButton:
      return hud.RightPause.get();
    case HudPiece::BattlePauseButton:
      return hud.CenterPause.get();
    case HudPiece::KickTutorial:
      return hud.Kicktut.get();
    case HudPiece::ObjectiveBarBG:
      return hud.ObjectiveBG.get();
    case HudPiece::TapBar:
      return hud.taptapspeedometer.get();
    case HudPiece::Hud:
      return &hud.gameObject();
  }
  // Reached only by a value that matches no case. A new HudPiece needs its own case above, or
  // requests for it end here as null.
  return nullptr;
}

// The HUD's own widget, or an empty handle before the HUD is made.
template <class T>
HudHandle<T> HandOut(const GameManagerScript& level, eng::Ref<T> HUDScript::*field) {
  // The member pointer selects the widget and also fixes the handle's type: passing
  // &HUDScript::Objectivebar makes T eng::Image.
  const HUDScript* hud = level.Hud();
  return hud ? HudHandle<T>(hud->*field) : HudHandle<T>();
}

}  // namespace

// --- Controls ---

void LevelHost::LockControls(eng::Component& holder) { level_.controlsHolders_.Hold(holder); }
// Takes no holder, unlike LockControls, so the release is not limited to the lock the caller took
// itself.
void LevelHost::ReleaseControls() { level_.controlsHolders_.ReleaseAll(); }
bool LevelHost::ControlsLocked() const { return level_.ControlsLocked(); }
void LevelHost::StopPlayerControls() { level_.StopPlayerControls(); }
void LevelHost::StartPlayerControls() { level_.StartPlayerControls(); }

// Without a HUD the request is lost; it is not replayed when a HUD appears later.
void LevelHost::Show(HudPiece piece, bool on) {
  if (const HUDScript* hud = level_.HUD.get()) SetShown(PieceOf(*hud, piece), on);
}

void LevelHost::ShowKickHint(const std::string& key) {
  const HUDScript* hud = level_.HUD.get();
  eng::GameObject* hint = hud ? PieceOf(*hud, HudPiece::KickTutorial) : nullptr;
  if (!hint) return;
  // The key is set before the hint is activated, so the hint does not appear with the previous
  // key. A hint without a TextTranslator is still shown, with the words it has.
  if (auto* words = hint->GetComponentInChildren<TextTranslator>(true)) words->SetKey(key);
  hint->SetActive(true);
}

void LevelHost::showTapBar() { level_.showTapBar(); }
void LevelHost::HideSwipeTut() { level_.HideSwipeTut(); }

// --- The HUD's widgets ---

HudHandle<Speedometer> LevelHost::Gauge() const { return HandOut(level_, &HUDScript::speedometer); }
HudHandle<eng::Button> LevelHost::GaugeButton() const { return HandOut(level_, &HUDScript::speedometerButton); }
// HandOut cannot serve this one: the HUD links Pop as a plain object, so its Button component has
// to be fetched from it.
HudHandle<eng::Button> LevelHost::PopButton() const {
  eng::GameObject* pop = level_.HUD ? level_.HUD->Pop.get() : nullptr;
  return HudHandle<eng::Button>(pop ? pop->GetComponent<eng::Button>() : nullptr);
}
HudHandle<eng::Image> LevelHost::ObjectiveBar() const { return HandOut(level_, &HUDScript::Objectivebar); }
HudHandle<eng::GameObject> LevelHost::ObjectiveBarBG() const { return HandOut(level_, &HUDScript::ObjectiveBG); }
HudHandle<eng::Image> LevelHost::StaminaBar() const { return HandOut(level_, &HUDScript::StaminaBar); }
HudHandle<eng::Image> LevelHost::HealthBar() const { return HandOut(level_, &HUDScript::HealthBar); }
HudHandle<eng::Text> LevelHost::TapBarLabel() const { return HandOut(level_, &HUDScript::Speedometertxt); }

// --- Fades and cameras ---

namespace {
// Null when the world has no cut-scene manager, which is why each camera and fade request below
// tests the result.
CutScenesManager* Cameras(const GameManagerScript& level) { return level.world().Get<CutScenesManager>(); }
}  // namespace

void LevelHost::FadeIn() {
  if (CutScenesManager* cs = Cameras(level_)) cs->FadeInScreen();
}
void LevelHost::FadeOut() {
  if (CutScenesManager* cs = Cameras(level_)) cs->FadeOutScreen();
}
void LevelHost::CameraGlideTo(eng::GameObject* spot) {
  if (CutScenesManager* cs = Cameras(level_)) cs->SetUpCamera(spot);
}
void LevelHost::CameraAt(eng::GameObject* spot) {
  if (CutScenesManager* cs = Cameras(level_)) cs->SetUpCameraDirect(spot);
}
void LevelHost::CameraAtWithoutSecondRig(eng::GameObject* spot) {
  if (CutScenesManager* cs = Cameras(level_)) cs->SetUpCameraDirect2(spot);
}
void LevelHost::CameraFollow(eng::GameObject* target) {
  if (CutScenesManager* cs = Cameras(level_)) cs->resetCamera(target);
}
// The caller chooses the rig by calling this or CameraFollow; the host does not look at
// Level::Cam2 to decide.
void LevelHost::SecondRigCameraFollow(eng::GameObject* target) {
  if (CutScenesManager* cs = Cameras(level_)) cs->resetCamera2(target);
}
void LevelHost::CameraCatchUp(eng::GameObject* target) {
  if (CutScenesManager* cs = Cameras(level_)) cs->CatchUpCamera(target);
}
void LevelHost::CameraSway(int x, int y, int z) {
  if (CutScenesManager* cs = Cameras(level_)) cs->rotatecamAfterCustomization(x, y, z);
}
void LevelHost::StandardFollowCamera(bool on) {
  if (CutScenesManager* cs = Cameras(level_)) cs->StandardFollowCamera(on);
}

// --- Player ---

eng::GameObject* LevelHost::Player() const { return level_.currentPlayer.get(); }
// Acts on the character that is current at the time of the call.
void LevelHost::ShowPlayer(bool on) { SetShown(Player(), on); }
void LevelHost::PlayPlayerAnimation(const std::string& animeName) { level_.PlayPlayerAnimation(animeName); }

// --- The level ---

Level* LevelHost::CurrentLevel() const { return level_.CurrentLevel(); }
// This is the controller's own field, not the GameConstants::CurrentEpisode() the menu reads, and
// EpID below is a separate field again.
int LevelHost::EpisodeNum() const { return level_.EpisodeNum; }
int LevelHost::CurrentActivity() const { return level_.currentActivity; }
int LevelHost::EpID() const { return level_.EpID; }
Vibration* LevelHost::Haptics() const { return level_.Viberation.get(); }

// --- Energy ---

void LevelHost::SpendEnergyBit() { Wallet::Of(level_.world()).SpendBit(); }

// --- Shared state ---

float LevelHost::Stamina() const { return level_.currentStamina; }
float LevelHost::MaxStamina() const { return level_.maxStamina; }
// Stored as given, with no clamp to MaxStamina or zero.
void LevelHost::SetStamina(float value) { level_.currentStamina = value; }
// Hands both figures to the activity manager; currentStamina is not written here, SetStamina does
// that.
void LevelHost::DrainStamina(float current, float max) {
  if (ActivityManager* am = level_.world().Get<ActivityManager>()) am->StaminaDrain(current, max);
}
// The flag lives in the activity manager, not in the controller. Without a manager the activity
// counts as not failed.
bool LevelHost::ActivityFailed() const {
  const ActivityManager* am = level_.world().Get<ActivityManager>();
  return am && am->ActivityFailed;
}
// The host can only raise this flag; it offers no call that lowers it.
void LevelHost::MarkActivityFailed() {
  if (ActivityManager* am = level_.world().Get<ActivityManager>()) am->ActivityFailed = true;
}
int LevelHost::Hits() const { return level_.counter; }
void LevelHost::CountHit() { ++level_.counter; }
// The count runs on until this is called: a reset followed by two CountHit calls reads 2.
void LevelHost::ResetHits() { level_.counter = 0; }
bool LevelHost::AttackOn() const { return level_.AttackOn; }
void LevelHost::SetAttackOn(bool on) { level_.AttackOn = on; }
// Returns a copy of the reference, so assigning to the result does not change the level's rows;
// SetCropRows does.
eng::Ref<VegListStore> LevelHost::CropRows() const { return level_.vegListStore; }
void LevelHost::SetCropRows(const eng::Ref<VegListStore>& rows) { level_.vegListStore = rows; }

// --- Reports ---

void LevelHost::ObjectiveUpdate(int totalSteps) { level_.ObjectiveUpdate(totalSteps); }
// Completion is reported in two parts. HUDScript::ForceActComplete shows the order: this call
// first, then OnlevelComplitionFE.
void LevelHost::OnlevelComplitionBE() { level_.OnlevelComplitionBE(); }
void LevelHost::OnlevelComplitionFE(const std::string& display) { level_.OnlevelComplitionFE(display); }
void LevelHost::OnlevelComplitionFECine(const std::string& display) { level_.OnlevelComplitionFECine(display); }
void LevelHost::OnlevelComplitionFEVcam(const std::string& display) { level_.OnlevelComplitionFEVcam(display); }
// Failure has this single report, with no BE call to pair it with.
void LevelHost::OnlevelFailedFE(const std::string& display) { level_.OnlevelFailedFE(display); }
