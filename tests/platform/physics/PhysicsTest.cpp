/*
 * Builds small scenes, steps them by whole frames of 0.02 s and compares the outcome with figures
 * worked out by hand from the laws of motion. It covers falling and resting, bounce and friction,
 * contact events, casts and the refusal of bad numbers. Contact events reach the tests through
 * ContactLog components, which Listen() points at one shared list, so the order of events across
 * objects is checked too. Tests that run several cases in one world destroy their objects and step
 * a frame before building the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/SceneFixture.h"
#include "tests/support/CasePrint.h"

using namespace eng;

namespace {

// Writes every contact event it hears as "<who> <event> <other>".
class ContactLog : public Component {
  HB_COMPONENT(ContactLog)

 public:
  // Must be set before the first contact, since Note() writes through it unchecked; Listen() does
  // that. The list of collisions may stay null.
  std::vector<std::string>* out = nullptr;
  std::vector<Collision>* collisions = nullptr;
  void OnTriggerEnter(Collider& o) override { Note("trigger-enter", o); }
  void OnTriggerExit(Collider& o) override { Note("trigger-exit", o); }
  void OnCollisionEnter(const Collision& c) override {
    Note("collision-enter", c.other);
    if (collisions) collisions->push_back(c);
  }
  void OnCollisionExit(const Collision& c) override { Note("collision-exit", c.other); }

 private:
  // The first name is that of the object holding the log, not of the collider that touched, which
  // matters when the collider sits on a child.
  void Note(const char* what, Collider& other) {
    out->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
  }
};

// Switches off whatever enters, then destroys its own object.
class Grabber : public Component {
  HB_COMPONENT(Grabber)

 public:
  // The collider passed in is used before the object destroys itself, and nothing of this
  // component is touched after that call.
  void OnTriggerEnter(Collider& o) override {
    o.gameObject().SetActive(false);
    world().Destroy(&gameObject());
  }
};

class PhysicsTest : public SceneFixture {
 protected:
  // Shared by all the listeners of a test, so the entries stand in the order in which the handlers
  // ran.
  std::vector<std::string> events;

  // The box is 1 high and centred at -0.5, which puts its top face at y = 0. A resting body's
  // height is then just its own half height.
  GameObject* Ground() {
    GameObject* g = Make("Ground", {0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {20, 1, 20};
    return g;
  }
  ContactLog* Listen(GameObject* o) {
    auto* l = o->AddComponent<ContactLog>();
    l->out = &events;
    return l;
  }
  Physics& physics() { return Physics::Get(world); }
};

// --- Falling and resting ------------------------------------------------------

TEST_F(PhysicsTest, EachShapeFallsAndRestsOnTheGround) {
  struct Case {
    const char* shape;
    float restY;       // centre height when resting on y = 0
    bool groundFirst;  // which side of the contact pair the body is on
  };
  for (Case c : {Case{"sphere", 0.5f, true}, Case{"capsule", 1.0f, true}, Case{"box", 0.5f, true},
                 Case{"box made before the ground", 0.5f, false}}) {
    SCOPED_TRACE(c.shape);
    if (c.groundFirst) Ground();
    GameObject* body = Make(c.shape, {0, 4, 0});
    if (!std::strcmp(c.shape, "sphere")) body->AddComponent<SphereCollider>();
    if (!std::strcmp(c.shape, "capsule")) body->AddComponent<CapsuleCollider>();
    // Comparing three letters catches both box cases, whose names differ only after that.
    if (!std::strncmp(c.shape, "box", 3)) body->AddComponent<BoxCollider>();
    auto* rb = body->AddComponent<RigidBody>();
    if (!c.groundFirst) Ground();
    // A fall of 3.5 m takes about 0.85 s, so 150 frames, or 3 s, leave ample time to settle.
    Frames(150);
    EXPECT_NEAR(body->transform().position().y, c.restY, 0.02f);
    EXPECT_NEAR(rb->velocity.y, 0, 0.25f);
    EXPECT_TRUE(rb->touchingGround());
    // The loop runs over a copy of the root list, so it does not depend on whether Destroy changes
    // the original.
    for (GameObject* r : std::vector<GameObject*>(world.roots())) world.Destroy(r);
    Frames(1);
  }
}

TEST_F(PhysicsTest, FreeFallFollowsWorldGravityAndForcesDifferFromImpulses) {
  physics().gravity = {0, -20, 0};
  GameObject* a = Make("a", {0, 100, 0});
  auto* fall = a->AddComponent<RigidBody>();
  GameObject* b = Make("b", {10, 100, 0});
  auto* pushed = b->AddComponent<RigidBody>();
  pushed->useGravity = false;
  pushed->mass = 2;
  // In numbers, 4 / 2 * 0.02 = 0.04 m/s. The second frame below must add nothing, so the stored
  // force has to be cleared after it is used.
  pushed->AddForce({4, 0, 0}, ForceMode::Force);  // one step: v = F/m * dt
  GameObject* c = Make("c", {20, 100, 0});
  auto* kicked = c->AddComponent<RigidBody>();
  kicked->useGravity = false;
  kicked->mass = 2;
  kicked->AddForce({4, 0, 0}, ForceMode::Impulse);  // at once: v = I/m
  // Checked before any frame has run: an impulse changes the velocity inside the call, to 4 / 2 =
  // 2 m/s.
  EXPECT_FLOAT_EQ(kicked->velocity.x, 2);
  Frames(1);
  EXPECT_FLOAT_EQ(fall->velocity.y, -20 * 0.02f);
  EXPECT_NEAR(pushed->velocity.x, 4.0f / 2 * 0.02f, 1e-6f);
  EXPECT_FLOAT_EQ(kicked->velocity.x, 2);
  Frames(1);
  EXPECT_NEAR(pushed->velocity.x, 0.04f, 1e-6f) << "a force lasts one step";
  // The exact drop is 0.016 m. Updating the speed first and then moving at the new speed would
  // give 0.008 + 0.016 = 0.024 m, far outside the tolerance, so the step has to account for the
  // change of speed within it.
  EXPECT_NEAR(a->transform().position().y, 100 - 0.5f * 20 * 0.04f * 0.04f, 1e-4f)
      << "two steps fall exactly as far as a steady pull takes a body in 0.04 s";
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
  Ground();
  GameObject* crate = Make("crate", {0, 0.5f, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<RigidBody>();
  GameObject* pusher = Make("pusher", {-2, 0.5f, 0});
  pusher->AddComponent<BoxCollider>();
  auto* rb = pusher->AddComponent<RigidBody>();
  rb->kinematic = true;
  // The pusher travels 60 * 0.05 = 3 m, from x = -2 to 1, and so runs well into the crate's
  // starting place.
  for (int i = 0; i < 60; ++i) {
    pusher->transform().Translate({0.05f, 0, 0});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(pusher->transform().position().y, 0.5f);
  EXPECT_GT(crate->transform().position().x, 0.9f) << "the crate is pushed ahead";
  // Both boxes are 1 wide, so centres 1 apart means faces just touching; a hundredth of overlap is
  // tolerated.
  EXPECT_GE(crate->transform().position().x - pusher->transform().position().x, 0.99f) << "no overlap left";
}

TEST_F(PhysicsTest, FastBodiesHitThinWallsInsteadOfSteppingThrough) {
  GameObject* wall = Make("Wall", {5, 0, 0});
  wall->AddComponent<BoxCollider>()->size = {0.05f, 4, 4};
  Listen(wall);
  // At 20 m/s a step covers 0.4 m, also many times the wall's thickness of 0.05 m.
  for (float speed : {20.0f, 100.0f}) {  // 100 m/s steps 2 m: from 4 straight to 6
    SCOPED_TRACE(speed);
    // The wall and its log outlive each ball, so the list is emptied before the next speed.
    events.clear();
    GameObject* ball = Make("Ball", {0, 0, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* rb = ball->AddComponent<RigidBody>();
    rb->useGravity = false;
    rb->velocity = {speed, 0, 0};
    Frames(30);
    EXPECT_LT(ball->transform().position().x, 5);
    EXPECT_LE(rb->velocity.x, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Wall collision-enter Ball"}));
    world.Destroy(ball);
    Frames(1);
  }
}

TEST_F(PhysicsTest, SameSceneRunsIdenticallyTwice) {
  // Each run has an App of its own, so nothing can carry over from the first to the second except
  // through state shared by the whole process.
  auto run = [](std::vector<float>& out) {
    App app{AppOptions{}};
    World& w = app.world();
    GameObject* g = w.CreateObject("Ground");
    g->transform().SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {20, 1, 20};
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 6; ++i) {
      GameObject* o = w.CreateObject("b" + std::to_string(i));
      // The bodies alternate between box and sphere, sit 0.3 m out of line and move sideways at
      // different speeds, so that the pile collapses through many uneven contacts.
      o->transform().SetPosition({0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i), 0});
      if (i % 2)
        o->AddComponent<SphereCollider>();
      else
        o->AddComponent<BoxCollider>();
      o->AddComponent<RigidBody>()->velocity = {0.5f, 0, 0.25f * static_cast<float>(i)};
      bodies.push_back(o);
    }
    for (int f = 0; f < 200; ++f) app.Step(0.02);
    for (GameObject* o : bodies) {
      const Vec3 p = o->transform().position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
  };
  std::vector<float> first, second;
  run(first);
  run(second);
  // The floats are compared exactly. A tolerance would hide a dependence on, say, the order of
  // memory addresses.
  EXPECT_EQ(first, second);
}

TEST_F(PhysicsTest, AStackOfBoxesRestsEachOnTheOneBelow) {
  // The solver goes over the stack's contacts again after the first pass;
  // a single pass leaves each box sinking into the one below.
  Ground();
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 4; ++i) {
    // The boxes start at 0.6, 1.65, 2.7 and 3.75, leaving 0.1 m under the first and 0.05 m between
    // neighbours, so that they land one after another.
    GameObject* box = Make("box" + std::to_string(i), {0, 0.6f + 1.05f * static_cast<float>(i), 0});
    box->AddComponent<BoxCollider>();
    box->AddComponent<RigidBody>();
    boxes.push_back(box);
  }
  Frames(200);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(boxes[static_cast<std::size_t>(i)]->transform().position().y, 0.5f + static_cast<float>(i), 0.02f);
  }
}

// --- Contact response ---------------------------------------------------------

struct BounceCase {
  const char* name;
  float ball, ground;  // bounciness of each side
  float rebound;       // speed after the bounce over the speed of impact
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// messages, in place of raw bytes.
void PrintTo(const BounceCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "ball", c.ball, "ground", c.ground, "rebound", c.rebound);
}

class Bounces : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// The greater of the two values decides, not their average or product: 0.8 against 0.5 gives 0.8.
TEST_P(Bounces, ABallReboundsWithTheLivelierSidesBounciness) {
  GameObject* ground = Ground();
  ground->GetComponent<BoxCollider>()->bounciness = GetParam().ground;
  GameObject* ball = Make("Ball", {0, 3, 0});
  ball->AddComponent<SphereCollider>()->bounciness = GetParam().ball;
  auto* rb = ball->AddComponent<RigidBody>();
  std::vector<Collision> hits;
  Listen(ball)->collisions = &hits;
  // Stopping at the first recorded hit lets the velocity be read in the frame of the bounce,
  // before gravity has worn it down. The limit of 100 frames ends the loop if no hit comes.
  for (int i = 0; i < 100 && hits.empty(); ++i) Frames(1);
  ASSERT_EQ(hits.size(), 1u);
  // The ball comes down, so its relative velocity is negative; the sign is turned to get a speed.
  // A fall of 2.5 m gives about 7 m/s, well over the 5 demanded below.
  const float impact = -hits[0].relativeVelocity.y;
  ASSERT_GT(impact, 5.0f);
  EXPECT_NEAR(rb->velocity.y / impact, GetParam().rebound, 0.01f);
}

// The name in each row becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, Bounces,
                         ::testing::Values(BounceCase{"swipe_ball_on_plain_ground", 0.3f, 0, 0.3f},
                                           BounceCase{"dead_ball_on_a_springy_floor", 0, 0.6f, 0.6f},
                                           BounceCase{"both_springy", 0.8f, 0.5f, 0.8f},
                                           BounceCase{"both_dead", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlideCase {
  const char* name;
  // A grip of 0 against 0.6 acts as 0.3, so the box slides twice as far as with 0.6 on both sides.
  float box, ground;  // friction of each side, averaged
  float distance;     // where a box thrown at 3 m/s comes to rest; 0: it never does
};

void PrintTo(const SlideCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "box", c.box, "ground", c.ground, "distance", c.distance);
}

class Slides : public PhysicsTest, public ::testing::WithParamInterface<SlideCase> {};

// Friction takes mu * g off the sliding speed each second, so the box
// stops after v * v / (2 * mu * g).
TEST_P(Slides, AThrownBoxSlidesToRestAsItsFrictionSays) {
  Ground()->GetComponent<BoxCollider>()->friction = GetParam().ground;
  GameObject* box = Make("Box", {0, 0.5f, 0});
  box->AddComponent<BoxCollider>()->friction = GetParam().box;
  auto* rb = box->AddComponent<RigidBody>();
  rb->velocity = {3, 0, 0};
  // The slowest stop takes 3 / (0.3 * 9.81), about 1 s, so after 3 s a box with any friction in
  // the table is at rest.
  Frames(150);
  const float x = box->transform().position().x;
  // Zero marks the case without friction. At 3 m/s for 3 s the box reaches x = 9, still on the
  // ground, which ends at x = 10; a longer run would carry it over the edge.
  if (GetParam().distance == 0) {
    EXPECT_NEAR(rb->velocity.x, 3, 0.01f) << "nothing slows it";
    EXPECT_NEAR(x, 9, 0.05f);
    return;
  }
  EXPECT_NEAR(rb->velocity.x, 0, 0.01f);
  EXPECT_NEAR(x, GetParam().distance, 0.1f * GetParam().distance);
}

// The expected distances come to about 0.76 m for the defaults and 1.53 m for half the grip, and
// the test allows a tenth either way.
INSTANTIATE_TEST_SUITE_P(Table, Slides,
                         ::testing::Values(SlideCase{"defaults", 0.6f, 0.6f, 9 / (2 * 0.6f * 9.81f)},
                                           SlideCase{"half_the_grip", 0, 0.6f, 9 / (2 * 0.3f * 9.81f)},
                                           SlideCase{"ice", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AKinematicBodyHandsOnTheSpeedItMovesAt) {
  // A kinematic bat moved by code (as the player's rig is while an activity
  // holds it) sweeps into a free ball at 4 m/s, then stops. The ball leaves
  // at the bat's speed, measured from how far the bat moved this step.
  GameObject* bat = Make("Bat", {-1, 0, 0});
  bat->AddComponent<BoxCollider>();
  bat->AddComponent<RigidBody>()->kinematic = true;
  GameObject* ball = Make("Ball", {0.2f, 0, 0});
  ball->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* rb = ball->AddComponent<RigidBody>();
  rb->useGravity = false;
  Frames(5);  // the bat stands still a while first
  // 0.08 m a frame is 4 m/s. The gap between bat and ball is 0.45 m, so they meet around the sixth
  // frame and the bat is still moving then.
  for (int i = 0; i < 15; ++i) {
    bat->transform().Translate({0.08f, 0, 0});
    Frames(1);
  }
  Frames(10);
  EXPECT_NEAR(rb->velocity.x, 4, 0.1f);
  // Touching, the centres would be 0.5 + 0.25 = 0.75 m apart.
  EXPECT_GT(ball->transform().position().x - bat->transform().position().x, 1.0f) << "it flew off ahead of the bat";
}

// --- Contact events -------------------------------------------------------------

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothSidesOnce) {
  GameObject* zone = Make("Zone", {0, 0, 0});
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  Listen(zone);
  GameObject* walker = Make("Walker", {-3, 0, 0});
  walker->AddComponent<SphereCollider>()->radius = 0.25f;
  walker->AddComponent<RigidBody>()->kinematic = true;
  Listen(walker);
  // The walker goes from x = -3 to 3 and overlaps the zone while its centre is within 0.75 m, for
  // about 15 frames. One enter and one exit must come out of all of them.
  for (int i = 0; i < 60; ++i) {
    walker->transform().Translate({0.1f, 0, 0});
    Frames(1);
  }
  // For each event the zone, which was made first, is told before the walker.
  EXPECT_EQ(events, (std::vector<std::string>{"Zone trigger-enter Walker", "Walker trigger-enter Zone",
                                              "Zone trigger-exit Walker", "Walker trigger-exit Zone"}));
}

TEST_F(PhysicsTest, ABodyFallsThroughATriggerUnheldAndHearsItOnTheWay) {
  Ground();
  GameObject* zone = Make("Zone", {0, 2, 0});
  zone->AddComponent<BoxCollider>()->size = {4, 1, 4};
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  GameObject* ball = Make("Ball", {0, 4, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<RigidBody>();
  Listen(ball);
  Frames(25);  // 0.5 s: a free fall of 1.2 m would reach y = 2.8, at 4.9 m/s
  // The ball's centre is now near 2.77 and its underside near 2.27, already below the zone's top
  // at 2.5, so a zone that held it up would show here.
  EXPECT_NEAR(ball->transform().position().y, 4 - 0.5f * 9.81f * 0.25f, 0.05f) << "the zone does not hold it up";
  EXPECT_NEAR(rb->velocity.y, -9.81f * 0.5f, 0.05f) << "nor slow it";
  Frames(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f) << "it rests on the ground below";
  EXPECT_EQ(events, (std::vector<std::string>{"Ball trigger-enter Zone", "Ball trigger-exit Zone",
                                              "Ball collision-enter Ground"}));
}

TEST_F(PhysicsTest, CollisionEventsCarryTheOtherSideAndANormalTowardTheReceiver) {
  GameObject* ground = Ground();
  Listen(ground);
  GameObject* ball = Make("Ball", {0, 1, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<RigidBody>();
  std::vector<Collision> hits;
  Listen(ball)->collisions = &hits;
  Frames(40);
  ASSERT_EQ(events, (std::vector<std::string>{"Ground collision-enter Ball", "Ball collision-enter Ground"}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_GT(hits[0].normal.y, 0.99f);
  // The ground has a collider but no RigidBody, so there is no body to report.
  EXPECT_EQ(hits[0].otherBody, nullptr);
  EXPECT_LT(hits[0].relativeVelocity.y, -1.0f) << "the impact speed, before the contact stopped it";
  // Emptied so that the next check sees only what the lift-off causes.
  events.clear();
  rb->AddForce({0, 8, 0}, ForceMode::Impulse);
  Frames(5);
  EXPECT_EQ(events, (std::vector<std::string>{"Ground collision-exit Ball", "Ball collision-exit Ground"}));
}

TEST_F(PhysicsTest, WhichPairsReportContacts) {
  struct Case {
    const char* name;
    bool moverHasBody, moverKinematic, zoneIsTrigger;
    std::size_t expectedEvents;  // heard by the zone
  };
  // A trigger that is crossed gives an enter and an exit, hence 2. The dynamic body is stopped by
  // the scenery and stays there, hence an enter alone. A pair without any body reports nothing,
  // nor does a kinematic body against solid scenery.
  const Case cases[] = {
      {"static collider through a trigger", false, false, true, 0},
      {"kinematic body through a trigger", true, true, true, 2},
      {"kinematic body through solid scenery", true, true, false, 0},
      {"dynamic body into solid scenery", true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    GameObject* zone = Make("Zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = c.zoneIsTrigger;
    Listen(zone);
    GameObject* mover = Make("Mover", {-2, 0, 0});
    mover->AddComponent<SphereCollider>()->radius = 0.25f;
    if (c.moverHasBody) {
      auto* rb = mover->AddComponent<RigidBody>();
      rb->kinematic = c.moverKinematic;
      rb->useGravity = false;
      rb->velocity = {5, 0, 0};
    }
    for (int i = 0; i < 40; ++i) {
      // The dynamic mover is left to its velocity; the others are moved by hand, 4 m in all, from
      // x = -2 out to the far side of the zone.
      if (!c.moverHasBody || c.moverKinematic) mover->transform().Translate({0.1f, 0, 0});
      Frames(1);
    }
    EXPECT_EQ(events.size(), c.expectedEvents);
    world.Destroy(zone);
    world.Destroy(mover);
    Frames(1);
  }
}

TEST_F(PhysicsTest, DisabledListenersAndSwitchedOffCollidersHearNothing) {
  GameObject* zone = Make("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->isTrigger = true;
  ContactLog* zoneLog = Listen(zone);
  // Only the listener is switched off. The zone's collider still works, so the walker must get its
  // event all the same.
  zoneLog->SetEnabled(false);
  GameObject* walker = Make("Walker", {0, 0, 0});
  walker->AddComponent<SphereCollider>()->radius = 0.25f;
  walker->AddComponent<RigidBody>()->kinematic = true;
  Listen(walker);
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"Walker trigger-enter Zone"}));

  events.clear();
  box->SetEnabled(false);  // leaves without an exit
  Frames(2);
  EXPECT_TRUE(events.empty());

  // The listener comes back before the collider does, so that it is there to hear the new enter.
  zoneLog->SetEnabled(true);
  box->SetEnabled(true);  // still inside: a fresh enter
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Zone trigger-enter Walker", "Walker trigger-enter Zone"}));
}

TEST_F(PhysicsTest, HandlersMayDestroyOrDeactivateEitherSide) {
  // The zone's handler switches the walker off and destroys itself; the
  // walker, listed second, must then hear nothing and nothing may crash.
  GameObject* zone = Make("Zone");
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  zone->AddComponent<Grabber>();
  GameObject* walker = Make("Walker");
  walker->AddComponent<SphereCollider>();
  walker->AddComponent<RigidBody>()->kinematic = true;
  Listen(walker);
  Frames(3);
  // The walker's handler was due after the zone's in the same contact, so the physics must check
  // again that a receiver is still active before calling it.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(world.Find("Zone"), nullptr);
  // Bringing the walker back where the zone used to be shows that no contact with the destroyed
  // object was kept.
  walker->SetActive(true);
  Frames(2);
  EXPECT_TRUE(events.empty()) << "the zone is gone";
}

TEST_F(PhysicsTest, ColliderOnAChildMovesWithItsBodyAndTellsTheBodyObject) {
  Ground();
  GameObject* rider = Make("Rider", {0, 3, 0});
  auto* rb = rider->AddComponent<RigidBody>();
  Listen(rider);
  // The child has the only collider and the parent the only body, so the contact has to be traced
  // up to the body's object to reach the log there.
  GameObject* feet = world.CreateObject("Feet", &rider->transform());
  feet->transform().SetLocalPosition({0, -0.5f, 0});
  feet->AddComponent<SphereCollider>()->radius = 0.25f;
  Frames(120);
  // The sphere's centre hangs 0.5 below the rider and its radius is 0.25, so the rider comes to
  // rest at 0.75.
  EXPECT_NEAR(rider->transform().position().y, 0.75f, 0.02f);
  EXPECT_TRUE(rb->touchingGround());
  EXPECT_EQ(events, (std::vector<std::string>{"Rider collision-enter Ground"}));
}

// --- Casts --------------------------------------------------------------------------

TEST_F(PhysicsTest, RaysAndSpheresHitTheNearestMatchingSurface) {
  GameObject* sphere = Make("Sphere", {0, 0, 5});
  sphere->AddComponent<SphereCollider>()->radius = 1;
  GameObject* box = Make("Box", {0, 0, 10});
  box->AddComponent<BoxCollider>()->size = {2, 2, 2};
  box->layer = 3;
  GameObject* capsule = Make("Capsule", {5, 0, 0});
  capsule->AddComponent<CapsuleCollider>();  // radius 0.5, height 2, upright
  GameObject* zone = Make("Zone", {0, 0, 2});
  zone->AddComponent<BoxCollider>()->isTrigger = true;

  struct Case {
    const char* name;
    Vec3 origin, dir;
    float radius, max;
    int mask;
    QueryTriggers triggers;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  // The sphere's near side is at z = 5 - 1 = 4, the box's at 9 and the zone's at 1.5. The cap ray
  // passes 0.4 above the centre of the capsule's upper cap, where the surface is sqrt(0.25 - 0.16)
  // = 0.3 before x = 5, giving 4.7. The grazing sphere runs 0.4 outside the box's edge and by the
  // same sum touches at 9 - 0.3 = 8.7. A ray that starts inside a collider passes over it and
  // finds the next.
  const Case cases[] = {
      {"ray, nearest of two", {0, 0, 0}, {0, 0, 1}, 0, kInfinity, kAllLayers, QueryTriggers::Ignore, "Sphere", 4},
      {"ray, trigger when asked", {0, 0, 0}, {0, 0, 1}, 0, kInfinity, kAllLayers, QueryTriggers::Collide, "Zone", 1.5f},
      {"ray, mask skips layer 0", {0, 0, 0}, {0, 0, 1}, 0, kInfinity, 1 << 3, QueryTriggers::Ignore, "Box", 9},
      {"ray, short of the sphere", {0, 0, 0}, {0, 0, 1}, 0, 3.9f, kAllLayers, QueryTriggers::Ignore, nullptr, 0},
      {"ray, through a capsule cap",
       {0, 0.9f, 0},
       {1, 0, 0},
       0,
       10,
       kAllLayers,
       QueryTriggers::Ignore,
       "Capsule",
       4.7f},
      {"ray, past the capsule top", {0, 1.1f, 0}, {1, 0, 0}, 0, 10, kAllLayers, QueryTriggers::Ignore, nullptr, 0},
      {"ray, starting inside", {0, 0, 5}, {0, 0, 1}, 0, kInfinity, kAllLayers, QueryTriggers::Ignore, "Box", 4},
      {"sphere, grazes the box edge", {1.4f, 0, 0}, {0, 0, 1}, 0.5f, 20, 1 << 3, QueryTriggers::Ignore, "Box", 8.7f},
      {"sphere, thick ray hits earlier",
       {0, 0, 0},
       {0, 0, 1},
       0.5f,
       20,
       kAllLayers,
       QueryTriggers::Ignore,
       "Sphere",
       3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A ray is tried as a sphere of radius 0, so one table serves both kinds of cast.
    auto hit = physics().SphereCast(c.origin, c.radius, c.dir, c.max, c.mask, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name, c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 0.01f);
  }
  // Called with its defaults, the ray must pass the trigger at 1.5 and stop at the sphere, with
  // the normal pointing back at the origin.
  auto hit = physics().Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 4, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 0.01f);
}

TEST_F(PhysicsTest, NonFiniteMotionIsRefusedWithALogLine) {
  GameObject* ball = Make("Ball", {0, 5, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<RigidBody>();
  rb->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
  EXPECT_TRUE(Logged("non-finite vector"));
  // Writing the field goes round the check in AddForce, so this value can only be caught when the
  // step runs.
  rb->velocity = {0, std::numeric_limits<float>::infinity(), 0};
  Frames(1);
  EXPECT_TRUE(Logged("velocity is not finite"));
  // Had infinity reached the position, no later step could bring the body back.
  const Vec3 p = ball->transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(PhysicsTest, CastsWithBadInputLogAndHitNothing) {
  GameObject* sphere = Make("Sphere", {0, 0, 5});
  sphere->AddComponent<SphereCollider>();
  // The sphere stands on the z axis, yet a direction of zero length points nowhere and must give
  // no hit, not a division by zero.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}).has_value());
  EXPECT_TRUE(Logged("Physics cast"));
  EXPECT_FALSE(physics().SphereCast({0, 0, 0}, -1, {0, 0, 1}).has_value());
}

}  // namespace
