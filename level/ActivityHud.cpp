/*
 * Gives activities one guarded door to the level controller. Current looks the controller up once
 * and keeps it in a Ref; each call then tests that Ref before it forwards to the controller, or
 * reads or writes one of its fields. The view stores nothing else, so stamina, hits, the attack
 * flag and the crop rows live in the controller, and two views of the same level see the same
 * values. HUD pieces asked for by name go through PieceOf.
 */
#include "level/ActivityHud.h"

#include "core/Pieces.h"
#include "core/TextTranslator.h"
#include "core/Vibration.h"
#include "level/GameManagerScript.h"
#include "level/HUDScript.h"
#include "platform/kits/CharacterKit.h"
#include "platform/ui/Widgets.h"

namespace {

template <class C>
eng::GameObject* ObjectOf(const eng::Ref<C>& c) {
  // An empty ref must not be dereferenced for its object, so it gives null here.
  return c ? &c->gameObject() : nullptr;
}

eng::GameObject* PieceOf(const GameManagerScript& gm, HudPiece piece) {
  // The switch has no default, so a compiler can warn when a new HudPiece gets no case. Minimap
  // and Hud are held as components and need ObjectOf; the others are held as objects already.
  switch (piece) {
    case HudPiece::JoyStick:
      return gm.JoyStick.get();
    case HudPiece::JumpButton:
      return gm.JumpButton.get();
    case HudPiece::Minimap:
      return ObjectOf(gm.minimap);
    case HudPiece::PauseButton:
      return gm.PauseButton.get();
    case HudPiece::BattlePauseButton:
      return gm.BattlePauseButton.get();
    case HudPiece::KickTutorial:
      return gm.KickTut2.get();
    case HudPiece::ObjectiveBarBG:
      return gm.ObjectiveBarBG.get();
    case HudPiece::TapBar:
      return gm.tapBar.get();
    case HudPiece::Hud:
      return ObjectOf(gm.HUD);
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return nullptr;
}

}  // namespace

// The lookup is not repeated: a view made while the world has no controller stays absent, even if
// one appears later, so take a new view then.
ActivityHud ActivityHud::Current(eng::World& world) { return ActivityHud(world.Get<GameManagerScript>()); }

ActivityHud::ActivityHud(GameManagerScript* level) : level_(level) {}

ActivityHud::operator bool() const { return static_cast<bool>(level_); }

// --- Controls ---

void ActivityHud::LockPause() {
  // A plain flag, not a count: one UnlockPause clears it, however many LockPause calls came
  // before.
  if (level_) level_->pauseLock = true;
}
void ActivityHud::UnlockPause() {
  if (level_) level_->pauseLock = false;
}
void ActivityHud::StopPlayerControls() {
  if (level_) level_->StopPlayerControls();
}
void ActivityHud::StartPlayerControls() {
  if (level_) level_->StartPlayerControls();
}

void ActivityHud::Show(HudPiece piece, bool on) {
  if (level_) SetShown(PieceOf(*level_, piece), on);
}

void ActivityHud::ShowKickHint(const std::string& key) {
  eng::GameObject* hint = level_ ? PieceOf(*level_, HudPiece::KickTutorial) : nullptr;
  if (!hint) return;
  // The words are set before the hint is switched on, so it does not appear with the previous
  // key's text. A hint without a TextTranslator is still shown.
  if (auto* words = hint->GetComponentInChildren<TextTranslator>(true)) words->SetKey(key);
  hint->SetActive(true);
}

void ActivityHud::showTapBar() {
  if (level_) level_->showTapBar();
}
void ActivityHud::HideSwipeTut() {
  if (level_) level_->HideSwipeTut();
}
// These getters hand out raw pointers, which do not turn null when the widget is destroyed. Across
// a wait, keep the view and ask again.
eng::Image* ActivityHud::ObjectiveBar() const { return level_ ? level_->ObjectiveBar.get() : nullptr; }
eng::GameObject* ActivityHud::ObjectiveBarBG() const { return level_ ? level_->ObjectiveBarBG.get() : nullptr; }
eng::Image* ActivityHud::StaminaBar() const { return level_ ? level_->StaminaFill.get() : nullptr; }
eng::Image* ActivityHud::HealthBar() const { return level_ ? level_->HealthFill.get() : nullptr; }
eng::Text* ActivityHud::TapBarLabel() const { return level_ ? level_->tapTapPercentage.get() : nullptr; }
HUDScript* ActivityHud::Hud() const { return level_ ? level_->HUD.get() : nullptr; }

// --- Player ---

eng::GameObject* ActivityHud::Player() const { return level_ ? level_->currentPlayer.get() : nullptr; }
// The player is read afresh at each call, so a change of currentPlayer is followed.
void ActivityHud::ShowPlayer(bool on) { SetShown(Player(), on); }
void ActivityHud::PlayPlayerAnimation(const std::string& animeName) {
  if (level_) level_->PlayPlayerAnimation(animeName);
}

// --- The level ---

Level* ActivityHud::CurrentLevel() const { return level_ ? level_->CurrentLevel() : nullptr; }
// An absent view also reads 0, so a caller that must tell that from a real 0 tests the view first.
int ActivityHud::EpisodeNum() const { return level_ ? level_->EpisodeNum : 0; }
int ActivityHud::CurrentActivity() const { return level_ ? level_->currentActivity : 0; }
int ActivityHud::EpID() const { return level_ ? level_->EpID : 0; }
Vibration* ActivityHud::Haptics() const { return level_ ? level_->Viberation.get() : nullptr; }

// --- Shared state ---

float ActivityHud::Stamina() const { return level_ ? level_->currentStamina : 0; }
float ActivityHud::MaxStamina() const { return level_ ? level_->maxStamina : 0; }
// Stored as given, with no clamp to the range 0 to MaxStamina.
void ActivityHud::SetStamina(float value) {
  if (level_) level_->currentStamina = value;
}
int ActivityHud::Hits() const { return level_ ? level_->counter : 0; }
void ActivityHud::CountHit() {
  if (level_) ++level_->counter;
}
// The count runs on until it is reset: two hits, a reset and one more hit read as 1.
void ActivityHud::ResetHits() {
  if (level_) level_->counter = 0;
}
bool ActivityHud::AttackOn() const { return level_ && level_->AttackOn; }
void ActivityHud::SetAttackOn(bool on) {
  if (level_) level_->AttackOn = on;
}
eng::Ref<VegListStore> ActivityHud::CropRows() const {
  return level_ ? level_->vegListStore : eng::Ref<VegListStore>();
}
void ActivityHud::SetCropRows(const eng::Ref<VegListStore>& rows) {
  if (level_) level_->vegListStore = rows;
}

// --- Reports ---

void ActivityHud::ObjectiveUpdate(int totalSteps) {
  // A report sent once the level is gone is dropped, not kept for the next level.
  if (level_) level_->ObjectiveUpdate(totalSteps);
}
void ActivityHud::OnlevelComplitionBE() {
  if (level_) level_->OnlevelComplitionBE();
}
void ActivityHud::OnlevelComplitionFE(const std::string& display) {
  if (level_) level_->OnlevelComplitionFE(display);
}
void ActivityHud::OnlevelComplitionFECine(const std::string& display) {
  if (level_) level_->OnlevelComplitionFECine(display);
}
void ActivityHud::OnlevelComplitionFEVcam(const std::string& display) {
  if (level_) level_->OnlevelComplitionFEVcam(display);
}
void ActivityHud::OnlevelFailedFE(const std::string& display) {
  if (level_) level_->OnlevelFailedFE(display);
}
