/*
 * Runs a charging activity from trigger entry to win or loss. Entering the trigger takes the
 * player over and starts Placing, which glides the player to the standing point and then calls
 * CasteSpell to arm the gauge and reset the bars. From then on Update reads the needle each frame
 * and lets Charge, Drain or both move the bars, until one of them starts Success or Failure. Both
 * endings set cast, which shuts Update off while they play out.
 */
#include "activities/Act3.h"

#include "activities/ActivityEntry.h"
#include "activities/Glide.h"
#include "activities/Speedometer.h"
#include "activities/Stats.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "level/LevelReach.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "player/playerItems.h"

void Act3::Start() {
  WaterDoor = world().Find("WaterBlock");
  SetShown(WaterDoor, false);
  HostRef host = ActivityHost::Of(world());
  if (!host) return;
  percentage = host->TapBarLabel();
  if (percentage) percentage->text = GameMultiLang::Percent(world(), 0);
  TakeGauge();
  ObjectiveBG = host->ObjectiveBarBG();
  ObjectiveFill = host->ObjectiveBar();
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
}

void Act3::TakeGauge() {
  HostRef host = ActivityHost::Of(world());
  speedometer = host->Gauge();
  kickButton = host->GaugeButton();
}

void Act3::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (HostRef host = ActivityHost::Of(world())) {
    host->LockControls(*this);
    host->showTapBar();
    StaminaFill = host->StaminaBar();
    StaminaBG = StaminaFill ? &StaminaFill->gameObject() : nullptr;
  }
  SetShown(vfx, false);
  if (StaminaFill) StaminaFill->SetFillAmount(1);
  // Placing reads player, so it has to be set before the sequence starts.
  player = &other.gameObject();
  TakePlayerForActivity(*this, other.gameObject(), cutCamPosition.get());
  StartSeq(Placing());
}

eng::Seq Act3::Placing() {
  // A missing player or standing point skips the glide, and the spell still starts after the half
  // second below.
  while (player && standingPostion && StillTurning(player->transform(), standingPostion->transform())) {
    GlideStep(player->transform(), standingPostion->transform(), time().deltaTime());
    co_await eng::Wait(0.02);
  }
  ActivityHost::Of(world())->PlayPlayerAnimation(StopAnimationName);
  co_await eng::Wait(0.5);
  CasteSpell();
}

void Act3::CasteSpell() {
  // Asks the host again, since Start returns before its own TakeGauge call when it finds no host.
  TakeGauge();
  SetShown(StaminaBG, true);
  if (StaminaFill) StaminaFill->SetFillAmount(1);
  SetShown(ObjectiveBG, true);
  if (ObjectiveFill) ObjectiveFill->SetFillAmount(0);
  if (speedometer) {
    // 180 lies above both limits in Update, 60 and 130, so the bars stand still until presses
    // bring the angle down.
    speedometer->currentAngle = 180;
    speedometer->gameObject().SetActive(true);
    if (eng::Transform* first = speedometer->transform().GetChild(0)) first->gameObject().SetActive(false);
    speedometer->mode = 1;
    speedometer->backpuchtime = chargespeed;
  }
  if (kickButton) {
    kickButton->gameObject().SetActive(true);
    kickButton->onClick.Add(this, [gauge = speedometer] {
      if (gauge) gauge->tap();
    });
  }
  if (GameConstants::getCurrentTut() <= 3) {
    GameConstants::updateTut(4);
    ShowHint(true);
  }
}

void Act3::Update() {
  // The needle angle means something only while the gauge charges.
  if (cast || !speedometer || !speedometer->gameObject().activeSelf() || speedometer->mode != 1) return;
  const float dt = time().deltaTime();
  // The two tests make three bands: at 45 the objective charges and stamina drains, at 100 only
  // stamina drains, and at 150 neither bar moves. The hint shows in the last two.
  if (speedometer->currentAngle < 60) {
    Charge(dt);
  } else {
    ShowHint(true);
    Magic(false);
  }
  if (speedometer && speedometer->currentAngle < 130) Drain(dt);
}

