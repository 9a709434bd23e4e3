// The physics world: gravity, the fixed-step simulation of rigid bodies,
// contact events, and ray and sphere casts. One per World, made on first
// use; it steps inside each fixed step, after FixedUpdate.
//
//   auto& physics = eng::Physics::Get(world());
//   physics.gravity = {0, -20, 0};
//   if (auto hit = physics.Raycast(origin, Vec3::Up() * -1, 10, 1 << 0))
//     Land(hit->point, hit->collider);
//
// A step: integrate dynamic bodies (gravity and forces), resolve solid
// contacts a few times over, then deliver the step's contact changes:
// every exit, then every enter, in collider creation order. Handlers may
// create, move or destroy objects; the next step sees the result.
//
// Casts skip triggers unless asked and ignore colliders that already
// contain the start point (or overlap the start sphere).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace eng {

constexpr int kAllLayers = ~0;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

enum class QueryTriggers { Ignore, Collide };

struct Hit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
};

class Physics final : public World::Module {
 public:
  explicit Physics(World& world);
  static Physics& Get(World& world) { return world.GetModule<Physics>(); }

  Vec3 gravity{0, -9.81f, 0};

  std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, int layerMask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Ignore) const;
  // The first collider a sphere of `radius` touches when swept along `direction`.
  std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;

  void Step(float dt);

  // Colliders and bodies register themselves when they wake.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(RigidBody& b);
  void Remove(RigidBody& b);

 private:
  struct Entry;
  struct Pair {
    Ref<Collider> a, b;
    std::uint64_t idA = 0, idB = 0;  // creation serials: a stable order
    bool trigger = false;
    Vec3 point, normal;     // normal points from b toward a
    Vec3 relativeVelocity;  // a's velocity minus b's, before the contact was solved
  };

  std::optional<Hit> Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask,
                          QueryTriggers triggers, const RigidBody* ignore = nullptr) const;
  void Integrate(float dt);
  Vec3 Sweep(RigidBody& body, Vec3 move) const;
  std::vector<Entry> Gather() const;
  std::vector<Pair> Resolve(std::vector<Entry>& entries, float dt);
  void Deliver(const std::vector<Pair>& now);

  World& world_;
  std::vector<Collider*> colliders_;
  std::vector<std::uint64_t> serials_;  // parallel to colliders_
  std::vector<RigidBody*> bodies_;
  std::vector<Pair> touching_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
