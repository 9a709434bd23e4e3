/*
 * Turns the player's presses in the stable into pours and ends the visit with the energy refill. A
 * water or food press raises its counter, locks the control used and asks the scene manager for
 * the pour; the water button is unlocked by the end of the pour, the slider by its own slide back
 * in Update. ShowFiller then adds the energy bit by bit and finishes through Complete, which
 * replaces this HUD with the completion screen.
 */
#include "stable/UniCornStableHudManager.h"

#include "core/Pieces.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "stable/StableSceneManager.h"
#include "ui/BoostTimer.h"

HB_OPS(UniCornStableHudManager) {
  ops.Add("WaterClickListener", &UniCornStableHudManager::WaterClickListener);
  ops.Add("PointerUpFood", &UniCornStableHudManager::PointerUpFood);
  ops.Add("SliderListener", &UniCornStableHudManager::SliderListener);  // takes the slider's value
  ops.Add("StaminaAD", &UniCornStableHudManager::StaminaAD);
  ops.Add("BacktoHome", &UniCornStableHudManager::BacktoHome);
  ops.Add("ShowFiller", &UniCornStableHudManager::ShowFiller);
  ops.Add("Complete", &UniCornStableHudManager::Complete);
}

namespace {
constexpr float kRefillStep = 0.25f;  // seconds between two bits
// Below this value the slider snaps to zero, because easing by a fraction of what is left would
// never quite get there.
constexpr float kSliderRest = 0.1f;

void PourFood(eng::World& world) {
  if (StableSceneManager* scene = world.Get<StableSceneManager>()) scene->StartPouring(scene->FoodTubObj.get());
}
}  // namespace

void UniCornStableHudManager::Awake() {
  SetShown(AdLabel, true);
  world().Register(*this);
  if (WaterButton) WaterButton->gameObject().SetActive(false);
  if (FoodSlider) FoodSlider->gameObject().SetActive(false);
  if (FoodButton) FoodButton->gameObject().SetActive(false);
  WaterCount = 0;
  FoodCount = 0;
}

void UniCornStableHudManager::Update() { DecayFoodSlider(); }

// The slider must be pushed all the way in one go: let go, and it slides
// back; after a full push it slides back and only then takes the next one.
void UniCornStableHudManager::DecayFoodSlider() {
  if (!FoodSlider) return;
  const eng::Input* input = world().services().input;
  const bool touching = input && input->touchCount() > 0;
  // A finger holds the slider only while it is interactable; after a full push it slides back even
  // under a touch.
  if (touching && FoodSlider->interactable) return;
  const float v = FoodSlider->value();
  if (v > kSliderRest) {
    // Loses about a quarter of its value per second, so a slide from 1 to 0.1 takes roughly nine
    // seconds. Setting it without notifying keeps the slide from calling SliderListener.
    FoodSlider->SetValueWithoutNotify(eng::Lerp(v, 0.0f, time().deltaTime() * 0.25f));
    return;
  }
  FoodSlider->SetValueWithoutNotify(0);
  FoodSlider->interactable = true;
}

void UniCornStableHudManager::WaterClickListener() {
  // Counted at the press, so when the pour ends WaterAndFoodEffect::EndPour already sees this
  // watering in the total.
  ++WaterCount;
  if (StableSceneManager* scene = world().Get<StableSceneManager>()) scene->WaterEffect();
  // Locked for the length of the pour, so one pour cannot be counted twice; EndPour unlocks it
  // while waterings remain.
  if (WaterButton) WaterButton->interactable = false;
  SetShown(ButtonTutorail, false);
}

void UniCornStableHudManager::PointerUpFood() {
  ++FoodCount;
  if (FoodButton) FoodButton->interactable = false;
  SetShown(SliderTutorial, false);
  PourFood(world());
}

void UniCornStableHudManager::SliderListener(float value) {
  // Only the very end of the track counts; a push to 0.99 pours nothing.
  if (value != 1.0f) return;
  ++FoodCount;
  // Locking it starts the slide back in DecayFoodSlider, which unlocks it at rest.
  if (FoodSlider) FoodSlider->interactable = false;
  PourFood(world());
}

void UniCornStableHudManager::StaminaAD() { UniversalHealthManger::ShowAdToIncreaseHealthBit(world()); }

void UniCornStableHudManager::BacktoHome() {
  Session::Of(world()).FromLC = false;
  // Leaving this way hands the boost back, whereas ShowFiller keeps it as spent before the refill
  // starts.
  BoostTimer::GiveBackUnused(world());
  MenuManagerScript::Spawn(world(), "LoadingScreen");
  world().LoadScene(scenes::kMenu);
}

void UniCornStableHudManager::ShowProgress(const char* state) {
  if (!Slider) return;
  Slider->SetActive(true);
  if (eng::Transform* bar = Slider->transform().childCount() > 0 ? Slider->transform().GetChild(0) : nullptr)
    if (auto* anim = bar->gameObject().GetComponent<eng::Animator>()) anim->Play(state, 0);
}

void UniCornStableHudManager::ShowFiller() {
  BoostTimer::KeepSpent(world());
  StartSeq(ShowBits());
}

// Fills the current unit, or gains a whole new one when it is full, a bit
// at a time.
eng::Seq UniCornStableHudManager::ShowBits() {
  // Fixed before the loop, since each AddBit changes the count it is worked out from. With four
  // steps the refill lasts one second, as the wait also follows the last bit; with none, Complete
  // runs at once.
  const int steps = energy::RefillSteps(Wallet::Of(world()).HealthBits());
  for (int i = 0; i < steps; ++i) {
    Wallet::Of(world()).AddBit(WalletCause::Refill);
    co_await eng::Wait(kRefillStep);
  }
  Complete();
}

// Destroys the HUD's own object, so it has to stay the last step of ShowBits.
void UniCornStableHudManager::Complete() {
  MenuManagerScript::Spawn(world(), "StableCompleted");
  world().Destroy(&gameObject());
}
