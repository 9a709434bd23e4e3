// The controller of the gameplay scene. One scene serves every episode and
// activity: it holds a Level per activity, builds the HUD and the objective
// panel, spawns the player at the chosen level's spot, types the statement
// and, on play, wakes the activity object. From then on the activity drives
// the level through its host (LevelHost), and the end screens see it
// through LevelEndView. The public fields are the scene's values, set by
// the builder; what the level does with them is private.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/Level.h"
#include "level/LevelHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace eng {
class Button;
class GameObject;
class Image;
class MiniMap;
class RtlText;
class Text;
struct Template;
}  // namespace eng

class HUDScript;
class VegListStore;
class Vibration;

class GameManagerScript : public eng::Component {
  HB_COMPONENT(GameManagerScript)

 public:
  // --- Scene values ---
  std::vector<eng::Ref<Level>> levels;  // by activity index
  const eng::Template* playerPrefeb = nullptr;
  const eng::Template* oldunicron = nullptr;
  eng::Ref<eng::GameObject> oldcam;
  eng::Ref<eng::GameObject> cam;
  int EpID = 0;  // text family of the statements
  bool TempCanInstentiate = false;
  std::array<std::string, 4> DanceArrayNames{};
  const eng::Template* confetti = nullptr;
  const eng::Template* Crowd1 = nullptr;
  eng::Ref<Vibration> Viberation;
  eng::Ref<eng::GameObject> CutSceneMaker;
  eng::Ref<eng::GameObject> Events;
  eng::Ref<eng::GameObject> ActivityUIs;
  eng::Ref<eng::GameObject> TutJumpPosition;
  float maxStamina = 100;
  eng::Ref<eng::GameObject> ActCompleted_;

  // --- What the level shows and where it stands ---
  HUDScript* Hud() const;
  eng::GameObject* Player() const { return currentPlayer.get(); }
  int Activity() const { return currentActivity; }
  int Episode() const { return EpisodeNum; }
  // The level runs on the second player rig.
  bool OnSecondRig() const { return Cam2Enabled; }
  eng::GameObject* ObjectivePanel() const { return activitydisplayer.get(); }
  eng::GameObject* PlayButton() const { return PlayActivity.get(); }
  // Steps done of the running objective.
  int ObjectiveStepsDone() const { return CurrentObjective; }
  // The screen the level opened at its end (complete or failed), or null.
  eng::GameObject* EndScreen() const { return pauseScreen.get(); }
  // What the failing activity reported its failure with: the key of its
  // failed screen's hint (FailedHint).
  const std::string& FailedStatement() const { return failedStatement; }

  void Awake() override;
  void Start() override;

  // --- Level start ---
  void GameStart();
  void checkactivity();
  void ActStart();
  void activityChanges();
  // The level being played, or null (with a log line) when the scene has
  // no level for the current activity.
  Level* CurrentLevel() const;

  // --- Controls, player and HUD ---
  void StopPlayerControls();
  // The player's stick and jump key move the character only while the
  // on-screen controls show and no activity holds them.
  bool PlayerMayMove();
  // Whether an activity holds the controls (ActivityHost::LockControls).
  bool ControlsLocked() const;
  void StartPlayerControls();
  void PlayPlayerAnimation(const std::string& animeName);
  void PlayPlayerAnimationShop(int a);
  void showTapBar();
  void playerjump();
  void HideSwipeTut();
  void HideOnlySwipeTut();
  void HideSwipeTut2();
  void GamePause();
  void GameUnPause();
  void HideAll();
  void OnGemCollected();
  void MultiCoin(int a);
  // The reward panel's double-reward video: 5 more gems once watched.
  void MoreCoins();
  void ShowNext();  // done, a second later
  void done();      // the reward panel closes and, unless one is open, the level-complete screen opens
  void backtomainmenu();
  void startnextactivity();
  void resetall(int a);
  void SetFogColor(const std::string& a);
  void ShowCrowd1();
  // Accepted and ignored: activities call them at their start and end.
  void SetPointer(eng::GameObject*) {}
  void ShowPointer() {}
  void HidePointer() {}
  void StopNavigation() {}
  void DisplayControls() {}
  void HideControls() {}
  void ondead() {}

