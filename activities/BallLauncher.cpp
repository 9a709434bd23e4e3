#include "activities/BallLauncher.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/util/Log.h"

namespace {
// How far over a target the apex goes when the set apex would not reach it.
constexpr float kApexMargin = 0.5f;
}  // namespace

void BallLauncher::Start() {
  if (ball) ball->useGravity = false;
}

std::optional<BallLauncher::LaunchData> BallLauncher::Solve(eng::Vec3 from, eng::Vec3 to, float apex, float g) {
  if (!(g < 0) || !std::isfinite(g) || !std::isfinite(apex)) return std::nullopt;
  const float dy = to.y - from.y;
  // The arc must climb over the target: a target above the apex is thrown
  // over a slightly higher apex instead of giving no real flight time.
  const float top = std::max({apex, dy + kApexMargin, kApexMargin});
  const float time = std::sqrt(-2 * top / g) + std::sqrt(2 * (dy - top) / g);
  const eng::Vec3 horizontal{(to.x - from.x) / time, 0, (to.z - from.z) / time};
  const float up = std::sqrt(-2 * g * top);
  return LaunchData{horizontal + eng::Vec3{0, up, 0}, time};
}

std::optional<BallLauncher::LaunchData> BallLauncher::CalculateLaunchData() const {
  if (!ball || !target) return std::nullopt;
  return Solve(ball->transform().position(), target->transform().position(), h, gravity);
}

bool BallLauncher::Launch() {
  const auto data = CalculateLaunchData();
  if (!data) {
    world().log().Warning("BallLauncher on '" + gameObject().name + "': no ball, no target or no downward gravity");
    return false;
  }
  eng::Physics::Get(world()).gravity = {0, gravity, 0};
  ball->kinematic = false;
  ball->transform().SetParent(nullptr, true);
  ball->useGravity = true;
  ball->velocity = data->initialVelocity;
  return true;
}
