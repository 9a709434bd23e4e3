// The three steps of the sheep rescue: tubepick, SaveSheep, sheepsaved.
#include "activities/BallLauncher.h"
#include "activities/PlayerHold.h"
#include "activities/SaveSheep.h"
#include "activities/Stats.h"
#include "activities/WinHandOver.h"
#include "activities/sheepsaved.h"
#include "activities/tubepick.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {
// Each of the three triggers calls this once when its step is done, so they all advance the bar by
// the same share, one part in tubepick::kSteps.
void RescueStep(eng::World& world) {
  ActivityHost::Of(world)->ObjectiveUpdate(tubepick::kSteps);
  PlayClip(world, "barfill");
}
}  // namespace

void tubepick::Start() { ShowEmptyObjectiveBar(world()); }

void tubepick::OnTriggerEnter(eng::Collider& other) {
  // Destroy takes effect later, so a second player collider could still enter; the IsDestroying
  // test keeps the pick-up from counting twice.
  if (gameObject().IsDestroying() || !other.gameObject().CompareTag("Player")) return;
  RescueStep(world());
  SetShown(Sheep, true);
  world().Destroy(&gameObject());
  // Showing the carried ring also records that it was taken: SaveSheep tests its active state.
  if (Stats* s = other.gameObject().GetComponent<Stats>()) SetShown(s->LifeGuard, true);
}

void SaveSheep::OnTriggerEnter(eng::Collider& other) {
  // The ring must have been taken: a spot reached first waits for it.
  Stats* stats = other.gameObject().GetComponent<Stats>();
  // The ring's active state is the gate between the steps; until tubepick has shown it, entering
  // here changes nothing.
  if (!other.gameObject().CompareTag("Player") || !stats || !stats->LifeGuard || !stats->LifeGuard->activeSelf())
    return;
  HostRef host = ActivityHost::Of(world());
  eng::GameObject* player = host->Player();
  if (!player) return;
  host->LockControls(*this);
  eng::Transform& ring = stats->LifeGuard->transform();
  if (LifeguardPrefeb) {
    Lifeguard = world().Instantiate(*LifeguardPrefeb, ring.position(), ring.rotation(), &player->transform());
    // The new ring is a child of the player, so its world position is set again to match the
    // carried ring exactly.
    if (Lifeguard) Lifeguard->transform().SetPosition(ring.position());
  }
  if (ballLauncher) {
    ballLauncher->target = TargetSheep;
    ballLauncher->ball = Lifeguard ? Lifeguard->GetComponent<eng::RigidBody>() : nullptr;
    ballLauncher->SetEnabled(true);
  }
  // Hidden only after its position and rotation were copied, so the thrown ring takes its place.
  SetShown(stats->LifeGuard, false);
  host->Show(HudPiece::JoyStick, false);
  host->Show(HudPiece::JumpButton, false);
  HoldPlayerStill(world(), true);
  if (TargetSheep) {
    eng::Transform& p = player->transform();
    const eng::Vec3 sheep = TargetSheep->transform().position();
    // Aiming at the sheep's x and z but the player's own height turns the player without tilting
    // it: from height 1 to a sheep at height 3, it looks at height 1.
    p.LookAt({sheep.x, p.position().y, sheep.z});
  }
  if (ThrowCam) {
    host->StandardFollowCamera(false);
    host->CameraAtWithoutSecondRig(ThrowCam.get());
  }
  SetShown(ThrowButton, true);
  gameObject().SetActive(false);
  RescueStep(world());
}

void sheepsaved::OnTriggerEnter(eng::Collider& other) {
  if (saved || !other.gameObject().CompareTag("tube")) return;
  // Set before anything else, so another touch by the tube cannot count a step or start the win
  // twice.
  saved = true;
  RescueStep(world());
  if (Rescue) world().Destroy(Rescue.get());
  other.gameObject().SetActive(false);
  SetShown(SheepTube, true);
  if (ballLauncher) ballLauncher->gameObject().SetActive(false);
  ActivityHost::Of(world())->StopPlayerControls();
  StartSeq(HandOverWin(*this, 3, "abc"));
}