  // --- Activity protocol ---
  void ObjectiveUpdate(int a);
  void OnlevelComplitionBE();
  void OnlevelComplitionFE(const std::string& display = "");
  void OnlevelComplitionFECine(const std::string& display = "");
  void OnlevelComplitionFEVcam(const std::string& display = "");
  void OnlevelFailedFE(const std::string& display = "");
  // The skip that a watched rewarded video grants: on to the next activity.
  void SkipActivityReward();

  // --- Celebration ---
  void CelebrationStart();
  void CamTwist();
  void GoToReward();
  // A dance button of the level-complete screen (0 to 3).
  void DanceChange(int a);
  // The watched video of the unlock bar grants its unicorn.
  void UnlockUnicornAward();

 private:
  friend class LevelHost;
  friend class LevelEndView;

  // --- The HUD: its pieces are the HUD's own, read through it ---
  eng::Ref<HUDScript> HUD;

  // --- Run-time state, read through the views above and the hosts ---
  int currentActivity = 0;
  int EpisodeNum = 0;
  eng::Ref<eng::GameObject> currentPlayer;
  bool Cam2Enabled = false;
  eng::Ref<eng::GameObject> activitydisplayer;
  eng::Ref<eng::RtlText> currentActivityStatement;
  eng::Ref<eng::GameObject> PlayActivity;
  int CurrentObjective = 0;
  bool AttackOn = false;
  float currentStamina = 100;
  eng::Ref<VegListStore> vegListStore;  // the farm's crop rows, when the level has them
  int counter = 0;
  eng::Ref<eng::GameObject> pauseScreen;
  int UnlockUnicornIndex = 0;
  bool DontShowWinAd = false;
  std::string failedStatement;
  // Filled by the reward panel when it shows (LevelEndView).
  eng::Ref<eng::GameObject> Gem5Reward;
  eng::Ref<eng::GameObject> Gem25Reward;
  eng::Ref<eng::Text> GemReward;

  // A piece of the HUD, or null before the HUD is made.
  template <class T>
  T* Piece(eng::Ref<T> HUDScript::*field) const;
  eng::MiniMap* Minimap() const;
  void SpawnPlayer(Level& level);
  // Hands the camera to the rig the level is played on.
  void SetUpRig(eng::GameObject& player, bool oldPlayer);
  void ShowMinimap(bool on);
  // Raises the episode's unlocked activity to `next` when it is greater.
  void RaiseLocks(int next);
  void MediumPulse();
  void HeavyPulse();
  void PlayClip(const std::string& name);
  const eng::Template* Template(const std::string& field);
  void CelebrateWithoutTurning(bool onlyWhenPlayerActive);
  eng::Seq PlayText();
  eng::Ref<eng::Text> statementLabel_;  // the panel's plain label
  eng::Seq RecoverBar(eng::Ref<eng::Image> bar, float target, float max);
  eng::Seq FailedScreenAfterDelay();
  eng::Seq CelebrationStoryNoDance();
  // Counts completions towards the rating prompt; true when it opened.
  bool PaceRatingPrompt();
  eng::Seq CelebrationCamStory();

  // The activities' host, handed to the world as the controller wakes.
  LevelHost host_{*this};
  ControlHolders controlsHolders_;
  bool completionSaved_ = false;  // success is saved once per scene load
  // Whether the controls showed when the game paused: a pause under the
  // objective panel or in a cut scene gives back no controls on resume.
  bool controlsShownAtPause_ = false;
};

// The running level's controller, or null. Activities reach the level
// through their ActivityHost instead.
inline GameManagerScript* LevelController(eng::World& world) { return world.Get<GameManagerScript>(); }
