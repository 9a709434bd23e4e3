// The three steps of the sheep rescue: tubepick, SaveSheep, sheepsaved.
#include "activities/BallLauncher.h"
#include "activities/PlayerHold.h"
#include "activities/SaveSheep.h"
#include "activities/Stats.h"
#include "activities/sheepsaved.h"
#include "activities/tubepick.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {
void RescueStep() {
  if (GameManagerScript* gm = LevelController()) gm->ObjectiveUpdate(tubepick::kSteps);
  PlayClip("barfill");
}
}  // namespace

void tubepick::Start() { ShowEmptyObjectiveBar(); }

void tubepick::OnTriggerEnter(eng::Collider& other) {
  if (gameObject().IsDestroying() || !other.gameObject().CompareTag("Player")) return;
  RescueStep();
  SetShown(Sheep, true);
  world().Destroy(&gameObject());
  if (Stats* s = other.gameObject().GetComponent<Stats>()) SetShown(s->LifeGuard, true);
}

void SaveSheep::OnTriggerEnter(eng::Collider& other) {
  // The ring must have been taken: a spot reached first waits for it.
  Stats* stats = other.gameObject().GetComponent<Stats>();
  if (!other.gameObject().CompareTag("Player") || !stats || !stats->LifeGuard || !stats->LifeGuard->activeSelf())
    return;
  GameManagerScript* gm = LevelController();
  if (!gm || !gm->currentPlayer) return;
  gm->pauseLock = true;
  eng::Transform& ring = stats->LifeGuard->transform();
  if (LifeguardPrefeb) {
    Lifeguard =
        world().Instantiate(*LifeguardPrefeb, ring.position(), ring.rotation(), &gm->currentPlayer->transform());
    if (Lifeguard) Lifeguard->transform().SetPosition(ring.position());
  }
  if (ballLauncher) {
    ballLauncher->target = TargetSheep;
    ballLauncher->ball = Lifeguard ? Lifeguard->GetComponent<eng::RigidBody>() : nullptr;
    ballLauncher->SetEnabled(true);
  }
  SetShown(stats->LifeGuard, false);
  SetShown(gm->JoyStick, false);
  SetShown(gm->JumpButton, false);
  HoldPlayerStill(true);
  if (TargetSheep) {
    eng::Transform& p = gm->currentPlayer->transform();
    const eng::Vec3 sheep = TargetSheep->transform().position();
    p.LookAt({sheep.x, p.position().y, sheep.z});
  }
  SetShown(ThrowButton, true);
  gameObject().SetActive(false);
  RescueStep();
}

void sheepsaved::OnTriggerEnter(eng::Collider& other) {
  if (saved || !other.gameObject().CompareTag("tube")) return;
  saved = true;
  RescueStep();
  if (Rescue) world().Destroy(Rescue.get());
  other.gameObject().SetActive(false);
  SetShown(SheepTube, true);
  if (ballLauncher) ballLauncher->gameObject().SetActive(false);
  if (GameManagerScript* gm = LevelController()) SetShown(gm->AllControls, false);
  StartSeq(Success());
}

eng::Seq sheepsaved::Success() {
  co_await eng::Wait(1);
  GameManagerScript* gm = LevelController();
  if (!gm) co_return;
  SetShown(gm->AllControls, false);
  gm->OnlevelComplitionBE();
  gm->PlayPlayerAnimation("For_the_buck");
  co_await eng::Wait(3);
  if (GameManagerScript* later = LevelController()) later->OnlevelComplitionFE("abc");
}
