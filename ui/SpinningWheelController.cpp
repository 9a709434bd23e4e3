/*
 * Runs a prize wheel whose result is settled before it turns. Spin decides how the turn is paid,
 * rolls a number, holds that roll in PendingPrize, takes the payment and starts the rotation;
 * DistributeReward ends the turn, and GrantPrize clears the held roll and pays. If the wheel is
 * destroyed mid-turn, OnDestroy pays instead, and a roll left by an earlier run is paid by
 * PayLeftover. The spinning_ flag ties these paths together, so that a turn pays once. Between
 * turns LateUpdate redraws the buttons and the countdown from the stored spin count and play time.
 */
#include "ui/SpinningWheelController.h"

#include <cmath>

#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/Saturating.h"
#include "economy/PendingPrize.h"
#include "economy/RewardClock.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "ui/HealthShopListener.h"

HB_OPS(SpinningWheelController) {
  ops.Add("Spin", &SpinningWheelController::Spin);
  ops.Add("WatchVideoAdsClicked", &SpinningWheelController::WatchVideoAdsClicked);
  ops.Add("CloseDialogueBox", &SpinningWheelController::CloseDialogueBox);
  ops.Add("BackBtn", &SpinningWheelController::BackBtn);
  ops.Add("ResetTimer", &SpinningWheelController::ResetTimer);
  ops.Add("SetSpriner", &SpinningWheelController::SetSpriner);
  ops.Add("GetSpinners", &SpinningWheelController::GetSpinners);
  ops.Add("IsSpinning", &SpinningWheelController::IsSpinning);
  ops.Add("RestsOnPaidPrize", &SpinningWheelController::RestsOnPaidPrize);
}

namespace {
// The wait in seconds: 20 * 60 = 1200.
constexpr std::int64_t kWait = std::int64_t{SpinningWheelController::WAITINGTIME} * 60;

eng::Button* ButtonOf(const eng::Ref<eng::GameObject>& o) { return o ? o->GetComponent<eng::Button>() : nullptr; }

// One row of the prize table: rolls from `upTo` down to the previous row's.
struct PrizeRow {
  int upTo;
  const char* rewardType;
  int reward;
  int sector;
};
// RowOf takes the first row whose upTo is not below the roll, so the rows must stay in ascending
// order. Over 0..99 the chances are 30% for 25 gems, 5% for energy, 25% for 50 gems, 10% for 75
// gems and 30% for a retry. Sectors need not follow the row order.
constexpr PrizeRow kPrizes[] = {
    {29, "coins", 25, 0}, {34, "energy", 0, 1}, {59, "coins", 50, 2}, {69, "coins", 75, 4}, {99, "retry", 0, 3},
};

const PrizeRow& RowOf(int r) {
  for (const PrizeRow& p : kPrizes)
    if (r <= p.upTo) return p;
  // Reached only by a roll above 99, which then counts as the last row, a retry.
  return kPrizes[std::size(kPrizes) - 1];
}
}  // namespace

// --- Prizes ------------------------------------------------------------------------

SpinningWheelController::Prize SpinningWheelController::RollPrize(int r, eng::Random& random) {
  // A roll of 62 falls in the 75-gem row, sector 4, which spans 240 to 300 degrees; the margins
  // leave 245 to 294 to draw from.
  const PrizeRow& row = RowOf(r);
  const int low = row.sector * kSectorDegrees + kEdgeMargin;
  const int high = (row.sector + 1) * kSectorDegrees - kEdgeMargin;  // exclusive
  return Prize{row.rewardType, row.reward, random.Range(low, high)};
}

// PendingPrize holds only the roll, so a leftover prize is worked out again from kPrizes. Changing
// the table therefore changes what an already held roll pays.
SpinningWheelController::Prize SpinningWheelController::PrizeOfRoll(int r) {
  const PrizeRow& row = RowOf(r);
  return Prize{row.rewardType, row.reward, 0};
}

// An angle of -10 becomes 350 and gives sector 5. The last modulo matters for a tiny negative
// angle, which can round to exactly 360 after the addition and would otherwise give sector 6.
int SpinningWheelController::SectorAt(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  return static_cast<int>(a / kSectorDegrees) % kSectors;
}

