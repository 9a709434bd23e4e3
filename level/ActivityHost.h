// What an activity may ask of the level it plays in: the HUD pieces it
// drives, the controls, fades and cameras, the player, an energy bit, and
// the reports it sends back. It is the activities' only way into the level.
//
// The level controller hands its host to the world as it wakes, so every
// activity that wakes in the level receives it from ActivityHost::Of; a test
// hands a fake host instead and plays an activity with no level at all.
// An activity keeps the host as a HostRef: once the host is gone (a scene
// switch) the ref reads as the inert host, whose every verb does nothing
// and whose every reading is empty or zero, so a ref kept across a
// sequence's waits is always safe and never reaches the next level.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {
class Button;
class Component;
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng

class Level;
class Speedometer;
class VegListStore;
class Vibration;

// The HUD pieces an activity shows or hides by name.
enum class HudPiece {
  JoyStick,           // the movement stick
  JumpButton,         // the jump key
  Minimap,            // the mini-map
  PauseButton,        // the corner pause key
  BattlePauseButton,  // the centred pause key of a battle
  KickTutorial,       // the hint over the kick (gauge) button
  ObjectiveBarBG,     // the objective bar's frame
  TapBar,             // the tap gauge's panel
  Hud,                // the whole HUD
};

// A HUD widget as the host hands it out: the activity drives the widget,
// but the handle cannot be pointed at another one, and the HUD keeps its
// own. It reads as empty once the widget is gone.
template <class T>
class HudHandle {
 public:
  HudHandle() = default;
  explicit HudHandle(eng::Ref<T> piece) : piece_(std::move(piece)) {}
  HudHandle(const HudHandle&) = default;
  HudHandle& operator=(const HudHandle&) = delete;

  T* get() const { return piece_.get(); }
  T* operator->() const { return piece_.operator->(); }
  explicit operator bool() const { return static_cast<bool>(piece_); }
  // An activity may keep the widget in a field of its own.
  operator eng::Ref<T>() const { return piece_; }

 private:
  const eng::Ref<T> piece_{};
};

// Who holds the controls. A holder that is destroyed lets go by itself, so
// a lock never outlives the activity that took it.
class ControlHolders {
 public:
  void Hold(eng::Component& holder);
  void ReleaseAll() { holders_.clear(); }
  bool Held() const;

 private:
  std::vector<eng::Ref<eng::Component>> holders_;
};

class ActivityHost {
 public:
  virtual ~ActivityHost() = default;

  // --- Controls ---
  // `holder` holds the controls: unpausing leaves them hidden, and the
  // stick and the keys stop moving the character. The lock lasts until an
  // activity hands the controls back or every holder is destroyed.
  virtual void LockControls(eng::Component& /*holder*/) {}
  virtual void ReleaseControls() {}
  virtual bool ControlsLocked() const { return false; }
  virtual void StopPlayerControls() {}  // hides the on-screen controls
  virtual void StartPlayerControls() {}
  virtual void Show(HudPiece /*piece*/, bool /*on*/) {}
  // Shows the hint over the gauge's button, in the words of `key`: each
  // activity names what it really shows (the needle, or only the button).
  virtual void ShowKickHint(const std::string& /*key*/) {}
  virtual void showTapBar() {}    // the tap gauge's panel and the objective bar's frame
  virtual void HideSwipeTut() {}  // the swipe lesson is over; the jump lesson shows

  // --- The HUD's widgets an activity drives itself ---
  virtual HudHandle<Speedometer> Gauge() const { return {}; }
  virtual HudHandle<eng::Button> GaugeButton() const { return {}; }
  virtual HudHandle<eng::Button> PopButton() const { return {}; }
  virtual HudHandle<eng::Image> ObjectiveBar() const { return {}; }
  virtual HudHandle<eng::GameObject> ObjectiveBarBG() const { return {}; }
  virtual HudHandle<eng::Image> StaminaBar() const { return {}; }
  virtual HudHandle<eng::Image> HealthBar() const { return {}; }
  virtual HudHandle<eng::Text> TapBarLabel() const { return {}; }  // the tap gauge's percentage

