// What posing characters from their clips costs a frame: n four-legged
// models of 24 parts, each in a state blending two 16-track clips by a
// parameter, as a running character is.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

// Every allocation of this program is counted, so a benchmark can report
// how many one frame makes (the engine runs on one thread).
namespace {
long long allocations = 0;
}  // namespace

// g++ takes free() here for a mismatch with the replaced operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace eng;

const char* const kLegs[4] = {"Body/LegFrontLeft", "Body/LegFrontRight", "Body/LegBackLeft", "Body/LegBackRight"};

std::shared_ptr<AnimClip> Gait(float swing) {
  auto clip = std::make_shared<AnimClip>();
  for (int i = 0; i < 4; ++i) {
    const float phase = 0.25f * static_cast<float>(i);
    const std::string leg = kLegs[i];
    clip->Rotate(leg, {{phase, {swing, 0, 0}}, {phase + 0.5f, {-swing, 0, 0}}});
    clip->Rotate(leg + "/Knee", {{phase, {0, 0, 0}}, {phase + 0.25f, {2 * swing, 0, 0}}, {phase + 0.5f, {0, 0, 0}}});
  }
  clip->Move("Body", {{0, {0, 0.05f, 0}}, {0.5f, {0, -0.05f, 0}}});
  clip->Rotate("Body", {{0, {-3, 0, 0}}, {0.5f, {3, 0, 0}}});
  clip->Rotate("Body/Neck", {{0, {5, 0, 0}}, {0.5f, {-5, 0, 0}}});
  clip->Rotate("Body/Neck/Head", {{0, {-4, 0, 0}}, {0.5f, {4, 0, 0}}});
  clip->Rotate("Body/Tail", {{0, {0, 10, 0}}, {0.5f, {0, -10, 0}}});
  clip->Scale("Body/Chest", {{0, {1, 1, 1}}, {0.5f, {1.03f, 1.03f, 1}}});
  clip->Rotate("Body/Neck/Head/EarLeft", {{0, {0, 0, 5}}, {0.5f, {0, 0, -5}}});
  clip->Rotate("Body/Neck/Head/EarRight", {{0, {0, 0, -5}}, {0.5f, {0, 0, 5}}});
  return clip;
}

void Model(World& w, GameObject& root) {
  GameObject* body = w.CreateObject("Body", &root.transform());
  for (const char* part : {"Chest", "Tail", "Belly", "Saddle"}) w.CreateObject(part, &body->transform());
  GameObject* neck = w.CreateObject("Neck", &body->transform());
  GameObject* head = w.CreateObject("Head", &neck->transform());
  for (const char* part : {"EarLeft", "EarRight", "Muzzle", "Horn"}) w.CreateObject(part, &head->transform());
  for (const char* leg : {"LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight"}) {
    GameObject* upper = w.CreateObject(leg, &body->transform());
    GameObject* knee = w.CreateObject("Knee", &upper->transform());
    w.CreateObject("Hoof", &knee->transform());
  }
}

void BM_CharacterPosesFrame(benchmark::State& state) {
  TestWorld tw;
  const auto walk = Gait(20), gallop = Gait(45);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* o = tw.w().CreateObject("Runner");
    Model(tw.w(), *o);
    auto* anim = o->AddComponent<Animator>();
    anim->AddState("Run", 0.6f).BlendsBy("InputMagnitude", {{walk, 0.2f, 0.6f}, {gallop, 0.8f, 1.2f}});
    anim->AddEvent("Run", 0.5f, "Step");
    anim->SetFloat("InputMagnitude", 0.5f);
  }
  tw.Frames(2);  // every clip played once: parts found, nothing left to allocate
  const long long before = allocations;
  for (auto _ : state) tw.Frames(1);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterPosesFrame)->Arg(2)->Arg(10)->Arg(50);

}  // namespace