// Gives -1 for a prize that is not in the table, which no result of SectorAt can equal.
int SpinningWheelController::SectorOf(const Prize& prize) {
  for (const PrizeRow& p : kPrizes)
    if (prize.rewardType == p.rewardType && prize.reward == p.reward) return p.sector;
  return -1;
}

bool SpinningWheelController::RestsOnPaidPrize() {
  if (spinning_ || !spinningWheel || rewardType.empty()) return false;
  return SectorAt(spinningWheel->transform().localEulerAngles().z) == SectorOf(Prize{rewardType, reward, 0});
}

// --- Set-up ------------------------------------------------------------------------

void SpinningWheelController::Awake() {
  SetShown(adLable, true);
  audioSource = gameObject().GetComponent<eng::AudioSource>();
  SetShown(RemainingSpins, !(watchAdbtn && watchAdbtn->activeSelf()));
}

void SpinningWheelController::Start() {
  Report("Entered", "entery");
  SetShown(dialogueBox, false);
  LoadTimes();
  if (GameConstants::getConstant(kFirstSpin) == 0) {
    SetShown(spinBtn, true);
    Invoke(
        "FirstReset", [this] { FirstReset(); }, 0.2f);
  }
  if (GetSpinners() <= 0) SetShown(spinBtn, false);
}

// The flag is stored together with the gift, so the welcome spin is not given again on a later
// Start.
void SpinningWheelController::FirstReset() {
  GameConstants::updateConstant(kFirstSpin, 1);
  world().prefs().Save();
  ResetTimer();
}

// Refreshes the cached times from the store and must follow a change to kPlayTime. A stored 12:00
// makes nextTime 12:20.
void SpinningWheelController::LoadTimes() {
  stringTime = world().prefs().GetString(kPlayTime, rewardclock::kDefaultDate);
  oldTime = rewardclock::StoredDate(world(), kPlayTime);
  nextTime = oldTime.AddMinutes(WAITINGTIME);
  stringNextTime = nextTime.Format();
}

int SpinningWheelController::GetSpinners() { return GameConstants::getConstant(kFreeSpins); }

void SpinningWheelController::SetSpriner(int number) { AddSpins(number); }

// Also takes spins away, as Spin does with -1. The sum stops at the integer limit instead of
// wrapping round.
void SpinningWheelController::AddSpins(int number) {
  GameConstants::updateConstant(kFreeSpins, SatAdd(GameConstants::getConstant(kFreeSpins), number));
}

// At 12:30 this stores 12:10, so the 20 minutes are already over. Being static, it cannot refresh
// a wheel's cached times; ResetTimer and GrantPrize call LoadTimes afterwards for that.
void SpinningWheelController::GrantFreeSpin(eng::World& world) {
  rewardclock::StoreDate(world, kPlayTime, rewardclock::Now(world).AddMinutes(-WAITINGTIME));
  AddSpins(1);
}

void SpinningWheelController::ResetTimer() {
  GrantFreeSpin(world());
  LoadTimes();
  SetShown(spinBtn, true);
}

// --- Every frame -------------------------------------------------------------------

void SpinningWheelController::LateUpdate() {
  const int spins = GetSpinners();
  // With no spin in hand but the wait over, the label still counts 1. freeAvailable is the value
  // of the frame before, as it is updated just below.
  const int shown = spins <= 0 ? (freeAvailable ? 1 : 0) : spins;
  if (RemaininSpins) RemaininSpins->text = GameMultiLang::GetDisplayText(world(), "SPINSLEFT", {std::to_string(shown)});
  // SpinIsFree also sets newTime, which the countdown reads, so it has to run first.
  freeAvailable = SpinIsFree();
  if (!freeAvailable && FreeSpinIn)
    FreeSpinIn->text = GameMultiLang::GetDisplayText(world(), "FREEIN", {rewardclock::Countdown(newTime, nextTime)});
  // Left alone during a turn, because this would bring back the video button that Spin has hidden.
  if (!spinning_) ShowSpinButton(freeAvailable);
}

