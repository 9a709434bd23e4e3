/*
 * Runs a self-steering ride from start to finish. Start takes control away from the player, seats
 * the unicorn on the board and sends the agent to the first waypoint. Update then watches the
 * remaining distance, and NextDestination moves the shared index `i` along the list until it runs
 * out and the closing sequence starts. Stopping and resuming act on the agent alone and leave the
 * index as it is.
 */
#include "activities/SurfBoard.h"

#include "activities/Stats.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/kits/FollowCam.h"
#include "platform/kits/Rig.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "player/SecondRigInput.h"

namespace {
template <class C>
void SwitchOff(eng::GameObject& o) {
  if (auto* c = o.GetComponent<C>()) c->SetEnabled(false);
}
}  // namespace

void SurfBoard::Start() {
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  host->Show(HudPiece::Minimap, false);
  host->Show(HudPiece::ObjectiveBarBG, true);
  if (eng::Image* bar = host->ObjectiveBar().get()) bar->SetFillAmount(0);
  if (agent && !paths.empty() && paths[0]) agent->SetDestination(paths[0]->transform().position());
  if (eng::GameObject* unicorn = host->Player()) TakeUnicorn(*unicorn);
  if (eng::Camera* main = eng::Camera::main(world()))
    if (auto* follow = main->gameObject().GetComponent<eng::FollowCam>()) follow->SetEnabled(false);
}

void SurfBoard::TakeUnicorn(eng::GameObject& u) {
  // Zeroed by hand, because the components that take input are switched off next and the last
  // value would otherwise stay in the animator.
  if (auto* anim = u.GetComponentInChildren<eng::Animator>()) anim->SetFloat("InputMagnitude", 0);
  // Nothing but the ride moves the unicorn now.
  SwitchOff<Stats>(u);
  SwitchOff<eng::RigMotor>(u);
  SwitchOff<eng::RigInput>(u);
  SwitchOff<eng::RigController>(u);
  SwitchOff<SecondRigInput>(u);
  Player = &u;
  if (auto* rb = u.GetComponent<eng::RigidBody>()) rb->kinematic = true;
  // Without a board part the unicorn is still frozen, but keeps its place in the scene.
  if (!Parent) return;
  u.transform().SetParent(&Parent->transform(), false);
  if (PlayeStandPosition) {
    eng::Transform& mark = PlayeStandPosition->transform();
    // These are local values, so they match the mark exactly when the mark is itself a direct
    // child of `Parent`.
    u.transform().SetLocalPosition(mark.localPosition());
    u.transform().SetLocalScale(mark.localScale());
    u.transform().SetLocalEulerAngles(mark.localEulerAngles());
  }
}

void SurfBoard::Update() {
  if (agent && !stop && agent->remainingDistance() <= pointDistance) NextDestination();
}

void SurfBoard::NextDestination() {
  // Start has already used index 0, so the step comes first. With 3 waypoints the arrivals give 1,
  // 2 and 3, and 3 ends the ride.
  ++i;
  ActivityHost::Of(world())->ObjectiveUpdate(static_cast<int>(paths.size()));
  if (i >= static_cast<int>(paths.size())) {
    // Set before the sequence starts, so Update cannot call in here again while it waits.
    stop = true;
    StartSeq(EndSequence());
  } else if (paths[static_cast<std::size_t>(i)] && agent) {
    agent->SetDestination(paths[static_cast<std::size_t>(i)]->transform().position());
  }
}

eng::Seq SurfBoard::EndSequence() {
  SetShown(SurfControls, false);
  if (SoundManager* s = world().Get<SoundManager>()) s->StopBGSound("surf");
  HostRef host = ActivityHost::Of(world());
  host->OnlevelComplitionBE();
  SetShown(Vcam, false);
  ActivityHost::Of(world())->CameraSway(0, 10, 0);
  co_await eng::Wait(3);
  host->OnlevelComplitionFEVcam("");
}

void SurfBoard::ContinueSurfCaller() { StartSeq(ContinueSurf()); }

eng::Seq SurfBoard::ContinueSurf() {
  co_await eng::Wait(3);
  if (SoundManager* s = world().Get<SoundManager>()) s->PLayBGSound("surf");
  if (agent) agent->speed = resumeSpeed;
}

void SurfBoard::StopRunning() {
  if (agent) agent->velocity = {};
}

bool SurfBoard::FenceAhead(float metres) {
  if (!agent || !agent->hasPath()) return false;
  const eng::Vec3 here = transform().position();
  const eng::Vec3 heading = (agent->destination() - here).Normalized();
  for (eng::GameObject* fence : world().FindAllWithTag("Fence")) {
    const eng::Vec3 to = fence->transform().position() - here;
    // `along` is the distance to the fence measured on the straight line to the destination; what
    // remains is the sideways miss. A fence 8 ahead and 1 aside counts for `metres` = 10, but not
    // for 5, nor when it is 2 or more aside.
    const float along = Dot(to, heading);
    if (along > 0 && along <= metres && (to - heading * along).Length() < 2) return true;
  }
  return false;
}

HB_OPS(SurfBoard) { ops.Add("FenceAhead", &SurfBoard::FenceAhead); }
