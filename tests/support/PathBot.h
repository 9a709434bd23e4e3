// Plays the path activities as a player would, one frame at a time: the
// run control held while the way is clear, gauge presses near upright,
// jumps at the fences, and the stick toward where the level leads.
#pragma once

#include <cmath>
#include <string>

#include "activities/AutoRace.h"
#include "activities/AutoTrackTarget.h"
#include "activities/ChasePath.h"
#include "activities/FinishLine.h"
#include "activities/GoodPress.h"
#include "activities/OnReachComplete.h"
#include "activities/Racing.h"
#include "activities/SurfBoard.h"
#include "activities/surfjump.h"
#include "content/RunLookout.h"
#include "level/Level.h"
#include "platform/physics/NavAgent.h"
#include "platform/render/Render.h"
#include "tests/support/ActivityWorld.h"

struct PathBot {
  explicit PathBot(ActivityWorld& world) : a(world) {}
  ActivityWorld& a;
  int lastStretch = -1;

  // The stick pushed toward a world point, relative to the camera's heading.
  void SteerToward(eng::Vec3 target) {
    GameManagerScript* gm = a.w().Get<GameManagerScript>();
    eng::Camera* cam = eng::Camera::main(a.w());
    if (!gm || !gm->Player() || !cam) return;
    const eng::Vec3 to = target - gm->Player()->transform().position();
    const eng::Vec3 f = cam->transform().forward();
    const float yaw = std::atan2(f.x, f.z);
    const float x = to.x * std::cos(yaw) - to.z * std::sin(yaw);
    const float z = to.x * std::sin(yaw) + to.z * std::cos(yaw);
    const float n = std::sqrt(x * x + z * z);
    a.input.SetMoveAxis(n > 0.01f ? eng::Vec2{x / n, z / n} : eng::Vec2{});
  }

  // The played level's pieces, found once: a search of the whole scene
  // each frame would cost more than the frame.
  eng::Ref<RunLookout> look;
  eng::Ref<SurfBoard> board;
  eng::Ref<surfjump> jump;
  eng::Ref<Racing> race;
  eng::Ref<FinishLine> line;
  eng::Ref<OnReachComplete> reach;
  bool found = false;
  void Find() {
    found = true;
    GameManagerScript* gm = a.w().Get<GameManagerScript>();
    Level* level = gm ? gm->CurrentLevel() : nullptr;
    if (!level || !level->ActObject) return;
    eng::GameObject& act = *level->ActObject;
    look = act.GetComponentInChildren<RunLookout>(true);
    board = act.GetComponentInChildren<SurfBoard>(true);
    jump = act.GetComponentInChildren<surfjump>(true);
    race = act.GetComponentInChildren<Racing>(true);
    line = act.GetComponentInChildren<FinishLine>(true);
    reach = act.GetComponentInChildren<OnReachComplete>(true);
  }

  // A surf jump a quarter second before the board meets a fence clears
  // it in every level.
  static constexpr float kJumpLead = 0.25f;
  bool FenceIn(float seconds) {
    const float speed = board && board->agent ? board->agent->speed : 0;
    return speed > 0 && board->FenceAhead(speed * seconds);
  }

  // One frame of play.
  void Step() {
    if (!found) Find();
    if (look && look->isActiveAndEnabled() && look->runner && look->runner->RaceStart) {
      ChasePath& run = *look->runner;
      if (run.i != lastStretch) {
        run.StopContinueRunCall();
        lastStretch = run.i;
      }
      if (!run.ContinueRun && look->SafeToRun()) run.ContinueRunCall();
    }
    if (a.GaugeButtonShown() && NeedleNearUpright(&a.Gauge(), 30)) a.GaugeButton().Click();
    if (board && board->isActiveAndEnabled() && FenceIn(kJumpLead) && jump && !jump->godown) jump->jumpstarter();
    if (race && race->isActiveAndEnabled() && race->standingPostion)
      SteerToward(race->standingPostion->transform().position());
    if (line && line->gameObject().activeInHierarchy()) SteerToward(line->transform().position());
    if (reach && reach->isActiveAndEnabled() && reach->vfx && reach->vfx->activeSelf())
      SteerToward(reach->transform().position());
    a.Frames(1);
  }

  // Plays until the level-complete screen shows; false after `seconds`.
  bool PlayUntilWon(double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (a.Find("LevelCompleted(Clone)")) return true;
      Step();
    }
    return a.Find("LevelCompleted(Clone)") != nullptr;
  }
};
