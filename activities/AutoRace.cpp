/*
 * Runs the race from countdown to presses. DelayStart swaps to the rider, counts down, then arms
 * the gauge and sets the rival going. From then on SpeedUp sets both speeds from the quality of a
 * press.
 */
#include "activities/AutoRace.h"

#include <algorithm>

#include "activities/ChasePathToAccel.h"
#include "core/GameMultiLang.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widgets.h"

void AutoRace::OnEnable() {
  TakeHud();
  StartSeq(DelayStart());
}

void AutoRace::ShowCountdown(bool on) {
  // Switching the parent hides whatever else sits under it along with the number.
  if (Count && Count->transform().parent()) Count->transform().parent()->gameObject().SetActive(on);
}

eng::Seq AutoRace::DelayStart() {
  ActivityHost::Of(world())->LockControls(*this);
  co_await SwapToRider(Player);
  co_await eng::Wait(2);
  // Clears handlers of every owner before ArmGauge runs, so those added from then on survive.
  if (kickButton) kickButton->onClick.RemoveAll();
  SetShown(GameUI, true);
  ShowCountdown(true);
  for (const char* step : {"3", "2", "1"}) {
    if (Count) Count->text = step;
    PlayClip(world(), "win");
    co_await eng::Wait(1);
  }
  if (Count) Count->text = GameMultiLang::GetDisplayText(world(), "GO");
  PlayClip(world(), "win");
  co_await eng::Wait(0.5);
  ShowCountdown(false);
  ShowActStuff();
  EnemySetup();
}

void AutoRace::EnemySetup() {
  // Adds 2 and then clamps: with limits 2 and 5, a speed of 0 becomes 2 and a speed of 4 becomes
  // 5.
  if (enemy) enemy->speed = std::min(std::max(enemy->speed + 2, enemy->MinSpeed), enemy->MaxSpeed);
}

void AutoRace::ShowActStuff() {
  ArmGauge();
  // Only the rider is reset here; the rival keeps its speed until the next press.
  if (player) player->speed = 1;
}

void AutoRace::SpeedUp() {
  const bool good = IsGoodPress(accelPower);
  if (enemy) enemy->speed = good ? 1 : 2;
  if (player) player->speed = good ? 3 : 1;
  if (good) {
    PlayClip(world(), "barfill");
    PlayClip(world(), "happyhorsevoice ");
  } else {
    PlayClip(world(), "Annoy");
  }
}

HB_OPS(AutoRace) {
  ops.Add("NeedleWithin", static_cast<bool (AutoRace::*)(int)>(&AutoRace::NeedleWithin));
  ops.Add("accelmore", static_cast<void (AutoRace::*)()>(&AutoRace::accelmore));
}