void SpinningWheelController::ShowSpinButton(bool free) {
  if (!spinBtn) return;
  // A spin that costs gems stays on offer, its price over the button,
  // beside the video offer.
  SetShown(spinBtn, true);
  if (auto* img = spinBtn->GetComponent<eng::Image>())
    img->color = free ? eng::Color::White() : eng::Color{0.7f, 0.7f, 0.7f, 1};
  if (eng::Transform* cover = spinBtn->transform().GetChild(0)) cover->gameObject().SetActive(!free);
  SetShown(watchAdbtn, !free);
  SetShown(RemainingSpins, free);
}

// --- Spinning ----------------------------------------------------------------------

bool SpinningWheelController::SpinIsFree() {
  newTime = rewardclock::Now(world());
  // A spin in hand is free at once; otherwise the wait must be over.
  return GetSpinners() > 0 || rewardclock::Elapsed(oldTime, newTime, kWait);
}

bool SpinningWheelController::EffectsOff() { return GameConstants::EffectsMuted(); }

void SpinningWheelController::Spin() {
  if (spinning_) return;
  const bool inHand = GetSpinners() > 0;
  const bool free = SpinIsFree();
  Wallet& wallet = Wallet::Of(world());
  // Turned away before anything is rolled, held or paid; the gem page is chosen before the shop is
  // spawned.
  if (!free && !wallet.CanAfford(kSpinPrice)) {
    HealthShopListener::CurrentState(world()) = HealthShopListener::State::Dimonds;
    MenuManagerScript::Spawn(world(), "HealthShop");
    return;
  }
  // One prize held at a time: one an earlier run left is paid first.
  PayLeftover(world());
  Report("SpinWheel", "spined");
  eng::Random& random = world().random();
  const float duration = static_cast<float>(random.Range(5, 10));
  const int roll = random.Range(0, 100);
  const Prize prize = RollPrize(roll, random);
  const int turns = random.Range(10, 15);
  // The prize is held before the spin is paid for, and both go to disk
  // with this frame: a run killed mid-turn leaves the prize to the next.
  PendingPrize::Wheel.Hold(world(), roll);
  // A spin in hand is used up first, then the free one by time, and gems are the last resort.
  if (inHand)
    SetSpriner(-1);
  else if (!free)
    wallet.SpendGems(kSpinPrice, WalletCause::Purchase);
  spinning_ = true;
  if (backBtn) backBtn->interactable = false;
  SetShown(watchAdbtn, false);
  SetShown(RemainingSpins, true);
  if (auto* b = ButtonOf(spinBtn)) b->interactable = false;

  if (audioSource) {
    if (EffectsOff()) {
      audioSource->Stop();
    } else {
      if (!audioClips.empty()) audioSource->clip = audioClips[0];
      audioSource->SetPitch(1.5f);
      audioSource->Play();
    }
  }
  // Set before the rotation starts, because DistributeReward and GrantPrize pay from these fields,
  // and without a wheel object they run at once.
  rewardType = prize.rewardType;
  reward = prize.reward;
  const int nameEntry = rewardType == "energy" ? 0 : 1;
  RewardName = rewardType == "coins" ? std::to_string(reward)
               : static_cast<std::size_t>(nameEntry) < RewardText.size() && RewardText[nameEntry]
                   ? RewardText[static_cast<std::size_t>(nameEntry)]->text
                   : "";
  // Whole turns do not change the resting sector: angle 250 with 12 turns aims at 250 + 4320 =
  // 4570 degrees, which is 250 again, in sector 4.
  if (spinningWheel) {
    eng::tween::RotateEulerTo(
        *spinningWheel, {0, 0, static_cast<float>(prize.angle + 360 * turns)}, duration,
        {.ease = eng::Ease::OutCirc, .onComplete = [this] { DistributeReward(); }, .owner = this});
  } else {
    DistributeReward();
  }
  // The callback captures its own reference to the source instead of this, and checks the mute
  // setting at each step, so muting mid-turn stops the pitch changes.
  eng::Ref<eng::AudioSource> source = audioSource;
  eng::tween::Value(gameObject(), 1, 0.8f, duration,
                    [source](float pitch) {
                      if (source && !EffectsOff()) source->SetPitch(pitch);
                    },
                    {.ease = eng::Ease::InOutQuad});
  // Every spin, paid or free, restarts the wait from its own start: one at 12:05 puts the next
  // free spin at 12:25. A retry prize ends that wait again when it is paid.
  rewardclock::StoreDate(world(), kPlayTime, newTime);
  LoadTimes();
}

