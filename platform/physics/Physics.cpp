// Physics, in this order: shape and contact helpers, colliders and
// bodies, the physics world (steps, integration and sweeps, contact
// resolution, trigger and collision delivery), and queries (rays, spheres).
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/util/Log.h"

namespace eng {

namespace {

// Shapes this close count as touching, so a body resting on the ground
// stays in contact (and grounded) from step to step.
constexpr float kContactSlop = 0.005f;
// The first pass runs while contacts are being found; the remaining two go over the solid contacts
// again.
constexpr int kSolverPasses = 3;
// A cast counts as a hit once the gap falls below this. Bounding spheres are padded by the same
// amount, so a grazing hit is not cut off before the march reaches it.
constexpr float kCastEpsilon = 1e-4f;
// Caps the march for a ray that skims a surface, where the gaps shrink slowly. Running out of
// steps counts as a miss for that collider.
constexpr int kMaxMarchSteps = 256;
constexpr float kGroundNormalY = 0.7f;  // about 45 degrees of slope

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float MaxAbs(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Projects p onto the line and clamps to the ends. A segment shorter than about 1e-6 returns a,
// which avoids dividing by zero; spheres depend on this, as their two ends coincide.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 ab = b - a;
  const float len2 = Dot(ab, ab);
  if (len2 < 1e-12f) return a;
  return a + ab * std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points between segments p1-q1 and p2-q2.
void ClosestBetweenSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
  // Finds the best s on the first segment, derives t from it, and if t leaves 0..1 clamps it and
  // derives s again. For (0,0,0)-(2,0,0) against (1,1,0)-(1,3,0), s is 0.5 and t comes out as
  // -0.5, so t becomes 0 and s stays 0.5, giving (1,0,0) and (1,1,0).
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  constexpr float eps = 1e-9f;
  float s = 0, t = 0;
  if (a > eps || e > eps) {
    if (a <= eps) {
      // The first segment is a point, so s stays 0 and this is a plain projection onto the second.
      // When both are points, both parameters stay 0 and nothing is divided.
      t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
      const float c = Dot(d1, r);
      if (e <= eps) {
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else {
        const float b = Dot(d1, d2);
        const float denom = a * e - b * b;
        // Parallel segments make denom about zero. Any s may serve as a start then, so 0 is taken
        // and t follows from it.
        s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
        t = (b * s + f) / e;
        if (t < 0) {
          t = 0;
          s = std::clamp(-c / a, 0.0f, 1.0f);
        } else if (t > 1) {
          t = 1;
          s = std::clamp((b - c) / a, 0.0f, 1.0f);
        }
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

struct BoxQuery {
  float signedDistance = 0;  // negative inside
  Vec3 normal;               // outward, at the nearest surface point
  Vec3 surface;
};

// Works in the box's own axes: clamping the offset to the half sizes gives the nearest point of
// the box. With half sizes of 1, a point 3 along the first axis clamps to 1, for a distance of 2;
// a point at 0.8 is inside, with distance -0.2 and its surface point at 1.
BoxQuery QueryBox(const WorldShape& box, Vec3 p) {
  const Vec3 d = p - box.center;
  const float h[3] = {box.half.x, box.half.y, box.half.z};
  float q[3], clamped[3];
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    q[i] = Dot(d, box.axes[static_cast<std::size_t>(i)]);
    clamped[i] = std::clamp(q[i], -h[i], h[i]);
    if (clamped[i] != q[i]) inside = false;
  }
  if (!inside) {
    Vec3 surface = box.center;
    for (int i = 0; i < 3; ++i) surface += box.axes[static_cast<std::size_t>(i)] * clamped[i];
    const Vec3 out = p - surface;
    const float len = out.Length();
    // A point outside by a hair would give an unreliable direction, so it falls through and takes
    // its normal from a face instead.
    if (len > 1e-9f) return {len, out / len, surface};
  }
  // Inside (or on the surface): leave through the nearest face.
  int best = 0;
  float bestGap = h[0] - std::fabs(q[0]);
  for (int i = 1; i < 3; ++i) {
    const float gap = h[i] - std::fabs(q[i]);
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  // At the exact centre of a cube every gap ties, and the strict comparison above keeps the first
  // axis, in its positive direction.
  const Vec3 n = box.axes[static_cast<std::size_t>(best)] * (q[best] >= 0 ? 1.0f : -1.0f);
  return {-bestGap, n, p + n * bestGap};
}

// This is a true distance, not an estimate: Cast steps forward by it and relies on no surface
// being nearer than it says.
float SignedDistance(const WorldShape& s, Vec3 p) {
  if (s.kind == WorldShape::Kind::Box) return QueryBox(s, p).signedDistance;
  return Distance(p, ClosestOnSegment(s.a, s.b, p)) - s.radius;
}

Vec3 SurfaceNormal(const WorldShape& s, Vec3 p) {
  if (s.kind == WorldShape::Kind::Box) return QueryBox(s, p).normal;
  const Vec3 n = (p - ClosestOnSegment(s.a, s.b, p)).Normalized();
  // A point on the segment itself has no outward direction, so up stands in for a zero normal.
  return n.SqrLength() > 0 ? n : Vec3::Up();
}

// Gives a sphere that encloses the shape whatever its rotation. A box uses its half diagonal, so
// half sizes of 1, 2 and 2 give a radius of 3.
void Bounds(const WorldShape& s, Vec3& center, float& radius) {
  if (s.kind == WorldShape::Kind::Box) {
    center = s.center;
    radius = s.half.Length();
  } else {
    center = (s.a + s.b) * 0.5f;
    radius = Distance(s.a, s.b) * 0.5f + s.radius;
  }
}

// A default Contact means no contact. While touching is true, depth may still be slightly
// negative, down to minus kContactSlop, which means close but not overlapping.
struct Contact {
  bool touching = false;
  float depth = 0;
  Vec3 normal;  // from b toward a
  Vec3 point;
};

// Treats each round shape as a segment with a radius, so spheres and capsules share this code.
// Radii of 0.5 and 0.5 with nearest points 0.9 apart give a depth of 0.1.
Contact RoundRound(const WorldShape& a, const WorldShape& b) {
  Vec3 ca, cb;
  ClosestBetweenSegments(a.a, a.b, b.a, b.b, ca, cb);
  const Vec3 d = ca - cb;
  const float dist = d.Length();
  const float depth = a.radius + b.radius - dist;
  if (depth < -kContactSlop) return {};
  // Segments that cross or coincide have no separating direction, so a is pushed straight up.
  const Vec3 n = dist > 1e-6f ? d / dist : Vec3::Up();
  return {true, depth, n, cb + n * b.radius};
}

Contact RoundBox(const WorldShape& round, const WorldShape& box) {
  // The box's signed distance along the segment is convex, so a ternary
  // search finds the segment point nearest (or deepest into) the box.
  auto at = [&](float t) { return round.a + (round.b - round.a) * t; };
  float lo = 0, hi = 1;
  // A sphere has a segment of no length and skips the search. Each round keeps two thirds of the
  // range, so 40 rounds narrow it to about a ten-millionth of the segment.
  if (Distance(round.a, round.b) > 1e-6f) {
    for (int i = 0; i < 40; ++i) {
      const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (QueryBox(box, at(m1)).signedDistance < QueryBox(box, at(m2)).signedDistance)
        hi = m2;
      else
        lo = m1;
    }
  }
  const BoxQuery q = QueryBox(box, at((lo + hi) / 2));
  const float depth = round.radius - q.signedDistance;
  if (depth < -kContactSlop) return {};
  // The box's outward normal points toward the round shape, so it matches the "from b toward a"
  // rule only with the round shape as a. ContactBetween flips it for the other order.
  return {true, depth, q.normal, q.surface};
}

// Separating axes: the three face normals of each box and their cross products.
Contact BoxBox(const WorldShape& a, const WorldShape& b) {
  const Vec3 t = a.center - b.center;
  const float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
  // Half the length of the box's shadow on a unit axis.
  auto radiusAlong = [](const WorldShape& s, const float* h, Vec3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += h[i] * std::fabs(Dot(s.axes[static_cast<std::size_t>(i)], axis));
    return r;
  };
  float best = kInfinity;
  Vec3 bestAxis = Vec3::Up();
  // Returns false when the axis separates the boxes, which ends the whole test. Otherwise it keeps
  // the axis of least overlap, the shortest way out. Two cubes with half sizes of 1, set 1.8 apart
  // along x, overlap by 0.2 on x and by 2 on y and z, so x wins with depth 0.2.
  auto test = [&](Vec3 axis, bool edge) {
    const float len = axis.Length();
    if (len < 1e-6f) return true;  // parallel edges: covered by the face axes
    axis = axis / len;
    const float along = Dot(t, axis);
    const float overlap = radiusAlong(a, ha, axis) + radiusAlong(b, hb, axis) - std::fabs(along);
    if (overlap < -kContactSlop) return false;
    // Face axes win ties, so boxes resting flat do not wobble between edges.
    if (overlap + (edge ? 1e-3f : 0.0f) < best) {
      best = overlap;
      bestAxis = along < 0 ? -axis : axis;
    }
    return true;
  };
  for (const Vec3& ax : a.axes)
    if (!test(ax, false)) return {};
  for (const Vec3& ax : b.axes)
    if (!test(ax, false)) return {};
  for (const Vec3& ea : a.axes)
    for (const Vec3& eb : b.axes)
      if (!test(Cross(ea, eb), true)) return {};
  // The point is the spot on b nearest a's centre, one representative point and not the whole
  // touching area. The solver works from normal and depth alone, so the point only reaches the
  // contact events.
  return {true, best, bestAxis, QueryBox(b, a.center).surface};
}

Contact ContactBetween(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Round && b.kind == K::Round) return RoundRound(a, b);
  if (a.kind == K::Round) return RoundBox(a, b);
  if (b.kind == K::Round) {
    Contact c = RoundBox(b, a);
    c.normal = -c.normal;
    return c;
  }
  return BoxBox(a, b);
}

bool IsDynamic(const RigidBody* b) { return b && !b->kinematic; }

bool InMask(int layerMask, int layer) {
  // A layer outside 0..31 matches no mask, not even kAllLayers. The range check must come first,
  // because shifting a 32-bit value by 32 or more is undefined.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

}  // namespace

// --- Colliders and bodies ------------------------------------------------

RigidBody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<RigidBody>(); }

void Collider::Awake() { Physics::Get(world()).Add(*this); }
void Collider::OnDestroy() { Physics::Get(world()).Remove(*this); }

WorldShape BoxCollider::Shape() const {
  const Transform& t = transform();
  const Quat r = t.rotation();
  const Vec3 s = t.lossyScale();
  WorldShape w;
  w.kind = WorldShape::Kind::Box;
  w.center = t.TransformPoint(center);
  w.axes = {r * Vec3::Right(), r * Vec3::Up(), r * Vec3::Forward()};
  // Absolute values keep the half sizes positive under a mirrored scale; QueryBox clamps between
  // -h and h and needs h to be no less than zero.
  w.half = Vec3{std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)} * 0.5f;
  return w;
}

WorldShape SphereCollider::Shape() const {
  WorldShape w;
  w.a = w.b = transform().TransformPoint(center);
  // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at scale
  // (1, 2, 1) becomes 1.
  w.radius = std::fabs(radius) * MaxAbs(transform().lossyScale());
  return w;
}

WorldShape CapsuleCollider::Shape() const {
  const Transform& t = transform();
  const Vec3 s = t.lossyScale();
  const int axis = std::clamp(direction, 0, 2);
  const float sc[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const float along = sc[axis];
  // The radius follows the larger of the two scales across the capsule, while the height follows
  // the scale along it.
  const float across = std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
  const Vec3 localAxis = axis == 0 ? Vec3::Right() : axis == 1 ? Vec3::Up() : Vec3::Forward();
  WorldShape w;
  w.radius = std::fabs(radius) * across;
  // Height includes both round caps. Height 2 and radius 0.5 along y at scale (1, 2, 1) give 2 * 2
  // * 0.5 - 0.5 = 1.5 on each side of the middle. A height below the diameter gives 0, and the
  // capsule becomes a sphere.
  const float halfSegment = std::max(0.0f, std::fabs(height) * along * 0.5f - w.radius);
  const Vec3 mid = t.TransformPoint(center);
  const Vec3 dir = t.rotation() * localAxis;
  w.a = mid - dir * halfSegment;
  w.b = mid + dir * halfSegment;
  return w;
}

void RigidBody::Awake() {
  // Starts the position history here, so a kinematic body's first step does not read its distance
  // from the origin as speed.
  lastPosition_ = transform().position();
  Physics::Get(world()).Add(*this);
}

void RigidBody::OnDestroy() { Physics::Get(world()).Remove(*this); }

// A mass of zero or less counts as 1, which keeps the division valid.
float RigidBody::InverseMass() const { return mass > 0 ? 1.0f / mass : 1.0f; }

// An impulse changes velocity at once. A force is summed with others until the next Integrate,
// which scales it by inverse mass and clears it; a disabled body keeps its sum until it is enabled
// again.
void RigidBody::AddForce(Vec3 v, ForceMode mode) {
  if (!IsFinite(v)) {
    world().log().Warning("RigidBody::AddForce on '" + gameObject().name + "': ignoring a non-finite vector");
    return;
  }
  if (kinematic) return;  // code moves kinematic bodies
  if (mode == ForceMode::Impulse)
    velocity += v * InverseMass();
  else
    pendingForce_ += v;
}

// --- Physics world ---------------------------------------------------------

struct Physics::Entry {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  RigidBody* body = nullptr;  // null: static scenery
  WorldShape shape;
  Vec3 boundsCenter;
  float boundsRadius = 0;
  bool moved = false;  // its body was pushed since the shape was taken

  void Refresh() {
    shape = collider->Shape();
    Bounds(shape, boundsCenter, boundsRadius);
    moved = false;
  }
};

Physics::Physics(World& world) : world_(world) {
  // The callback holds this object's address, so the object must stay in place for as long as the
  // world may run the step.
  world_.SetPhysicsStep([this](double dt) { Step(static_cast<float>(dt)); });
}

// Adding the same collider twice is ignored. Serials only grow and removal keeps the order, so
// serials_ stays sorted; Deliver's binary search depends on that.
void Physics::Add(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
  colliders_.push_back(&c);
  serials_.push_back(nextSerial_++);
}

void Physics::Remove(Collider& c) {
  auto it = std::find(colliders_.begin(), colliders_.end(), &c);
  if (it == colliders_.end()) return;
  // Erase the serial first, while the iterator still gives the index; both vectors must lose the
  // same slot.
  serials_.erase(serials_.begin() + (it - colliders_.begin()));
  colliders_.erase(it);
}

void Physics::Add(RigidBody& b) {
  if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
}

void Physics::Remove(RigidBody& b) { std::erase(bodies_, &b); }

void Physics::Step(float dt) {
  // Beyond having nothing to simulate, a zero dt would make VelocityOf divide by zero.
  if (dt <= 0) return;
  Integrate(dt);
  std::vector<Entry> entries = Gather();
  std::vector<Pair> now = Resolve(entries, dt);
  // Positions are recorded after Resolve, which reads the old ones for kinematic velocity, and
  // before Deliver, so a move made in a handler counts toward the next step's velocity.
  for (RigidBody* b : bodies_) b->lastPosition_ = b->transform().position();
  Deliver(now);
}

void Physics::Integrate(float dt) {
  for (RigidBody* b : bodies_) {
    if (!b->isActiveAndEnabled()) continue;
    // Cleared each step and set again by Resolve, so a body that leaves the ground loses the flag
    // in the same step.
    b->touchingGround_ = false;
    if (b->kinematic) {
      // Drops force gathered before the body was made kinematic, so it does not burst out when the
      // body turns dynamic again.
      b->pendingForce_ = {};
      continue;
    }
    if (!IsFinite(b->velocity)) {
      world_.log().Warning("RigidBody on '" + b->gameObject().name + "': velocity is not finite; stopping it");
      b->velocity = {};
    }
    Vec3 accel = b->pendingForce_ * b->InverseMass();
    if (b->useGravity) accel += gravity;
    b->pendingForce_ = {};
    // The step moves by the mean of the old and new velocity: exact for a
    // constant pull, so a thrown body follows its ballistic arc and lands
    // where it was aimed whatever the step length.
    const Vec3 before = b->velocity;
    // From rest with gravity -9.81 and a step of 0.02, velocity becomes -0.1962 and the move is
    // -0.001962, the same as half g t squared.
    b->velocity += accel * dt;
    b->transform().Translate(Sweep(*b, (before + b->velocity) * (0.5f * dt)));
  }
}

Vec3 Physics::Sweep(RigidBody& body, Vec3 move) const {
  // A fast body could step right through a thin wall. Sweep a ball inside
  // its collider and stop it a little way into what it would hit, so the
  // contact is found and solved this step.
  const Collider* c = body.gameObject().GetComponent<Collider>();
  // Looks at a collider on the body's own object. Without an enabled solid one there, the body
  // makes its full move unswept.
  if (!c || c->isTrigger || !c->isActiveAndEnabled()) return move;
  const WorldShape shape = c->Shape();
  const bool round = shape.kind == WorldShape::Kind::Round;
  const float size = round ? shape.radius : std::min({shape.half.x, shape.half.y, shape.half.z});
  const float length = move.Length();
  if (size <= 0 || length <= size * 0.5f) return move;
  const Vec3 center = round ? (shape.a + shape.b) * 0.5f : shape.center;
  // The smaller ball leaves room to overlap the target. A sphere of radius 0.5 moving 2 toward a
  // wall 1 from its centre casts a ball of 0.4, which stops after 0.6, so the sphere ends 0.1 deep
  // and Resolve finds the contact. The body's own colliders are ignored.
  const auto hit = Cast(center, size * 0.8f, move, length, kAllLayers, QueryTriggers::Ignore, &body);
  return hit ? move * (hit->distance / length) : move;
}

std::vector<Physics::Entry> Physics::Gather() const {
  std::vector<Entry> out;
  out.reserve(colliders_.size());
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i];
    if (!c->isActiveAndEnabled()) continue;
    RigidBody* body = c->attachedRigidbody();
    // A collider whose body is switched off acts as static scenery.
    if (body && !body->isActiveAndEnabled()) body = nullptr;
    Entry e{c, serials_[i], body, {}, {}, 0};
    e.Refresh();
    out.push_back(e);
  }
  return out;
}

namespace {

// A kinematic body's speed comes from how far code moved it since the last step, not from its
// velocity field: 0.1 in a step of 0.02 counts as 5. Scenery has no speed.
Vec3 VelocityOf(const RigidBody* b, float dt, Vec3 lastPosition) {
  if (!b) return {};
  if (b->kinematic) return (b->transform().position() - lastPosition) / dt;
  return b->velocity;
}

struct IndexPair {
  std::size_t i, j;  // i < j
};

// Entries whose bounding boxes overlap (sweep and prune along x), in
// (i, j) order so that contacts are found, solved and reported in
// collider order.
template <class Entries>
std::vector<IndexPair> Overlapping(const Entries& entries) {
  std::vector<std::size_t> order(entries.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  auto minX = [&](std::size_t k) { return entries[k].boundsCenter.x - entries[k].boundsRadius; };
  auto maxX = [&](std::size_t k) { return entries[k].boundsCenter.x + entries[k].boundsRadius; };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return minX(a) < minX(b) || (minX(a) == minX(b) && a < b); });
  std::vector<IndexPair> out;
  for (std::size_t p = 0; p < order.size(); ++p) {
    const auto& a = entries[order[p]];
    // Entries are sorted by their low x edge, so once one starts past a's high edge, every later
    // one does too and the scan can stop.
    for (std::size_t q = p + 1; q < order.size() && minX(order[q]) <= maxX(order[p]) + kContactSlop; ++q) {
      const auto& b = entries[order[q]];
      const float reach = a.boundsRadius + b.boundsRadius + kContactSlop;
      if (std::fabs(a.boundsCenter.y - b.boundsCenter.y) > reach) continue;
      if (std::fabs(a.boundsCenter.z - b.boundsCenter.z) > reach) continue;
      // Smaller index first, so a given pair of colliders gets the same (idA, idB) key in every
      // step.
      out.push_back({std::min(order[p], order[q]), std::max(order[p], order[q])});
    }
  }
  std::sort(out.begin(), out.end(), [](IndexPair a, IndexPair b) { return a.i < b.i || (a.i == b.i && a.j < b.j); });
  return out;
}

}  // namespace

std::vector<Physics::Pair> Physics::Resolve(std::vector<Entry>& entries, float dt) {
  std::vector<Pair> pairs;
  std::vector<IndexPair> solids;  // solid contacts, solved again in later passes

  // Separates the two bodies, then changes their velocities. Only dynamic bodies have weight here,
  // so kinematic bodies and scenery act as immovable.
  auto solve = [&](Entry& ea, Entry& eb, const Contact& c) {
    RigidBody* a = ea.body;
    RigidBody* b = eb.body;
    const float wa = IsDynamic(a) ? a->InverseMass() : 0.0f;
    const float wb = IsDynamic(b) ? b->InverseMass() : 0.0f;
    // Set before the early return below, so a body resting within the slop, with no real overlap,
    // still counts as grounded.
    if (IsDynamic(a) && c.normal.y > kGroundNormalY) a->touchingGround_ = true;
    if (IsDynamic(b) && -c.normal.y > kGroundNormalY) b->touchingGround_ = true;
    const float sum = wa + wb;
    if (sum <= 0 || c.depth <= 0) return;
    const Vec3 push = c.normal * c.depth;
    if (wa > 0) {
      // Each side moves in proportion to its inverse mass, so the lighter one yields more: masses
      // 1 and 3 split the push as 0.75 and 0.25.
      a->transform().Translate(push * (wa / sum));
      ea.moved = true;
    }
    if (wb > 0) {
      b->transform().Translate(push * (-wb / sum));
      eb.moved = true;
    }
    const Vec3 rel =
        VelocityOf(a, dt, a ? a->lastPosition_ : Vec3{}) - VelocityOf(b, dt, b ? b->lastPosition_ : Vec3{});
    const float vn = Dot(rel, c.normal);
    // Already moving apart, so there is nothing to stop. This also keeps later passes from
    // bouncing a pair a second time.
    if (vn >= 0) return;
    const float e = std::max(ea.collider->bounciness, eb.collider->bounciness);
    // A body of mass 1 that hits scenery at 10 with bounciness 0.5 gets 1.5 * 10 = 15, which turns
    // -10 into +5.
    const float jn = -(1 + e) * vn / sum;
    Vec3 impulse = c.normal * jn;
    // Friction takes out sliding speed, at most mu times the normal impulse.
    const Vec3 slide = rel - c.normal * vn;
    const float slideSpeed = slide.Length();
    if (slideSpeed > 1e-6f) {
      const float mu = (ea.collider->friction + eb.collider->friction) * 0.5f;
      // slideSpeed / sum is the impulse that would stop the slide entirely. With sum 1, mu 0.4 and
      // jn 15 the limit is 6, so a slide of 3 stops dead and a slide of 10 drops to 4.
      impulse -= slide / slideSpeed * std::min(slideSpeed / sum, mu * jn);
    }
    if (wa > 0) a->velocity += impulse * wa;
    if (wb > 0) b->velocity -= impulse * wb;
  };

  for (const IndexPair& candidate : Overlapping(entries)) {
    const std::size_t i = candidate.i, j = candidate.j;
    Entry& ea = entries[i];
    Entry& eb = entries[j];
    // Two pieces of scenery are skipped even if one is a trigger, so a trigger needs a body on at
    // least one side to fire.
    if (!ea.body && !eb.body) continue;
    if (ea.body == eb.body) continue;  // two colliders of one body
    const bool trigger = ea.collider->isTrigger || eb.collider->isTrigger;
    // Solid contacts need a dynamic body to push. Triggers pass this check, so a kinematic body
    // can still set one off.
    if (!trigger && !IsDynamic(ea.body) && !IsDynamic(eb.body)) continue;
    if (ea.moved) ea.Refresh();
    if (eb.moved) eb.Refresh();
    if (Distance(ea.boundsCenter, eb.boundsCenter) > ea.boundsRadius + eb.boundsRadius + kContactSlop) continue;
    const Contact c = ContactBetween(ea.shape, eb.shape);
    if (!c.touching) continue;
    pairs.push_back(Pair{ea.collider, eb.collider, ea.serial, eb.serial, trigger, c.point, c.normal, {}});
    if (trigger) continue;
    // Must be read before solve changes the velocities, so handlers learn how hard the impact was.
    // Trigger pairs leave it at zero.
    pairs.back().relativeVelocity = VelocityOf(ea.body, dt, ea.body ? ea.body->lastPosition_ : Vec3{}) -
                                    VelocityOf(eb.body, dt, eb.body ? eb.body->lastPosition_ : Vec3{});
    solve(ea, eb, c);
    solids.push_back({i, j});
  }
  // Later passes settle stacks and bodies pushed into each other by the first.
  for (int pass = 1; pass < kSolverPasses; ++pass) {
    for (const IndexPair& s : solids) {
      Entry& ea = entries[s.i];
      Entry& eb = entries[s.j];
      // Solving an earlier contact in this pass may have moved either body, so shapes are taken
      // again for each contact.
      ea.Refresh();
      eb.Refresh();
      const Contact c = ContactBetween(ea.shape, eb.shape);
      if (c.touching) solve(ea, eb, c);
    }
  }
  return pairs;
}

namespace {

// The enabled components that hear about a collider's contacts.
std::vector<Ref<Component>> Listeners(Collider& c) {
  std::vector<Ref<Component>> out;
  auto addFrom = [&](GameObject& o) {
    for (auto& comp : o.components()) out.emplace_back(comp.get());
  };
  addFrom(c.gameObject());
  if (RigidBody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    addFrom(body->gameObject());
  return out;
}

bool Live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

enum class Phase { Enter, Exit };

void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool trigger, Phase phase, Vec3 point, Vec3 normal,
            Vec3 relativeVelocity) {
  if (!Live(self) || !Live(other)) return;
  for (auto& ref : Listeners(*self)) {
    // A handler may have switched off or destroyed either side.
    if (!Live(self) || !Live(other)) return;
    // An earlier handler may have destroyed this component, which leaves the reference empty.
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (trigger) {
      if (phase == Phase::Enter)
        c->OnTriggerEnter(*other);
      else
        c->OnTriggerExit(*other);
    } else {
      const Collision col{*other, other->attachedRigidbody(), point, normal, relativeVelocity};
      if (phase == Phase::Enter)
        c->OnCollisionEnter(col);
      else
        c->OnCollisionExit(col);
    }
  }
}

}  // namespace

// Compares this step's pairs with the last step's by serial key. A pair in both lists gets no
// event, one only in the old list gets an exit, and one only in the new list gets an enter. Both
// sides are told, with normal and velocity negated for the second.
void Physics::Deliver(const std::vector<Pair>& now) {
  auto key = [](const Pair& p) { return std::pair{p.idA, p.idB}; };
  auto contains = [&](const std::vector<Pair>& list, const Pair& p) {
    // The binary search needs both lists sorted by key. Resolve provides that by emitting pairs in
    // (i, j) order, with serials rising along colliders_.
    auto it =
        std::lower_bound(list.begin(), list.end(), p, [&](const Pair& x, const Pair& y) { return key(x) < key(y); });
    return it != list.end() && key(*it) == key(p);
  };
  // The stored list is replaced before any handler runs, and the loops below walk lists that
  // handlers do not reach.
  const std::vector<Pair> before = std::exchange(touching_, now);
  for (const Pair& p : before) {
    if (contains(now, p)) continue;
    if (!Live(p.a) || !Live(p.b)) continue;  // switched off or gone: no exit
    // An exit carries the point, normal and velocity of the last step in which the pair touched.
    Notify(p.a, p.b, p.trigger, Phase::Exit, p.point, p.normal, p.relativeVelocity);
    Notify(p.b, p.a, p.trigger, Phase::Exit, p.point, -p.normal, -p.relativeVelocity);
  }
  for (const Pair& p : now) {
    if (contains(before, p)) continue;
    Notify(p.a, p.b, p.trigger, Phase::Enter, p.point, p.normal, p.relativeVelocity);
    Notify(p.b, p.a, p.trigger, Phase::Enter, p.point, -p.normal, -p.relativeVelocity);
  }
}

// --- Queries ---------------------------------------------------------------

std::optional<Hit> Physics::Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask,
                                 QueryTriggers triggers, const RigidBody* ignore) const {
  // Written as !(radius >= 0) so that NaN is refused along with negative values.
  if (!IsFinite(origin) || !IsFinite(direction) || direction.SqrLength() < 1e-12f || !(radius >= 0) ||
      std::isnan(maxDistance)) {
    world_.log().Warning("Physics cast: bad origin, direction or radius; nothing hit");
    return std::nullopt;
  }
  const Vec3 dir = direction.Normalized();
  std::optional<Hit> best;
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
    if (!InMask(layerMask, c->gameObject().layer)) continue;
    if (ignore && c->attachedRigidbody() == ignore) continue;
    const WorldShape shape = c->Shape();
    if (SignedDistance(shape, origin) < radius) continue;  // starts inside
    Vec3 bc;
    float br;
    Bounds(shape, bc, br);
    br += radius + kCastEpsilon;
    // Only march where the ray crosses the shape's bounding sphere.
    const Vec3 oc = origin - bc;
    const float b = Dot(oc, dir);
    // The ray meets the bounding sphere at t = -b ± root. A sphere of radius 1 centred 10 ahead
    // gives b = -10 and disc = 100 - 99 = 1, so the march covers 9 to 11. For a sphere behind the
    // start the upper end is negative and the march does not run.
    const float disc = b * b - (Dot(oc, oc) - br * br);
    if (disc < 0) continue;
    const float root = std::sqrt(disc);
    // Marching past the best hit so far is pointless, so each hit shortens the range for the
    // colliders after it.
    const float reach = best ? std::min(maxDistance, best->distance) : maxDistance;
    const float limit = std::min(-b + root, reach);
    float t = std::max(-b - root, 0.0f);
    for (int k = 0; k < kMaxMarchSteps && t <= limit; ++k) {
      const Vec3 p = origin + dir * t;
      const float gap = SignedDistance(shape, p) - radius;
      if (gap < kCastEpsilon) {
        const Vec3 n = SurfaceNormal(shape, p);
        // p is the centre of the cast ball, so stepping back by its radius along the normal gives
        // the point on the surface. Distance is how far the centre travelled.
        best = Hit{p - n * radius, n, t, c};
        break;
      }
      t += gap;
    }
  }
  return best;
}

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                    QueryTriggers triggers) const {
  return Cast(origin, 0, direction, maxDistance, layerMask, triggers);
}

std::optional<Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask,
                                       QueryTriggers triggers) const {
  return Cast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, QueryTriggers triggers) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
    if (!InMask(layerMask, c->gameObject().layer)) continue;
    // Signed distance is negative inside a shape, so colliders that contain the centre count as
    // well as those the sphere just touches.
    if (SignedDistance(c->Shape(), center) <= radius) out.push_back(c);
  }
  return out;
}

}  // namespace eng