void Act3::Charge(float dt) {
  ShowHint(false);
  Magic(true);
  if (!ObjectiveFill) return;
  // The target is 1.1 because a Lerp towards 1 would only creep closer to it. With the default
  // fillspeed of 0.8 an empty bar fills in about 3 s of charging; a 0.02 s frame takes it from 0
  // to 0.0176.
  ObjectiveFill->SetFillAmount(eng::Lerp(ObjectiveFill->fillAmount(), 1.1f, fillspeed * dt));
  const int percent = static_cast<int>(ObjectiveFill->fillAmount() * 100);
  if (percentage) percentage->text = GameMultiLang::Percent(world(), percent);
  // A loss already marked on the host blocks the win. Drain still runs later in this frame and
  // relies on Success having set cast before its first wait.
  if (ObjectiveFill->fillAmount() >= 1 && !ActivityHost::Of(world())->ActivityFailed()) {
    if (speedometer) speedometer->gameObject().SetActive(false);
    StartSeq(Success());
  }
  // One bit per 25 % step; a frame that passes two steps pays the second
  // one on the next frame.
  if (percent >= mul * 25) {
    // With mul at 1 the first bit goes at 25 %, which makes 50 % the next step; the fourth is due
    // at 100 %.
    ++mul;
    ActivityHost::Of(world())->SpendEnergyBit();
  }
}

void Act3::Drain(float dt) {
  // Only draining frames advance this timer. It starts at 2, equal to the default aniRepeatTime,
  // so the animation plays on the first such frame and then after every 2 s of draining.
  currentTime += dt;
  if (aniRepeatTime <= currentTime) {
    currentTime = 0;
    ActivityHost::Of(world())->PlayPlayerAnimation(chargeAnimation);
  }
  if (!StaminaFill) return;
  // Aiming at -0.1 lets the bar really reach 0. At the default rate of 0.3 a full bar lasts about
  // 8 s of draining.
  StaminaFill->SetFillAmount(eng::Lerp(StaminaFill->fillAmount(), -0.1f, StaminaDrainSpeed * dt));
  HostRef host = ActivityHost::Of(world());
  // A charge that completed this very frame has already won.
  if (StaminaFill->fillAmount() <= 0 && !host->ActivityFailed() && !cast) {
    // The host is told now, not at the end of Failure, because Charge checks this mark before it
    // grants a win.
    host->MarkActivityFailed();
    if (speedometer) speedometer->gameObject().SetActive(false);
    StartSeq(Failure());
  }
}

void Act3::ShowHint(bool on) {
  if (on && speedometer)
    ActivityHost::Of(world())->ShowKickHint(speedometer->HintKey());
  else
    ActivityHost::Of(world())->Show(HudPiece::KickTutorial, false);
}

void Act3::Magic(bool on) {
  auto* items = player ? player->GetComponent<playerItems>() : nullptr;
  if (!items) return;
  if (on)
    items->StartMagic();
  else
    items->StopMagic();
}

void Act3::HideActStuff() {
  if (speedometer) speedometer->gameObject().SetActive(false);
  if (kickButton) kickButton->gameObject().SetActive(false);
  SetShown(ObjectiveBG, false);
}

eng::Seq Act3::Success() {
  HostRef host = ActivityHost::Of(world());
  // This call goes out at once, while OnlevelComplitionFE waits for 5 s of animation and water (1
  // + 2 + 2).
  host->OnlevelComplitionBE();
  cast = true;
  HideActStuff();
  co_await eng::Wait(1);
  host->PlayPlayerAnimation(StartAnimationName);
  co_await eng::Wait(2);
  SetShown(MagicWater, true);
  if (sound.size() > 1) PlayClip(world(), sound);
  host->PlayPlayerAnimation(StopAnimationName);
  co_await eng::Wait(2);
  Magic(false);
  host->OnlevelComplitionFE(ActStatement);
}

eng::Seq Act3::Failure() {
  cast = true;
  HideActStuff();
  co_await eng::Wait(3);
  HostRef host = ActivityHost::Of(world());
  eng::GameObject* rider = host->Player();
  // The losing animation is named by the player's own Stats; without one it is skipped and the
  // loss is still handed over after 6 s.
  if (Stats* stats = rider ? rider->GetComponent<Stats>() : nullptr) host->PlayPlayerAnimation(stats->LoseStyle);
  co_await eng::Wait(3);
  host->OnlevelFailedFE(ActFailedStatement);
}

HB_OPS(Act3) { ops.Add("CasteSpell", &Act3::CasteSpell); }
