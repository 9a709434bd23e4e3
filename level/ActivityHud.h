// The running level as an activity sees it: the HUD and the controls, the
// player, and the reports an activity sends back. It is the activities'
// only way into the level controller.
//
// The view holds the controller weakly. Once the level is gone (a scene
// switch, or a test running an activity on its own) the view reads as
// absent: every verb does nothing and every reading is empty or zero, so a
// view kept across a sequence's waits is always safe to use.
#pragma once

#include <string>

#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng

class GameManagerScript;
class HUDScript;
class Level;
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

class ActivityHud {
 public:
  // The view of the level being played in `world`; absent when none is.
  static ActivityHud Current(eng::World& world);
  explicit ActivityHud(GameManagerScript* level);

  explicit operator bool() const;

  // --- Controls ---
  // An activity holds the controls: unpausing leaves them hidden, and the
  // stick and the keys stop moving the character.
  void LockPause();
  void UnlockPause();
  void StopPlayerControls();  // hides the on-screen controls
  void StartPlayerControls();
  void Show(HudPiece piece, bool on);
  // Shows the hint over the gauge's button, in the words of `key`: each
  // activity names what it really shows (the needle, or only the button).
  void ShowKickHint(const std::string& key);
  void showTapBar();    // the tap gauge's panel and the objective bar's frame
  void HideSwipeTut();  // the swipe lesson is over; the jump lesson shows
  // The HUD's widgets an activity drives itself.
  eng::Image* ObjectiveBar() const;
  eng::GameObject* ObjectiveBarBG() const;
  eng::Image* StaminaBar() const;
  eng::Image* HealthBar() const;
  eng::Text* TapBarLabel() const;  // the tap gauge's percentage
  HUDScript* Hud() const;          // and the rest: the gauge, its button, the pop key

  // --- Player ---
  eng::GameObject* Player() const;
  void ShowPlayer(bool on);
  void PlayPlayerAnimation(const std::string& animeName);

  // --- The level ---
  // Null (with a log line) when the scene has no level for the activity.
  Level* CurrentLevel() const;
  int EpisodeNum() const;
  int CurrentActivity() const;
  int EpID() const;  // text family of the statements
  Vibration* Haptics() const;

  // --- State an activity's pieces share through the level ---
  float Stamina() const;
  float MaxStamina() const;
  void SetStamina(float value);
  // Target hits of a throwing activity.
  int Hits() const;
  void CountHit();
  void ResetHits();
  // Whether the chase's attackers may fire.
  bool AttackOn() const;
  void SetAttackOn(bool on);
  // The farm's crop rows, when the level has them.
  eng::Ref<VegListStore> CropRows() const;
  void SetCropRows(const eng::Ref<VegListStore>& rows);

  // --- Reports ---
  // One more step done of an objective of `totalSteps`; the bar fills to it.
  void ObjectiveUpdate(int totalSteps);
  void OnlevelComplitionBE();
  void OnlevelComplitionFE(const std::string& display = "");
  void OnlevelComplitionFECine(const std::string& display = "");
  void OnlevelComplitionFEVcam(const std::string& display = "");
  void OnlevelFailedFE(const std::string& display = "");

 private:
  eng::Ref<GameManagerScript> level_;
};
