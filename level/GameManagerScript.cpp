// The level controller, in this order: level start (spots, player, HUD,
// the objective panel), controls, player and HUD, the activity protocol
// (completion and failure), the celebration, and small helpers.
#include "level/GameManagerScript.h"

#include <algorithm>

#include "ads/AdController.h"
#include "ads/PluginCallBackManager.h"
#include "analytics/UnicornAnalyticsManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "economy/Wallet.h"
#include "level/ActivityManager.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/LevelCompleteScreen.h"
#include "level/ObjectiveScript.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/FollowCam.h"
#include "platform/kits/Rig.h"
#include "platform/render/Render.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "player/JumpOnTrampoline.h"
#include "player/SecondRigInput.h"
#include "player/playerItems.h"
#include "player/vThirdPersonCamera2.h"

namespace {

// Length in bytes of the UTF-8 character that starts with byte c.
std::size_t Utf8Length(unsigned char c) {
  // Tested from the highest lead byte down, so 0xE2 skips the first test and gives 3. ASCII and
  // stray continuation bytes (0x80 to 0xBF) give 1, never 0, so the loop in PlayText moves forward
  // on malformed text too.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Runs before Start so that the controller and its host can already be found through the world
// when other objects ask for them, as FailedHint does with world().Get.
void GameManagerScript::Awake() {
  world().Register(*this);
  ActivityHost::Hand(world(), *this, host_);
  world().time().SetTargetFrameRate(60);
}

// --- Level start ---------------------------------------------------------

void GameManagerScript::Start() {
  if (Session::Of(world()).FromLC) {
    // Back from the stable boost: the level-complete screen again, no level.
    if (const eng::Template* t = Template("ActivityCompleted")) pauseScreen = world().Instantiate(*t);
    // On this path HUD, currentPlayer and activitydisplayer stay null for the whole scene. Methods
    // that the end screen can still reach, such as DanceChange and UnlockUnicornAward, therefore
    // have to test them.
    return;
  }
  if (EpID == 0 || EpID == 2)
    Invoke(
        "ShowCrowd1", [this] { ShowCrowd1(); }, 2);

  // Both templates are looked up before either is instantiated, so a missing panel does not leave
  // a HUD standing without a level.
  const eng::Template* hudTemplate = Template("HUD_Main");
  const eng::Template* panelTemplate = Template("ObjectivePanel");
  if (!hudTemplate || !panelTemplate) {
    world().log().Error("GameManagerScript: the HUD or objective panel template is missing; the level cannot start");
    return;
  }
  HUD = world().Instantiate(*hudTemplate)->GetComponent<HUDScript>();
  if (!HUD) {
    world().log().Error("GameManagerScript: the HUD template has no HUDScript");
    return;
  }

  activitydisplayer = world().Instantiate(*panelTemplate);
  auto* panel = activitydisplayer->GetComponent<ObjectiveScript>();
  // The Story label can carry two components on one object: the plain Text kept in statementLabel_
  // and an RtlText. The RtlText is enabled only for right-to-left languages, and PlayText makes
  // the same choice when it types.
  if (panel && panel->Story) {
    statementLabel_ = panel->Story;
    currentActivityStatement = panel->Story->gameObject().GetComponent<eng::RtlText>();
  }
  if (currentActivityStatement) currentActivityStatement->SetEnabled(GameMultiLang::IsRightToLeft(world()));

  // Completing the last activity, MaxActs - 1, stores MaxActs as the current one. The remainder
  // brings that back to 0, so the index stays below MaxActs.
  currentActivity = GameConstants::getCurrentAct() % GameConstants::MaxActs;
  if (Level* level = CurrentLevel(); level && panel && panel->ObjectiveRender)
    panel->ObjectiveRender->sprite = level->ActPics;
  if (auto* analytics = world().Get<UnicornAnalyticsManager>())
    analytics->LevelStart(1, GameConstants::GlobalLevelNumber(GameConstants::CurrentEpisode(), currentActivity));
  // Comes last because GameStart reads currentActivity, the HUD and the objective panel set up
  // above.
  GameStart();
}

// The range is checked on the signed value before the cast, since a negative index cast to size_t
// would become a huge one. Every failed lookup logs again, so callers need only test for null.
Level* GameManagerScript::CurrentLevel() const {
  if (currentActivity < 0 || currentActivity >= static_cast<int>(levels.size()) ||
      !levels[static_cast<std::size_t>(currentActivity)]) {
    world().log().Error("GameManagerScript: no level for activity " + std::to_string(currentActivity));
    return nullptr;
  }
  return levels[static_cast<std::size_t>(currentActivity)].get();
}

void GameManagerScript::GameStart() {
  EpisodeNum = GameConstants::CurrentEpisode();
  // The labels count from 1 while the index counts from 0: activity 0 shows 1 as the start and 2
  // as the end of the progress.
  if (eng::Text* from = Piece(&HUDScript::StartActNumber)) from->text = std::to_string(currentActivity + 1);
  if (eng::Text* to = Piece(&HUDScript::EndActNumber)) to->text = std::to_string(currentActivity + 2);
  Level* level = CurrentLevel();
  // Must be set before SpawnPlayer, because SetUpRig reads it to choose between the two follow
  // cameras and the two kinds of input.
  Cam2Enabled = level && level->Cam2;

  if (GameConstants::getConstant(GameConstants::EpisodeLocksKey(1)) == 0 && GameConstants::getCurrentTut() == 0) {
    // First play-through: walk first, the jump comes with its hint.
    SetShown(Piece(&HUDScript::Jump), false);
    // These hints stay up until HideSwipeTut swaps them for the jump button and its own hint.
    SetShown(Piece(&HUDScript::JoyStick), true);
    SetShown(Piece(&HUDScript::joysticktut), true);
    ShowMinimap(true);
    SetShown(Piece(&HUDScript::MiniMaptut), true);
  }
  if (SoundManager* sm = world().Get<SoundManager>()) {
    sm->StopBGSound("menumusic");
    sm->PLayBGSound("gameplay");
  }
  // The controls stay hidden while the objective panel is read, and PlayerMayMove answers false
  // for as long as they are. ActStart shows them.
  SetShown(Piece(&HUDScript::AllControls), false);
  if (level) SpawnPlayer(*level);
  // The map can only be given its target after SpawnPlayer, which sets currentPlayer, or leaves it
  // null when the template is missing.
  if (eng::MiniMap* map = Minimap(); map && currentPlayer) map->SetTarget(currentPlayer.get());
  checkactivity();
}

HUDScript* GameManagerScript::Hud() const { return HUD.get(); }

// Takes a pointer to a HUDScript member, so Piece(&HUDScript::Jump) reads that Ref from the live
// HUD. A missing HUD and an unset piece both come back as null, which lets callers make one test
// for both.
template <class T>
T* GameManagerScript::Piece(eng::Ref<T> HUDScript::*field) const {
  return HUD ? (HUD.get()->*field).get() : nullptr;
}

eng::MiniMap* GameManagerScript::Minimap() const {
  eng::GameObject* map = Piece(&HUDScript::MiniMap);
  return map ? map->GetComponent<eng::MiniMap>() : nullptr;
}

// A level without a spot spawns the player at the controller's own position, unrotated. The player
// template and the cameras are settled before the instance is made, because SetUpRig then works on
// whichever camera was chosen.
void GameManagerScript::SpawnPlayer(Level& level) {
  eng::GameObject* spot = level.ActPosition.get();
  const eng::Vec3 at = spot ? spot->transform().position() : transform().position();
  const eng::Quat turn = spot ? spot->transform().rotation() : eng::Quat::Identity();
  const eng::Template* tmpl = playerPrefeb;
  if (level.chooseoldplayer) {
    SetShown(cam, false);
    SetShown(oldcam, true);
    SetShown(Piece(&HUDScript::Jump), false);
    tmpl = oldunicron;
    // CutScenesManager must point at the old horse's camera too: OnlevelComplitionFE turns the
    // player towards mainCamera, and the standard camera has just been hidden.
    if (auto* csm = world().Get<CutScenesManager>()) csm->mainCamera = oldcam;
  }
  if (!tmpl) {
    world().log().Error("GameManagerScript: no player template for activity " + std::to_string(currentActivity));
    return;
  }
  currentPlayer = world().Instantiate(*tmpl, at, turn);
  // The input asks PlayerMayMove through this callback instead of being switched on and off. It
  // holds a Ref to the controller, not a bare this, and answers false once that Ref is empty.
  if (auto* input = currentPlayer->GetComponent<eng::RigInput>()) {
    eng::Ref<GameManagerScript> self = this;
    input->acceptsPlayerInput = [self] { return self && self->PlayerMayMove(); };
  }
  SetUpRig(*currentPlayer, level.chooseoldplayer);
}

void GameManagerScript::SetUpRig(eng::GameObject& player, bool oldPlayer) {
  // The old horse has its own camera; the unicorn is followed by the
  // camera of the level's rig, and the other one stays off.
  eng::GameObject* camObj = oldPlayer ? oldcam.get() : cam.get();
  auto* follow = camObj ? camObj->GetComponent<eng::FollowCam>() : nullptr;
  auto* second = camObj ? camObj->GetComponent<vThirdPersonCamera2>() : nullptr;
  // The level's flag alone is not enough: the camera must carry a vThirdPersonCamera2 and the
  // player must not be the old horse. Otherwise the standard follow camera takes over, so a level
  // flagged Cam2 still gets a camera that follows.
  const bool secondRig = Cam2Enabled && second && !oldPlayer;
  if (follow) {
    // Exactly one of the two follow components ends up enabled when both exist, so they do not
    // both steer the same camera. The standard one also jumps to the player at once, which spares
    // a sweep from where the scene left it.
    follow->target = secondRig ? nullptr : &player;
    follow->SetEnabled(!secondRig);
    if (!secondRig) follow->SnapToTarget();
  }
  if (second) second->SetEnabled(secondRig);
  // Tied to the same flag as the camera, so input and view belong to the same rig.
  if (auto* input = player.GetComponent<SecondRigInput>()) input->SetEnabled(secondRig);
}

void GameManagerScript::ShowMinimap(bool on) {
  if (eng::MiniMap* map = Minimap()) map->gameObject().SetActive(on);
}

// Gets the panel ready before the typing starts: the play button is only remembered here, for
// PlayText to show, and both labels are emptied because PlayText appends to whatever they hold.
void GameManagerScript::checkactivity() {
  auto* panel = activitydisplayer ? activitydisplayer->GetComponent<ObjectiveScript>() : nullptr;
  if (!panel) return;
  PlayActivity = panel->PlayButton;
  if (panel->Story) panel->Story->text.clear();
  if (currentActivityStatement) currentActivityStatement->SetText("");
  activitydisplayer->SetActive(true);
  StartSeq(PlayText());
}

eng::Seq GameManagerScript::PlayText() {
  Level* level = CurrentLevel();
  // The two numbers are joined as text, not added: EpID 1 with statement 4 ends the key in "14".
  // Without a level the statement number is 0.
  const std::string key =
      GameConstants::Activity + std::to_string(EpID) + std::to_string(level ? level->statmentNumber : 0);
  const std::string text = GameMultiLang::GetTraduction(world(), key);
  const bool rightToLeft = GameMultiLang::IsRightToLeft(world());
  // Each pass moves on by the character's length, cut to the bytes that remain: a lone 0xE2 at the
  // very end asks for 3 bytes but takes 1. Appending whole characters keeps the label valid UTF-8
  // at every pause.
  for (std::size_t i = 0; i < text.size();) {
    // One letter at a time, a letter being one UTF-8 character.
    const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string letter = text.substr(i, n);
    if (rightToLeft && currentActivityStatement)
      currentActivityStatement->Append(letter);
    else if (statementLabel_)
      statementLabel_->text += letter;
    i += n;
    co_await eng::Wait(0.06);
  }
  // The play button appears only once the last letter is out; at 0.06 seconds a letter, a
  // statement of 50 letters takes about 3 seconds.
  SetShown(PlayActivity, true);

  auto* panel = activitydisplayer ? activitydisplayer->GetComponent<ObjectiveScript>() : nullptr;
  if (!panel || !panel->SkipButton) co_return;
  const int act = GameConstants::getCurrentAct();
  // Outside episode 0 the skip button is shown for every activity but the last. In episode 0 it is
  // only ever hidden, for activities already passed: with a stored lock of 3, activity 2 loses the
  // button and activity 3 keeps what the panel's template set.
  if (GameConstants::CurrentEpisode() != 0) {
    if (act != GameConstants::MaxActs - 1) panel->SkipButton->SetActive(true);
  } else if (act < GameConstants::getConstant(GameConstants::ActLocksKey(0)))
    panel->SkipButton->SetActive(false);
}

void GameManagerScript::ActStart() {
  MediumPulse();
  SetShown(Piece(&HUDScript::AllControls), true);
  SetShown(Piece(&HUDScript::Header_), true);
  // The activity wakes 0.2 seconds after the controls and header are shown, not in the same call.
  Invoke(
      "activityChanges", [this] { activityChanges(); }, 0.2f);
  if (GameConstants::getCurrentTut() == 0) SetShown(TutJumpPosition, true);
}

void GameManagerScript::activityChanges() {
  // On the first play-through the jump tutorial spawns the activity.
  if (GameConstants::getCurrentTut() == 0) return;
  Level* level = CurrentLevel();
  // Wakes either a fresh copy, leaving the scene's object as it was, or the scene's object itself,
  // as TempCanInstentiate says.
  if (!level || !level->ActObject) return;
  if (TempCanInstentiate)
    world().Instantiate(*level->ActObject)->SetActive(true);
  else
    level->ActObject->SetActive(true);
}

// --- Controls, player and HUD ------------------------------------------------

void GameManagerScript::StopPlayerControls() { SetShown(Piece(&HUDScript::AllControls), false); }
// Uses activeInHierarchy, so controls hidden through a parent also stop the player. The lock is a
// separate condition: while an activity holds it, the player stands still even if the buttons are
// visible.
bool GameManagerScript::PlayerMayMove() {
  const eng::GameObject* controls = Piece(&HUDScript::AllControls);
  return !ControlsLocked() && controls && controls->activeInHierarchy();
}
bool GameManagerScript::ControlsLocked() const { return controlsHolders_.Held(); }
// Only shows the controls; it does not release an activity's lock, so PlayerMayMove can still
// answer false afterwards.
void GameManagerScript::StartPlayerControls() { SetShown(Piece(&HUDScript::AllControls), true); }

void GameManagerScript::PlayPlayerAnimation(const std::string& animeName) {
  if (auto* anim = currentPlayer ? currentPlayer->GetComponentInChildren<eng::Animator>(true) : nullptr)
    anim->Play(animeName);
}

// An index outside the four names, such as -1 or 4, plays nothing.
void GameManagerScript::PlayPlayerAnimationShop(int a) {
  if (a >= 0 && a < static_cast<int>(DanceArrayNames.size()))
    PlayPlayerAnimation(DanceArrayNames[static_cast<std::size_t>(a)]);
}

void GameManagerScript::showTapBar() {
  SetShown(Piece(&HUDScript::taptapspeedometer), true);
  SetShown(Piece(&HUDScript::ObjectiveBG), true);
}

// The jump goes to whichever component drives the level's rig: RigController on a Cam2 level,
// RigInput by way of JumpOnTrampoline on the others. The first jump made while the tutorial's hint
// is up also starts the activity.
void GameManagerScript::playerjump() {
  MediumPulse();
  if (eng::GameObject* player = currentPlayer.get()) {
    Level* level = CurrentLevel();
    if (level && level->Cam2) {
      if (auto* controller = player->GetComponent<eng::RigController>()) controller->Jump(false);
    } else if (auto* input = player->GetComponent<eng::RigInput>()) {
      JumpOnTrampoline(*input);
    }
  }
  // The trailing space is part of the clip name handed to PlaySound, and the other calls in this
  // class that play this clip pass it too.
  PlayClip("happyhorsevoice ");
  eng::GameObject* jumpHint = Piece(&HUDScript::jumptut);
  if (GameConstants::getCurrentTut() == 0 && jumpHint && jumpHint->activeSelf()) {
    // Hiding the hint closes this branch: the next jump finds it inactive, so the tutorial does
    // not spawn a second copy of the activity.
    jumpHint->SetActive(false);
    // The copy of the activity object is what starts the activity here, so
    // it wakes even though the scene's object waits inactive.
    if (Level* level = CurrentLevel(); level && level->ActObject)
      world().Instantiate(*level->ActObject)->SetActive(true);
    Invoke(
        "HideSwipeTut2", [this] { HideSwipeTut2(); }, 2);
  }
}

// Moves the tutorial from walking to jumping. Showing jumptut matters beyond the picture, since
// playerjump starts the activity only while that hint is active.
void GameManagerScript::HideSwipeTut() {
  SetShown(Piece(&HUDScript::MiniMaptut), false);
  SetShown(Piece(&HUDScript::joysticktut), false);
  SetShown(Piece(&HUDScript::Jump), true);
  SetShown(Piece(&HUDScript::jumptut), true);
}

void GameManagerScript::HideOnlySwipeTut() { SetShown(Piece(&HUDScript::joysticktut), false); }
// Brings the minimap hint back; playerjump schedules it 2 seconds after the tutorial's jump, once
// the activity has been spawned.
void GameManagerScript::HideSwipeTut2() { SetShown(Piece(&HUDScript::MiniMaptut), true); }

void GameManagerScript::GamePause() {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlayButton();
  const eng::Template* t = Template("PauseScreen_");
  if (!t) {
    // Without a screen nothing could unpause the game again.
    world().log().Error("GameManagerScript: no pause screen; the game is not paused");
    return;
  }
  world().Instantiate(*t);
  const eng::GameObject* controls = Piece(&HUDScript::AllControls);
  // Must be read before the controls are hidden below, or it would be false every time. activeSelf
  // records the controls' own switch, whatever their parents are doing.
  controlsShownAtPause_ = controls && controls->activeSelf();
  SetShown(Events, false);
  SetShown(Piece(&HUDScript::AllControls), false);
  world().time().SetTimeScale(0);
}

void GameManagerScript::GameUnPause() {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlayButton();
  SetShown(Events, true);
  // The lock is read now and not at the pause, so an activity holding the controls at this moment
  // keeps them hidden. The recorded flag covers a pause made while they were already hidden.
  if (!ControlsLocked() && controlsShownAtPause_) SetShown(Piece(&HUDScript::AllControls), true);
  // Time goes back to 1, whatever scale was running before the pause.
  world().time().SetTimeScale(1);
}

void GameManagerScript::HideAll() {
  SetShown(Events, false);
  SetShown(ActivityUIs, false);
  SetShown(Piece(&HUDScript::AllControls), false);
}

void GameManagerScript::OnGemCollected() { PlayClip("win3"); }

void GameManagerScript::MoreCoins() {
  HeavyPulse();
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FromShop);
}

// For a = 15 the wallet gets 15 + 15 - 5 = 25, and for a = 2 it gets -1. The sum goes through
// SatAdd because plain int addition overflows for a large a. The panel then swaps its 5-gem
// display for the 25-gem one.
void GameManagerScript::MultiCoin(int a) {
  // The bonus is 2a - 5; a small a must not take the balance below 0.
  Wallet::Of(world()).AddGems(SatAdd(SatAdd(a, a), -5), WalletCause::Adjust);
  if (GemReward) GemReward->text = GameMultiLang::GetDisplayText(world(), "GEMS10");
  SetShown(Gem5Reward, false);
  SetShown(Gem25Reward, true);
  DontShowWinAd = true;
}

void GameManagerScript::ShowNext() {
  Invoke(
      "done", [this] { done(); }, 1);
}

// Any end screen held in pauseScreen stops a new one from opening, the failed screen as well as
// the level-complete one.
void GameManagerScript::done() {
  SetShown(ActCompleted_, false);
  // Opened over a level-end screen, the panel closes back to it: a second
  // screen would pay the level's gems again.
  if (pauseScreen) return;
  if (eng::GameObject* header = world().Find("Header(Clone)")) world().Destroy(header);
  Session::Of(world()).ShowCoins = false;
  // The top bar first: the level-complete screen reads it as it opens.
  if (const eng::Template* bar = Template("TopBar")) world().Instantiate(*bar);
  if (const eng::Template* t = Template("ActivityCompleted")) pauseScreen = world().Instantiate(*t);
}

void GameManagerScript::backtomainmenu() {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlayButton();
  // GamePause leaves the time scale at 0, so it is restored before the scene changes.
  world().time().SetTimeScale(1);
  if (const eng::Template* t = Template("LoadingScreen")) world().Instantiate(*t);
  world().LoadScene(scenes::kMenu);
}

// Loads the gameplay scene afresh; its Start reads the stored current activity, so what plays next
// is whatever updateCurrentAct last saved.
void GameManagerScript::startnextactivity() {
  MediumPulse();
  world().time().SetTimeScale(1);
  world().LoadScene(scenes::kGameplay);
}

// A negative number is refused because % keeps the sign in C++: Start would compute a negative
// index and CurrentLevel would find no level. A number past the last activity is accepted and
// wraps round in Start.
void GameManagerScript::resetall(int a) {
  if (a < 0) {
    world().log().Error("resetall: activity " + std::to_string(a) + " refused");
    return;
  }
  GameConstants::updateCurrentAct(a);
  startnextactivity();
}

// A string that does not parse leaves the fog as it was, but still sets the camera's background to
// the clear colour.
void GameManagerScript::SetFogColor(const std::string& a) {
  const std::optional<eng::Color> c = eng::ParseHtmlColor(a);
  if (c) eng::RenderSettings::Get(world()).fogColor = *c;
  if (eng::Camera* main = eng::Camera::main(world())) main->backgroundColor = c ? *c : eng::Color::Clear();
}

void GameManagerScript::ShowCrowd1() {
  if (Crowd1) world().Instantiate(*Crowd1);
}

// --- Activity protocol -------------------------------------------------------

void GameManagerScript::ObjectiveUpdate(int a) {
  // Here a is the objective's total, and each accepted call counts one step towards it. The
  // refusal comes before the count and keeps RecoverBar from dividing by 0.
  if (a <= 0) {
    world().log().Error("ObjectiveUpdate: an objective of " + std::to_string(a) + " steps is ignored");
    return;
  }
  ++CurrentObjective;
  StartSeq(RecoverBar(Piece(&HUDScript::Objectivebar), static_cast<float>(CurrentObjective), static_cast<float>(a)));
}

eng::Seq GameManagerScript::RecoverBar(eng::Ref<eng::Image> bar, float target, float max) {
  // The goal is a share of the whole bar: step 3 of 4 gives 0.75.
  const float goal = target / max;
  // The Ref is tested on every pass because the bar may be gone by the time a wait ends.
  while (bar && bar->fillAmount() <= goal) {
    bar->SetFillAmount(bar->fillAmount() + time().deltaTime());
    co_await eng::Wait(0.02);
  }
  if (bar && bar->fillAmount() >= 1) {
    // Still full from an earlier objective: start this one empty.
    bar->SetFillAmount(0);
    SetShown(Piece(&HUDScript::ObjectiveBG), false);
  }
}

void GameManagerScript::OnlevelComplitionBE() {
  if (completionSaved_) {
    world().log().Warning("OnlevelComplitionBE: success already saved in this level; ignored");
    return;
  }
  // Set before anything is saved. A second pass would move currentActivity on once more and unlock
  // an activity nobody played.
  completionSaved_ = true;
  ShowMinimap(false);
  SetShown(Piece(&HUDScript::RightPause), false);
  SetShown(Piece(&HUDScript::CenterPause), false);

  // The finished activity is kept in i because analytics must report that one, while everything
  // saved moves on. Finishing activity 2 stores 3 as current, raises the lock to at least 3 and
  // reports the win for 2. From here on Activity() names the next activity.
  const int i = currentActivity;
  currentActivity = i + 1;
  RaiseLocks(i + 1);
  GameConstants::updateCurrentAct(i + 1);
  if (auto* analytics = world().Get<UnicornAnalyticsManager>())
    analytics->LevelWinAnalytics(1, GameConstants::GlobalLevelNumber(GameConstants::CurrentEpisode(), i));
}

void GameManagerScript::OnlevelComplitionFE(const std::string&) {
  if (eng::GameObject* player = currentPlayer.get()) {
    auto* csm = world().Get<CutScenesManager>();
    eng::GameObject* camObj = csm ? csm->mainCamera.get() : nullptr;
    if (camObj) {
      const eng::Vec3 c = camObj->transform().position();
      // The look target borrows the player's own height, so the player turns about the vertical
      // axis to face the camera without tilting up or down.
      player->transform().LookAt({c.x, player->transform().position().y, c.z});
    }
  }
  SetShown(Piece(&HUDScript::ObjectiveBG), false);
  HeavyPulse();
  SetShown(Piece(&HUDScript::Header_), false);
  SetShown(Piece(&HUDScript::AllControls), false);
  PlayClip("happyhorsevoice ");
  PlayPlayerAnimation("For_the_buck");
  CelebrationStart();
}

void GameManagerScript::OnlevelComplitionFECine(const std::string&) { CelebrateWithoutTurning(false); }
void GameManagerScript::OnlevelComplitionFEVcam(const std::string&) { CelebrateWithoutTurning(true); }

// Starts the same story sequence as CelebrationStart but neither turns the player nor sways the
// camera. With the flag set, an inactive player is not animated; without it the animation is asked
// for whenever there is a player.
void GameManagerScript::CelebrateWithoutTurning(bool onlyWhenPlayerActive) {
  SetShown(Piece(&HUDScript::ObjectiveBG), false);
  MediumPulse();
  SetShown(Piece(&HUDScript::Header_), false);
  SetShown(Piece(&HUDScript::AllControls), false);
  StartSeq(CelebrationStoryNoDance());
  if (onlyWhenPlayerActive) {
    if (currentPlayer && currentPlayer->activeInHierarchy()) PlayPlayerAnimation("For_the_buck");
    PlayClip("happyhorsevoice ");
  } else {
    PlayClip("happyhorsevoice ");
    PlayPlayerAnimation("For_the_buck");
  }
}

void GameManagerScript::OnlevelFailedFE(const std::string& display) {
  // Stored before the failed screen is made, because FailedHint reads it in its Awake, as that
  // screen is instantiated half a second later.
  failedStatement = display;
  if (auto* analytics = world().Get<UnicornAnalyticsManager>())
    analytics->LevelFailAnalytics(1,
                                  GameConstants::GlobalLevelNumber(GameConstants::CurrentEpisode(), currentActivity));
  StopPlayerControls();
  StartSeq(FailedScreenAfterDelay());
}

eng::Seq GameManagerScript::FailedScreenAfterDelay() {
  co_await eng::Wait(0.5);
  if (const eng::Template* t = Template("ActivityFailed")) pauseScreen = world().Instantiate(*t);
}

// Advances the stored progress as a completion does, but reports no win and shows no celebration.
// Reloading the active scene is what starts the next activity, since Start reads the value saved
// here.
void GameManagerScript::SkipActivityReward() {
  const int next = currentActivity + 1;
  currentActivity = next;
  RaiseLocks(next);
  GameConstants::updateCurrentAct(next);
  world().LoadScene(world().activeSceneIndex());
}

void GameManagerScript::RaiseLocks(int next) {
  const int episode = GameConstants::CurrentEpisode();
  const std::string lockKey = GameConstants::ActLocksKey(episode);
  // Progress only goes up: replaying activity 1 with the lock at 5 asks for 2 and returns here.
  // Finishing the last activity for the first time passes next = MaxActs, which goes on to open
  // the following episode after episode 0 or 1.
  if (GameConstants::getConstant(lockKey) >= next) return;
  GameConstants::updateConstant(lockKey, next);
  // Only the first pass of the last activity opens the next episode.
  if (next > GameConstants::MaxActs - 1 && (episode == 0 || episode == 1))
    GameConstants::updateConstant(GameConstants::EpisodeLocksKey(episode + 1), 1);
}

// --- Celebration ---------------------------------------------------------------

void GameManagerScript::CelebrationStart() {
  // The story and the sway run side by side; the story ends both when it reaches GoToReward.
  StartSeq(CelebrationStoryNoDance());
  CamTwist();
}

void GameManagerScript::CamTwist() { StartSeq(CelebrationCamStory()); }

// Effects come after 2 seconds and the end screen 4 seconds later, 6 in all. When the rating
// prompt opens, one more second of waiting is added.
eng::Seq GameManagerScript::CelebrationStoryNoDance() {
  co_await eng::Wait(2);
  // The stars and confetti go up over the player, wherever the level ended.
  if (const eng::Template* t = Template("LevelCompletedVFX")) {
    if (currentPlayer)
      world().Instantiate(*t, currentPlayer->transform().position(), eng::Quat::Identity());
    else
      world().Instantiate(*t);
  }
  PlayClip("lvlcomplete");
  MediumPulse();
  co_await eng::Wait(4);
  // The prompt holds the game at time scale 0; the screen opens once it
  // has closed and restored the scale.
  if (PaceRatingPrompt()) co_await eng::Wait(1);
  GoToReward();
}

// The stored counter runs in rounds of three completions: 0 becomes 1 and then 2, each asking for
// its ad moment, and the third sets it back to 0 and tries the rating prompt.
bool GameManagerScript::PaceRatingPrompt() {
  const int turn = GameConstants::getConstant(GameConstants::LevelTurn) + 1;
  GameConstants::updateConstant(GameConstants::LevelTurn, turn);
  // Turns 1 and 2 are the ad service's interstitial moments.
  if (turn < 3) {
    AdController::RequestMoment(world(),
                                turn == 1 ? AdConstants::States::OnGameOver : AdConstants::States::OnHalfSummaryMenu);
    return false;
  }
  // Reset before the checks that may refuse the prompt, so the round starts over even when no
  // dialog opens.
  GameConstants::updateConstant(GameConstants::LevelTurn, 0);
  if (GameConstants::getConstant(GameConstants::NotInterested) != 0) return false;
  if (auto* shell = world().Get<MenuManagerScript>()) shell->iAPMode = IAPMode::RateDonkey;
  const eng::Template* dialog = Template("IAPDialog");
  // Without the dialog nothing would restore the time scale.
  if (!dialog) return false;
  world().Instantiate(*dialog);
  world().time().SetTimeScale(0);
  return true;
}

eng::Seq GameManagerScript::CelebrationCamStory() {
  // Has no end of its own: the speed flips between 3 and -3 every 2 seconds until StopAllSeqs in
  // GoToReward. Calling CamTwist again before that would add a second sway on top.
  for (int sway = 3;; sway = -sway) {
    if (auto* csm = world().Get<CutScenesManager>()) csm->rotatecamAfterCustomization(0, sway, 0);
    co_await eng::Wait(2);
  }
}

void GameManagerScript::GoToReward() {
  if (const eng::Template* t = Template("ActivityCompleted")) pauseScreen = world().Instantiate(*t);
  MediumPulse();
  // Comes last because the story sequence that called this method is itself among those stopped.
  // It also ends the camera sway and any objective bar still filling.
  StopAllSeqs();
}

// The choice is saved first and does not depend on a player. When Start has only reopened the end
// screen there is none, so the dance, the horse's sound and the confetti are left out while the
// pulse and the pop remain.
void GameManagerScript::DanceChange(int a) {
  GameConstants::updateDance(a);
  PlayPlayerAnimationShop(a);
  if (auto* items = currentPlayer ? currentPlayer->GetComponent<playerItems>() : nullptr) items->HappyHorseSound();
  MediumPulse();
  if (confetti && currentPlayer)
    world().Instantiate(*confetti, currentPlayer->transform().position(), eng::Quat::Identity());
  PlayClip("pop");
}

// The unlock is written to the constants before the screen is told, so AfterHavingReward runs with
// the unicorn already granted.
void GameManagerScript::UnlockUnicornAward() {
  GameConstants::updateConstant(GameConstants::CharacterLock, UnlockUnicornIndex);
  GameConstants::updateConstant(GameConstants::SkinKey(UnlockUnicornIndex), 1);
  PlayClip("gift");
  // Back from the stable boost the screen was made without a level.
  if (auto* screen = pauseScreen ? pauseScreen->GetComponent<LevelCompleteScreen>() : nullptr)
    screen->AfterHavingReward();
}

// --- Helpers -------------------------------------------------------------------

void GameManagerScript::MediumPulse() {
  if (Viberation) Viberation->MediumVibration();
}

void GameManagerScript::HeavyPulse() {
  if (Viberation) Viberation->HeavyVibration();
}

// Without a registered SoundManager the clip is simply skipped, which spares callers the test.
void GameManagerScript::PlayClip(const std::string& name) {
  if (SoundManager* sm = world().Get<SoundManager>()) sm->PlaySound(name);
}

// The result can be null when no template is found under that name, so callers test it before
// instantiating.
const eng::Template* GameManagerScript::Template(const std::string& field) {
  return MenuManagerScript::TemplateFor(world(), field);
}

// Binds names to methods for calls made by string. The string is the key: renaming a method must
// leave it unchanged for existing callers, and a method not listed, such as
// OnlevelComplitionFECine, cannot be reached through this table.
HB_OPS(GameManagerScript) {
  ops.Add("ActStart", &GameManagerScript::ActStart);
  ops.Add("ObjectiveUpdate", &GameManagerScript::ObjectiveUpdate);
  ops.Add("OnlevelComplitionBE", &GameManagerScript::OnlevelComplitionBE);
  ops.Add("OnlevelComplitionFE", &GameManagerScript::OnlevelComplitionFE);
  ops.Add("OnlevelFailedFE", &GameManagerScript::OnlevelFailedFE);
  ops.Add("SkipActivityReward", &GameManagerScript::SkipActivityReward);
  ops.Add("StopPlayerControls", &GameManagerScript::StopPlayerControls);
  ops.Add("StartPlayerControls", &GameManagerScript::StartPlayerControls);
  ops.Add("PlayerMayMove", &GameManagerScript::PlayerMayMove);
  ops.Add("playerjump", &GameManagerScript::playerjump);
  ops.Add("HideSwipeTut", &GameManagerScript::HideSwipeTut);
  ops.Add("GamePause", &GameManagerScript::GamePause);
  ops.Add("GameUnPause", &GameManagerScript::GameUnPause);
  ops.Add("backtomainmenu", &GameManagerScript::backtomainmenu);
  ops.Add("startnextactivity", &GameManagerScript::startnextactivity);
  ops.Add("resetall", &GameManagerScript::resetall);
  ops.Add("ShowNext", &GameManagerScript::ShowNext);
  ops.Add("DanceChange", &GameManagerScript::DanceChange);
  ops.Add("UnlockUnicornAward", &GameManagerScript::UnlockUnicornAward);
  ops.Add("MultiCoin", &GameManagerScript::MultiCoin);
  ops.Add("SetFogColor", &GameManagerScript::SetFogColor);
}
