/*
 * Drives a runner along its waypoints, with knock-back and a finish. Update acts only while
 * RaceStart is set, and ContinueRun then chooses between running and standing. A hit clears
 * RaceStart and hands over to Recovery, which moves the runner back and sets it again. Passing the
 * last waypoint sets EndGame, which shuts out later hits and a second finish.
 */
#include "activities/ChasePath.h"

#include "core/GameConstants.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"

namespace {
// The switch belongs to the world's host, not to one runner: a hit on one runner stops the cannons
// for the whole world until that runner's Recovery turns them on.
void Cannons(eng::World& world, bool on) { ActivityHost::Of(world)->SetAttackOn(on); }
void WheelSound(eng::World& world, bool on) {
  if (SoundManager* s = world.Get<SoundManager>()) on ? s->PLayBGSound("wheel") : s->StopBGSound("wheel");
}
}  // namespace

void ChasePath::Start() {
  Cannons(world(), true);
  world().time().SetTimeScale(1);
  CollectPath();
  NextDestination();
}

void ChasePath::NextDestination() {
  // The index moves on first, so with five points a value of 5 means that the last one, index 4,
  // has been reached.
  ++i;
  // A race opponent's arrival is not the player's success: it only stops.
  if (gameObject().CompareTag("Enemy") && i >= pointCount()) {
    if (agent) agent->speed = 0;
    RaceStart = false;
    InputMagnitude(0);
    EndGame = true;
  }
  // An opponent has had EndGame set by the block above, so it cannot get in here and report a win.
  if (i >= pointCount() && !EndGame) {
    if (agent) agent->speed = 0;
    RaceStart = false;
    ActivityHost::Of(world())->OnlevelComplitionBE();
    StartSeq(EndSequence());
    EndGame = true;
    wheelspeed = 0;
  }
  if (i < pointCount()) SetDestinationToCurrent();
  lock1 = false;
}

void ChasePath::Update() {
  if (!RaceStart || !agent) return;
  const float v = agent->velocity.Length();
  // The animation is either still or running: a velocity of 0.4 gives 0, and 0.5 or more gives
  // 0.8.
  InputMagnitude(v < 0.5f ? 0 : 0.8f);
  // Written on each running frame, so a press or release takes effect at the next Update and needs
  // no agent access of its own.
  agent->speed = ContinueRun ? speed : 0;
  CheckWaypoint();
  if (wheel) wheel->degPerSec = {0, 0, v * wheelspeed};
}

void ChasePath::ContinueRunCall() {
  ContinueRun = true;
  if (wheel) WheelSound(world(), true);
}

void ChasePath::StopContinueRunCall() {
  ContinueRun = false;
  if (wheel) WheelSound(world(), false);
}

void ChasePath::OnCollisionEnter(const eng::Collision& c) {
  eng::GameObject& other = c.gameObject();
  if (!other.CompareTag("CanonBall") && !other.CompareTag("Hit")) return;
  // A ball still in flight when the run is over would start it again.
  if (EndGame) return;
  Hit(other);
}

void ChasePath::Hit(eng::GameObject& what) {
  // Only the player's own rider spends the player's energy.
  if (!gameObject().CompareTag("Enemy")) ActivityHost::Of(world())->SpendEnergyBit();
  if (auto* rb = gameObject().GetComponent<eng::RigidBody>()) rb->kinematic = true;
  if (HitVFX) world().Instantiate(*HitVFX, what.transform().position(), eng::Quat::Identity());
  Cannons(world(), false);
  HeavyPulse(world());
  if (wheel) WheelSound(world(), false);
  PlayClip(world(), "hit");
  if (unicorn) unicorn->Play("GetHit");
  SetShown(Control, false);
  // Must be cleared here, or the next Update would write the agent's speed and the run animation
  // back while the rider is down.
  RaceStart = false;
  InputMagnitude(0);
  if (agent) agent->speed = 0;
  // Only a cannon ball is used up by the hit; an object tagged "Hit" stays in the scene.
  if (what.CompareTag("CanonBall")) world().Destroy(&what);
  StartSeq(Recovery());
}

eng::Seq ChasePath::Recovery() {
  co_await eng::Wait(0.7);
  // The save point is the one before the current destination: heading for waypoint 3 uses
  // SavePoints[2]. Heading for waypoint 0 gives -1, and then, as with a short list or an empty
  // entry, the rider recovers where it was hit.
  const int save = i - 1;
  if (save >= 0 && save < static_cast<int>(SavePoints.size()) && SavePoints[static_cast<std::size_t>(save)]) {
    const eng::Vec3 at = SavePoints[static_cast<std::size_t>(save)]->transform().position();
    transform().SetPosition(at);
    if (SpawnVFX) world().Instantiate(*SpawnVFX, at, eng::Quat::Identity());
  }
  if (auto* rb = gameObject().GetComponent<eng::RigidBody>()) {
    rb->kinematic = false;
    rb->velocity = {};
  }
  RaceStart = true;
  SetShown(Control, true);
  co_await eng::Wait(0.5);
  Cannons(world(), true);
  // Drops a press made before this moment, even one from the last half second, so the rider waits
  // for a new ContinueRunCall.
  ContinueRun = false;
  InputMagnitude(0);
  if (agent) agent->speed = 0;
  if (auto* body = gameObject().GetComponent<eng::Collider>()) body->isTrigger = false;
}

eng::Seq ChasePath::EndSequence() {
  if (wheel) WheelSound(world(), false);
  SetShown(Target, true);
  GameConstants::updateConstant("ObstacleTut", 1);
  SetShown(Control, false);
  if (unicorn) unicorn->Play("For_the_buck");
  co_await eng::Wait(0.3);
  PlayClip(world(), "happyhorsevoice ");
  InputMagnitude(0);
  co_await eng::Wait(1.5);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Hud, false);
  host->OnlevelComplitionFECine("");
}

HB_OPS(ChasePath) {
  // Operations are registered under text names, so renaming the method does not change the name
  // that callers use.
  ops.Add("ContinueRunCall", &ChasePath::ContinueRunCall);
  ops.Add("StopContinueRunCall", &ChasePath::StopContinueRunCall);
}
