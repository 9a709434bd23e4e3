// The physics golden scene, in the habit of Box2D's determinism test: a
// falling stack, a bouncing ball, a box sliding to rest and a kinematic
// pusher, stepped at 60 frames a second with a short and a long hitch.
// SceneHash() is a hash of every body's final position and velocity.
//
// The hash covers the exact bits. A physics step is made of IEEE additions,
// multiplications, divisions and square roots in single precision, which
// every target rounds the same way (g++ and clang on x86-64, em++ on
// WebAssembly), in an order no compiler may change without fast-math, and
// the build turns off fused multiply-adds (-ffp-contract=off), which would
// round once where the source rounds twice. Nothing in the scene turns, so
// no sine or cosine (whose last bit differs between libraries) is ever
// called. So no quantising is needed; a stored hash that changes means the
// simulation changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"

namespace golden {

// Moves its kinematic body at a steady speed for a number of fixed steps.
class Pusher : public eng::Component {
  HB_COMPONENT(Pusher)

 public:
  eng::Vec3 step;  // per fixed step
  int stepsLeft = 0;
  void FixedUpdate() override {
    if (stepsLeft-- > 0) transform().Translate(step);
  }
};

struct Body {
  std::string name;
  eng::RigidBody* rb;
};

inline eng::RigidBody* AddBody(eng::World& w, std::vector<Body>& bodies, const std::string& name, eng::Vec3 at,
                               bool sphere) {
  eng::GameObject* o = w.CreateObject(name);
  o->transform().SetPosition(at);
  if (sphere)
    o->AddComponent<eng::SphereCollider>();
  else
    o->AddComponent<eng::BoxCollider>();
  auto* rb = o->AddComponent<eng::RigidBody>();
  bodies.push_back({name, rb});
  return rb;
}

// Builds the scene in `w`, runs it and returns the bodies in creation order.
inline std::vector<Body> RunScene(eng::World& w) {
  std::vector<Body> bodies;
  eng::GameObject* ground = w.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<eng::BoxCollider>()->size = {40, 1, 40};

  // A stack of four boxes dropped with small gaps, the second a little off centre.
  for (int i = 0; i < 4; ++i)
    AddBody(w, bodies, "stack" + std::to_string(i), {i == 1 ? 0.15f : 0.0f, 0.6f + 1.05f * static_cast<float>(i), 0},
            false);
  // A lively ball dropped from 4 m.
  AddBody(w, bodies, "ball", {6, 4, 0}, true)->gameObject().GetComponent<eng::Collider>()->bounciness = 0.6f;
  // A box thrown along the ground, friction bringing it to rest.
  AddBody(w, bodies, "slider", {-6, 0.5f, 3}, false)->velocity = {4, 0, 0};
  // A kinematic pusher shoving a crate for a second at 2 m/s.
  eng::RigidBody* pusher = AddBody(w, bodies, "pusher", {10, 0.5f, -3}, false);
  pusher->kinematic = true;
  auto* push = pusher->gameObject().AddComponent<Pusher>();
  push->step = {0.04f, 0, 0};
  push->stepsLeft = 50;
  AddBody(w, bodies, "crate", {11.2f, 0.5f, -3}, false);

  auto frames = [&w](int n, double dt) {
    for (int i = 0; i < n; ++i) w.Tick(dt);
  };
  frames(60, 1.0 / 60);
  frames(1, 0.1);  // a hitch: five fixed steps in one frame
  frames(60, 1.0 / 60);
  frames(1, 0.5);  // a long one: the step cap runs eight and drops the rest
  frames(120, 1.0 / 60);
  return bodies;
}

// FNV-1a over the bits of each body's position and velocity.
inline std::uint64_t SceneHash(const std::vector<Body>& bodies) {
  std::uint64_t h = 14695981039346656037ull;
  auto mix = [&h](float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (bits >> shift) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  for (const Body& b : bodies) {
    const eng::Vec3 p = b.rb->transform().position();
    for (float f : {p.x, p.y, p.z, b.rb->velocity.x, b.rb->velocity.y, b.rb->velocity.z}) mix(f);
  }
  return h;
}

}  // namespace golden
