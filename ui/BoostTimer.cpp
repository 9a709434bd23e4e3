/*
 * Keeps the free stable visit and its daily wait, using dates and a boost count that outlive the
 * screen. Start first settles a visit left open, then loads the dates and picks the offer from the
 * count; LateUpdate then switches between waiting and available as time passes. Taking the boost
 * records the previous date, and that record is later either used by GiveBackUnused to restore the
 * visit or dropped by KeepSpent.
 */
#include "ui/BoostTimer.h"

#include "core/GameConstants.h"
#include "core/Pieces.h"
#include "core/Saturating.h"
#include "economy/RewardClock.h"
#include "economy/Wallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Widgets.h"

HB_OPS(BoostTimer) {
  ops.Add("playdailySpinButton", &BoostTimer::playdailySpinButton);
  ops.Add("IsAvailable", static_cast<bool (BoostTimer::*)()>(&DayTimer::IsAvailable));
  ops.Add("RemainingText", static_cast<std::string (BoostTimer::*)()>(&DayTimer::RemainingText));
}

// The video button and the remaining-boosts display exclude each other. A null text leaves the
// label as it was.
void BoostTimer::ShowOffer(bool video, const char* remaining) {
  SetShown(WatchadButton, video);
  SetShown(RemaingBoosts, !video);
  if (remaining && RewardRemaining) RewardRemaining->text = remaining;
}

void BoostTimer::Start() {
  // Has to run before the dates and the count are read, because it may change both: a count of 0
  // left by an open visit becomes 1, which selects the video offer below.
  GiveBackUnused(world());
  counter = false;
  SetUsable(false);
  LoadDates(kPlayDate, kNextDate);
  switch (GameConstants::GetBoost()) {
    case 2:
      ShowOffer(false, "1");
      break;
    case 1:
      ShowOffer(true, "0");
      if (Wallet::Of(world()).NoUnitInReserve()) {
        SetShown(Tutorial, true);
        counter = true;
      }
      break;
    default:
      ShowOffer(false, nullptr);
      break;
  }
}

void BoostTimer::LateUpdate() {
  newDate = rewardclock::Now(world());
  difference = newDate - oldDate;
  if (WholeDayPassed())
    ShowAvailable();
  else
    ShowWaiting();
}

void BoostTimer::ShowWaiting() {
  SetUsable(false);
  if (Bar) Bar->interactable = false;
  ShowCountdown();
  if (RewardRemaining) RewardRemaining->text = "0";
  if (Wallet::Of(world()).NoUnitInReserve())
    counter = true;
  else
    SetShown(Tutorial, false);
}

void BoostTimer::ShowAvailable() {
  SetUsable(true);
  if (Bar) Bar->interactable = true;
  // A count of zero or less is stored as 0 and shown as one free boost; a positive count leaves
  // the label alone.
  if (GameConstants::GetBoost() <= 0) {
    GameConstants::SetBoost(0);
    ShowText(Translated("BOOSTREADY"));
    if (RewardRemaining) RewardRemaining->text = "1";
    if (WatchadButton) ShowOffer(false, nullptr);
  }
  SetShown(Tutorial, Wallet::Of(world()).NoUnitInReserve());
}

void BoostTimer::playdailySpinButton() {
  // Saved before StoreDate overwrites the play date, or the earlier wait could not be restored.
  world().prefs().SetString(kDateBeforeVisit, world().prefs().GetString(kPlayDate));
  GameConstants::SetBoost(SatAdd(GameConstants::GetBoost(), -1));
  newDate = rewardclock::Now(world());
  rewardclock::StoreDate(world(), kPlayDate, newDate);
  LoadDates(kPlayDate, kNextDate);
  SetUsable(false);
}

void BoostTimer::GiveBackUnused(eng::World& world) {
  eng::Prefs& store = world.prefs();
  // Tests for the key and not for its text, since an empty date is a valid record of a first
  // visit. In that case the play date is deleted, not written back empty.
  if (!store.HasKey(kDateBeforeVisit)) return;
  const std::string before = store.GetString(kDateBeforeVisit);
  GameConstants::SetBoost(SatAdd(GameConstants::GetBoost(), 1));
  if (before.empty())
    store.DeleteKey(kPlayDate);
  else
    store.SetString(kPlayDate, before);
  // Removing the record makes a second call return early, so one visit gives back one boost.
  store.DeleteKey(kDateBeforeVisit);
}

void BoostTimer::KeepSpent(eng::World& world) { world.prefs().DeleteKey(kDateBeforeVisit); }
