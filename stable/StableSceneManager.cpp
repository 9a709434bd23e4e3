/*
 * Runs the stable scene as a small state machine: other code sets CurrentCameraState, and each
 * update moves the camera a step for that state. In the two tub states it flies to a fixed
 * viewpoint and shows a button on arrival; in the two unicorn states it sends the unicorn to a tub
 * and trails it. Separately, the pouring states call in here to raise the water and food surfaces.
 */
#include "stable/StableSceneManager.h"

#include "core/GameConstants.h"
#include "core/Session.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "stable/Stable_UnicornController.h"
#include "stable/UniCornStableHudManager.h"

HB_OPS(StableSceneManager) {
  ops.Add("WaterEffect", &StableSceneManager::WaterEffect);
  ops.Add("CameraState", &StableSceneManager::CameraState);
}

namespace {
constexpr float kArrivalDistance = 0.5f;
constexpr float kWaterRise = 0.1f;
constexpr float kFoodRise = 0.05f;

// Angles are eased the short way round, so a heading of 350 degrees turns
// to 10 through 0 instead of spinning back through 180.
eng::Vec3 LerpAngles(eng::Vec3 from, eng::Vec3 to, float t) {
  // A frame longer than a second would give a fraction above 1 and turn past the goal.
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.x + eng::DeltaAngle(from.x, to.x) * t, from.y + eng::DeltaAngle(from.y, to.y) * t,
          from.z + eng::DeltaAngle(from.z, to.z) * t};
}
}  // namespace

void StableSceneManager::Awake() {
  // Registering lets the animation states find this manager through the world.
  world().Register(*this);
  MenuManagerScript::Spawn(world(), "UniornStableHud");
  // Before the top bar, which reads it when it is enabled.
  Session::Of(world()).ShowCoins = false;
  MenuManagerScript::Spawn(world(), "TopBar");
}

bool StableSceneManager::SoundEffectsOff() { return GameConstants::EffectsMuted(); }

// The unicorn is the parent of Player, so Player rides along with it and serves as the camera's
// viewpoint. The result is null when Player, its parent or the controller is absent.
Stable_UnicornController* StableSceneManager::Unicorn() const {
  eng::Transform* parent = Player ? Player->transform().parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<Stable_UnicornController>() : nullptr;
}

void StableSceneManager::Update() {
  UniCornStableHudManager* hud = world().Get<UniCornStableHudManager>();
  switch (CurrentCameraState) {
    case CamState::ChaseWater:
      FlyTo(WaterTub.get(), hud && hud->WaterButton ? &hud->WaterButton->gameObject() : nullptr);
      break;
    case CamState::ChaseFood:
      FlyTo(FoodTub.get(), hud && hud->FoodButton ? &hud->FoodButton->gameObject() : nullptr);
      // The slider is the other way to feed, and nothing else brings it
      // out: it comes with the button.
      if (hud && hud->FoodButton && hud->FoodButton->gameObject().activeSelf() && hud->FoodSlider)
        hud->FoodSlider->gameObject().SetActive(true);
      break;
    case CamState::ChaseUnicorn:
      FollowUnicornTo(WaterTubObj.get());
      break;
    case CamState::chaseUnicornFood:
      FollowUnicornTo(FoodTubObj.get());
      break;
    case CamState::Idle:
      break;
  }
}

// Takes over the target's own rotation rather than looking at it, so viewpoints must be placed
// already facing the right way. Camera must be set; both callers check it first.
void StableSceneManager::TurnCameraToward(eng::GameObject& target) {
  eng::Transform& cam = Camera->transform();
  cam.SetEulerAngles(LerpAngles(cam.eulerAngles(), target.transform().eulerAngles(), time().deltaTime()));
}

void StableSceneManager::FlyTo(eng::GameObject* viewpoint, eng::GameObject* arrivalButton) {
  if (!Camera || !viewpoint) return;
  TurnCameraToward(*viewpoint);
  eng::Transform& cam = Camera->transform();
  const eng::Vec3 target = viewpoint->transform().position();
  // Each frame covers a share of the remaining way: at 0.02 s, 1% of it, so 0.1 from 10 away. The
  // steps shrink near the goal, hence an arrival radius instead of an exact match. The state does
  // not change on arrival, so the button is activated again every frame.
  if (eng::Distance(cam.position(), target) > kArrivalDistance)
    cam.SetPosition(eng::Lerp(cam.position(), target, time().deltaTime() * 0.5f));
  else if (arrivalButton)
    arrivalButton->SetActive(true);
}

void StableSceneManager::FollowUnicornTo(eng::GameObject* goal) {
  if (!Camera || !Player) return;
  eng::Transform& cam = Camera->transform();
  // Once the camera stands exactly on Player there is nothing left to follow, and the run flag and
  // destination are no longer renewed.
  if (cam.position() == Player->transform().position()) return;
  if (eng::Transform* unicorn = Player->transform().parent())
    if (auto* anim = unicorn->gameObject().GetComponent<eng::Animator>()) anim->SetBool("Run", true);
  if (Stable_UnicornController* u = Unicorn(); u && goal) u->SetAgentDestination(*goal);
  TurnCameraToward(*Player);
  cam.SetPosition(eng::Lerp(cam.position(), Player->transform().position(), time().deltaTime() * 0.5f));
}

void StableSceneManager::WaterEffect() { StartPouring(WaterTubObj.get()); }

// Sets the machine's animation going and plays its sound unless effects are muted. A machine
// lacking either part still does the other.
void StableSceneManager::StartPouring(eng::GameObject* machine) {
  if (!machine) return;
  if (auto* anim = machine->GetComponent<eng::Animator>()) anim->SetBool("Play", true);
  if (auto* source = machine->GetComponent<eng::AudioSource>(); source && !SoundEffectsOff()) source->Play();
}

// Here height acts as a speed, not a final level, because the goal moves up with the surface. The
// water's 0.1 gives 0.05 units a second and the food's 0.05 gives 0.025, for as long as the pour
// keeps calling.
void StableSceneManager::Rise(eng::GameObject* surface, float height) {
  if (!surface) return;
  eng::Transform& t = surface->transform();
  const eng::Vec3 from = t.position();
  t.SetPosition(eng::Lerp(from, from + eng::Vec3{0, height, 0}, time().deltaTime() * 0.5f));
}

void StableSceneManager::RiseTheWater() { Rise(Water.get(), kWaterRise); }

void StableSceneManager::RiseTheFood() { Rise(Food.get(), kFoodRise); }