void SpinningWheelController::DistributeReward() {
  // Stops a second payment when OnDestroy has already ended the turn.
  if (!spinning_) return;
  spinning_ = false;
  if (audioSource) audioSource->Stop();
  if (backBtn) backBtn->interactable = true;
  SetShown(watchAdbtn, true);
  SetShown(spinBtn, false);
  if (auto* b = ButtonOf(spinBtn)) b->interactable = true;
  SetShown(RemainingSpins, false);
  SetShown(dialogueBox, true);
  GrantPrize();
  // These indexes follow the order of rewardImages and audioClips; an entry missing from either
  // list is skipped and the prize is still paid, since GrantPrize has run by now.
  const int picture = rewardType == "coins" ? 0 : rewardType == "retry" ? 1 : 2;
  const int sound = rewardType == "energy" ? 2 : 1;
  if (rewardImage && static_cast<std::size_t>(picture) < rewardImages.size())
    rewardImage->sprite = rewardImages[static_cast<std::size_t>(picture)];
  if (rewardText) rewardText->text = RewardName;
  if (audioSource && !EffectsOff() && static_cast<std::size_t>(sound) < audioClips.size()) {
    audioSource->SetPitch(1);
    audioSource->PlayOneShot(audioClips[static_cast<std::size_t>(sound)]);
  }
}

void SpinningWheelController::GrantPrize() {
  // Out of the store in the frame that pays it.
  PendingPrize::Wheel.Clear(world());
  PayPrize(world(), Prize{rewardType, reward, 0});
  LoadTimes();  // a spin won back ends the wait
}

// Any type other than "coins" and "retry" pays one unit of energy, so a new prize type needs its
// own branch here.
void SpinningWheelController::PayPrize(eng::World& world, const Prize& prize) {
  if (prize.rewardType == "coins")
    Wallet::Of(world).AddGems(prize.reward, WalletCause::Reward);
  else if (prize.rewardType == "retry")
    GrantFreeSpin(world);
  else
    Wallet::Of(world).AddUnit(WalletCause::Reward);
}

// While a wheel turns, the held roll belongs to that turn, and taking it here would pay it twice.
void SpinningWheelController::PayLeftover(eng::World& world) {
  for (SpinningWheelController* wheel : world.FindAllOfType<SpinningWheelController>(true))
    if (wheel->spinning_) return;
  const std::optional<int> roll = PendingPrize::Wheel.Take(world);
  if (!roll) return;
  const Prize prize = PrizeOfRoll(*roll);
  world.log().Info("The prize of a spin cut short is paid: " + prize.rewardType +
                   (prize.rewardType == "coins" ? " " + std::to_string(prize.reward) : ""));
  PayPrize(world, prize);
}

void SpinningWheelController::OnDestroy() {
  // Leaving mid-turn (a scene change) still pays what the spin has cost.
  if (!spinning_) return;
  // Cleared before paying, so that a late end of the rotation finds no turn to pay.
  spinning_ = false;
  GrantPrize();
}

// --- Buttons -----------------------------------------------------------------------

void SpinningWheelController::WatchVideoAdsClicked() {
  Report("WatchedVideo", "watch");
  // A watched video calls ResetTimer on this wheel.
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeSpin, this);
}

void SpinningWheelController::CloseDialogueBox() { SetShown(dialogueBox, false); }

void SpinningWheelController::BackBtn() {
  // Mid-turn the prize is still to come; the back button is locked then too.
  if (!spinning_) MenuManagerScript::BackToMainMenu(gameObject());
}

// Sends one event name for the whole dialog; the parameter tells the actions apart, such as
// SpinWheel with the value spined.
void SpinningWheelController::Report(const std::string& parameter, const std::string& value) {
  eng::AnalyticsOf(world()).Send("unity", "SpinningWheel", {{parameter, value}});
}
