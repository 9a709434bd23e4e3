/*
 * Predicts whether a rider can run from where it stands to its agent's destination without coming
 * too near a hazard. SafeToRun steps through the time the run takes and compares the rider's
 * expected place with the calculated places of balls and logs, moving nothing in the scene.
 * Stretch and Moving report on the same runner, and HB_OPS adds all three by name.
 */
#include "content/RunLookout.h"

#include <algorithm>
#include <vector>

#include "activities/ChasePath.h"
#include "activities/PingPong.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

bool RunLookout::SafeToRun() {
  if (!runner || !runner->agent || !hazards) return false;
  const eng::NavAgent& agent = *runner->agent;
  const eng::Vec3 from = runner->transform().position();
  const eng::Vec3 to = agent.destination();
  const float length = eng::Distance(from, to);
  const float speed = std::max(runner->speed, 0.1f);
  const eng::Vec3 dir = length > 0 ? (to - from) / length : eng::Vec3{};
  const double now = time().timeD();
  // The rider's place and every log's, a little past the end of the stretch.
  const eng::Vec3 g = eng::Physics::Get(world()).gravity;
  const std::vector<eng::GameObject*> balls = world().FindAllWithTag("CanonBall");
  // Stepped by count, not by adding up a float, so the last step does not drift.
  constexpr float kStep = 0.05f;
  // A 6 m stretch at speed 3 gives 2 + 0.4 = 2.4 s, tested every 0.05 s, or every 0.15 m of the
  // run.
  const float horizon = length / speed + 0.4f;
  for (int n = 0; kStep * static_cast<float>(n) <= horizon; ++n) {
    const float t = kStep * static_cast<float>(n);
    // The cap at `length` keeps the rider standing at the destination for the last 0.4 s.
    const eng::Vec3 rider = from + dir * std::min(length, speed * t);
    for (eng::GameObject* ball : balls) {
      const auto* body = ball->GetComponent<eng::RigidBody>();
      if (!body) continue;
      const eng::Vec3 at = ball->transform().position() + body->velocity * t + g * (0.5f * t * t);
      // Distance is measured flat, so a ball high overhead still counts, while one at or below
      // height 0 is passed over for this step.
      if (at.y > 0 && eng::Distance({at.x, 0, at.z}, {rider.x, 0, rider.z}) < clearance) return false;
    }
    for (eng::Transform* log : hazards->transform().children()) {
      const auto* swing = log->gameObject().GetComponent<PingPong>();
      if (!swing || !swing->PointA || !swing->PointB || !log->gameObject().activeSelf()) continue;
      // `speed` divides the time, so a larger value makes a slower swing.
      const float f = PingPongValue(static_cast<float>((now + t) / swing->speed), 1);
      const eng::Vec3 at = eng::Lerp(swing->PointA->transform().position(), swing->PointB->transform().position(), f);
      if (eng::Distance({at.x, 0, at.z}, {rider.x, 0, rider.z}) < clearance) return false;
    }
  }
  return true;
}

int RunLookout::Stretch() { return runner ? runner->i : 0; }

bool RunLookout::Moving() { return runner && runner->agent && runner->agent->velocity.Length() > 0.01f; }

HB_OPS(RunLookout) {
  ops.Add("SafeToRun", &RunLookout::SafeToRun);
  ops.Add("Stretch", &RunLookout::Stretch);
  ops.Add("Moving", &RunLookout::Moving);
}