  // --- Fades and cameras ---
  virtual void FadeIn() {}
  virtual void FadeOut() {}
  // The level's camera leaves the player and glides to `spot`.
  virtual void CameraGlideTo(eng::GameObject* /*spot*/) {}
  // The camera stands at `spot` at once; on the second rig it follows it.
  virtual void CameraAt(eng::GameObject* /*spot*/) {}
  // As CameraAt, with the second rig's camera let go.
  virtual void CameraAtWithoutSecondRig(eng::GameObject* /*spot*/) {}
  // The level's rig camera follows `target` again.
  virtual void CameraFollow(eng::GameObject* /*target*/) {}
  virtual void SecondRigCameraFollow(eng::GameObject* /*target*/) {}
  // `target` was moved at once: the camera following it jumps behind it.
  virtual void CameraCatchUp(eng::GameObject* /*target*/) {}
  // The camera turns around the player at these degrees a second.
  virtual void CameraSway(int /*x*/, int /*y*/, int /*z*/) {}
  virtual void StandardFollowCamera(bool /*on*/) {}

  // --- Player ---
  virtual eng::GameObject* Player() const { return nullptr; }
  virtual void ShowPlayer(bool /*on*/) {}
  virtual void PlayPlayerAnimation(const std::string& /*animeName*/) {}

  // --- The level ---
  // Null (with a log line) when the scene has no level for the activity.
  virtual Level* CurrentLevel() const { return nullptr; }
  virtual int EpisodeNum() const { return 0; }
  virtual int CurrentActivity() const { return 0; }
  virtual int EpID() const { return 0; }  // text family of the statements
  virtual Vibration* Haptics() const { return nullptr; }

  // --- Energy ---
  // Play costs the player an energy bit (a hit taken, a tap that counts).
  virtual void SpendEnergyBit() {}

  // --- State an activity's pieces share through the level ---
  virtual float Stamina() const { return 0; }
  virtual float MaxStamina() const { return 0; }
  virtual void SetStamina(float /*value*/) {}
  // The HUD stamina bar drains down to current / max.
  virtual void DrainStamina(float /*current*/, float /*max*/) {}
  // Once failed, later success checks of the activity stand down.
  virtual bool ActivityFailed() const { return false; }
  virtual void MarkActivityFailed() {}
  // Target hits of a throwing activity.
  virtual int Hits() const { return 0; }
  virtual void CountHit() {}
  virtual void ResetHits() {}
  // Whether the chase's attackers may fire.
  virtual bool AttackOn() const { return false; }
  virtual void SetAttackOn(bool /*on*/) {}
  // The farm's crop rows, when the level has them.
  virtual eng::Ref<VegListStore> CropRows() const { return {}; }
  virtual void SetCropRows(const eng::Ref<VegListStore>& /*rows*/) {}

  // --- Reports ---
  // One more step done of an objective of `totalSteps`; the bar fills to it.
  virtual void ObjectiveUpdate(int /*totalSteps*/) {}
  virtual void OnlevelComplitionBE() {}
  virtual void OnlevelComplitionFE(const std::string& /*display*/ = "") {}
  virtual void OnlevelComplitionFECine(const std::string& /*display*/ = "") {}
  virtual void OnlevelComplitionFEVcam(const std::string& /*display*/ = "") {}
  virtual void OnlevelFailedFE(const std::string& /*display*/ = "") {}

  // The host handed to the activities of `world`, or the inert host.
  static class HostRef Of(eng::World& world);
  // `host` serves the activities of `world` for as long as `owner` lives
  // (the level controller, or a test's fake); a later hand-over replaces it.
  static void Hand(eng::World& world, eng::Component& owner, ActivityHost& host);
};

// A host as an activity keeps it: the host while its owner lives, the
// inert host after.
class HostRef {
 public:
  HostRef() = default;
  HostRef(const eng::Ref<eng::Component>& owner, ActivityHost* host) : owner_(owner), host_(host) {}

  explicit operator bool() const { return host_ && owner_; }
  ActivityHost* operator->() const { return &get(); }
  ActivityHost& get() const;

 private:
  eng::Ref<eng::Component> owner_;
  ActivityHost* host_ = nullptr;
};
