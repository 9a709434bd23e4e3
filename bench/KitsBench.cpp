// Frame costs of physics, casts, animators and tweens at scene sizes a
// level can reach.
#include <benchmark/benchmark.h>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace eng;

// n bodies (spheres and boxes) settling on a ground box among n static props.
void BuildPile(World& w, int n) {
  GameObject* ground = w.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  // With the box centred on its object, a height of 1 at y = -0.5 puts the top of the ground at y
  // = 0.
  ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
  for (int i = 0; i < n; ++i) {
    // Rows of 20 with a spacing of 3: i = 45 gives column 5, row 2, so x = 15 and z = 6. Props sit
    // half a spacing further along x, between the bodies.
    const float x = static_cast<float>(i % 20) * 3, z = static_cast<float>(i / 20) * 3;
    GameObject* prop = w.CreateObject("Prop");
    prop->transform().SetPosition({x + 1.5f, 0.5f, z});
    prop->AddComponent<BoxCollider>();
    GameObject* body = w.CreateObject("Body");
    body->transform().SetPosition({x, 2.0f + static_cast<float>(i % 3), z});
    if (i % 2)
      body->AddComponent<SphereCollider>();
    else
      body->AddComponent<BoxCollider>();
    // The sideways velocity sends bodies towards the props, so they don't just drop straight down.
    body->AddComponent<RigidBody>()->velocity = {0.5f, 0, 0};
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  TestWorld tw;
  BuildPile(tw.w(), static_cast<int>(state.range(0)));
  // Lets 0.6 s of simulation pass untimed, so measuring doesn't begin from the initial layout.
  tw.Frames(30, 0.02);
  for (auto _ : state) Physics::Get(tw.w()).Step(0.02f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(50)->Arg(200)->Arg(400);

void BM_Raycast(benchmark::State& state) {
  TestWorld tw;
  BuildPile(tw.w(), static_cast<int>(state.range(0)));
  Physics& physics = Physics::Get(tw.w());
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.Raycast({x, 10, 5}, {0.1f, -1, 0.05f}));
    // Moves the origin so that successive rays meet different parts of the pile, starting again at
    // 0 once x has passed 50.
    x = x > 50 ? 0 : x + 0.37f;
  }
}
BENCHMARK(BM_Raycast)->Arg(50)->Arg(400);

void BM_AnimatorsAndTweensFrame(benchmark::State& state) {
  TestWorld tw;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* o = tw.w().CreateObject("Animated");
    auto* anim = o->AddComponent<Animator>();
    anim->AddState("Idle", 1.0f);
    anim->AddEvent("Idle", 0.5f, "Step");
    anim->AddTransition({"", "Run", "Run", AnimCondition::IfTrue});
    anim->AddState("Run", 0.6f);
    // A duration of a million seconds keeps the tween from completing, so each one stays active in
    // every measured frame.
    tween::MoveTo(*o, {1, 2, 3}, 1e6f);
  }
  for (auto _ : state) tw.Frames(1);
  // Counts animated objects, not frames, which makes the rates for 200 and 1000 comparable.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorsAndTweensFrame)->Arg(200)->Arg(1000);

}  // namespace
