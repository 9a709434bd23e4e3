/*
 * Runs particle effects in a scene fixture and checks how many particles live, where they are and
 * how they look. An emitting effect is built on an inactive object, configured through its public
 * fields and only then activated, because activation plays it. Time moves through Frames at 0.02 s
 * a frame, and the tests read the pool back through live(). The look test needs no frames: it
 * hands a hand-made Particle straight to ColorOf and SizeOf.
 */
#include <gtest/gtest.h>

#include "platform/anim/Particles.h"
#include "tests/platform/physics/SceneFixture.h"
#include "tests/support/CasePrint.h"

using namespace eng;

namespace {

class ParticlesTest : public SceneFixture {
 protected:
  // The object is switched off before the component is added, so nothing is emitted with default
  // settings. The caller sets the fields first and then activates it.
  Particles* Effect(const std::string& name = "Fx") {
    GameObject* o = Make(name);
    o->SetActive(false);
    auto* p = o->AddComponent<Particles>();
    return p;
  }
};

// Emission heavier than the pool, in every way an effect can emit.
struct PoolCase {
  const char* name;
  int bound;
  int burst;
  float rate;
  bool loop;
  float lifetime;
};

// GoogleTest finds this by argument-dependent lookup when it prints a case, so it has to stay in
// the namespace of PoolCase.
void PrintTo(const PoolCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "bound", c.bound, "burst", c.burst, "rate", c.rate, "loop", c.loop, "lifetime",
                    c.lifetime);
}

class ParticlePool : public ParticlesTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(ParticlePool, NeverGrowsPastItsBound) {
  const PoolCase& c = GetParam();
  Particles* p = Effect();
  p->maxParticles = c.bound;
  p->burst = c.burst;
  p->rate = c.rate;
  p->loop = c.loop;
  p->lifetime = c.lifetime;
  // 600 frames at 0.02 s are 12 s, so a duration of 30 outlasts the whole run.
  p->duration = 30;
  p->gameObject().SetActive(true);
  std::size_t most = 0;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 50 == 0) p->Play();  // replays add bursts on top of the living
    Frames(1);
    most = std::max(most, p->live().size());
    ASSERT_LE(p->live().size(), static_cast<std::size_t>(c.bound)) << "frame " << frame;
    // Capacity is checked besides size, because a vector that outgrew the bound for a moment would
    // keep the larger storage after shrinking.
    ASSERT_LE(p->live().capacity(), static_cast<std::size_t>(std::max(c.bound, 0))) << "frame " << frame;
  }
  // The pool was filled, so the bound, not a lack of emission, held it.
  EXPECT_EQ(most, static_cast<std::size_t>(std::max(c.bound, 0)));
}

// In both_long_lived the lifetime outlasts the 12 s run, so its 8 places fill once and no death
// makes room. In no_room the expected peak is 0.
INSTANTIATE_TEST_SUITE_P(Table, ParticlePool,
                         ::testing::Values(PoolCase{"burst_over_bound", 16, 500, 0, false, 5},
                                           PoolCase{"rate_over_bound", 32, 0, 5000, true, 3},
                                           PoolCase{"both_long_lived", 8, 40, 400, true, 100},
                                           PoolCase{"bound_of_one", 1, 3, 100, true, 1},
                                           PoolCase{"no_room", 0, 10, 100, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticlesTest, ParticlesLiveTheirLifetimeAndTheRoomIsReused) {
  Particles* p = Effect();
  p->maxParticles = 10;
  p->burst = 10;
  p->rate = 0;
  p->lifetime = 0.2f;  // each lives 0.14 to 0.2 s
  p->duration = 0.05f;
  p->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(p->live().size(), 10u);
  Frames(10);  // 0.22 s
  EXPECT_TRUE(p->live().empty());
  // Play emits the burst at once, with no frame in between, and all ten fit only if the dead have
  // given up their places.
  p->Play();
  EXPECT_EQ(p->live().size(), 10u);
}

TEST_F(ParticlesTest, StoppedTheyPlayOutDisabledTheyVanish) {
  Particles* p = Effect();
  p->loop = true;
  p->rate = 100;
  p->lifetime = 1;
  p->gameObject().SetActive(true);
  Frames(10);
  const std::size_t living = p->live().size();
  ASSERT_GT(living, 0u);
  p->Stop();
  Frames(5);
  EXPECT_EQ(p->live().size(), living) << "none born after Stop, none dead yet";
  // With the 5 frames above this makes 55 after Stop, or 1.1 s, past the longest lifetime of 1 s.
  Frames(50);
  EXPECT_TRUE(p->live().empty());
  p->Play();
  Frames(5);
  ASSERT_FALSE(p->live().empty());
  p->gameObject().SetActive(false);
  EXPECT_TRUE(p->live().empty());
}

TEST_F(ParticlesTest, APausedGameHoldsThem) {
  Particles* p = Effect();
  p->loop = true;
  p->rate = 50;
  p->gameObject().SetActive(true);
  Frames(5);
  const std::vector<Particle> before = p->live();
  world.time().SetTimeScale(0);
  Frames(30);
  ASSERT_EQ(p->live().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(p->live()[i].position, before[i].position);
    EXPECT_EQ(p->live()[i].age, before[i].age);
  }
}

TEST_F(ParticlesTest, WorldParticlesStayBehindLocalOnesFollow) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    Particles* p = Effect(space == ParticleSpace::World ? "Trail" : "Halo");
    p->space = space;
    p->burst = 1;
    p->rate = 0;
    p->radius = 0;
    p->speed = {0, 0};
    p->lifetime = 10;
    p->gameObject().transform().SetPosition({5, 0, 0});
    p->gameObject().SetActive(true);
    // The particle was born on activation at x = 5, before this move. In world space it stays at
    // 5; in local space its offset from the emitter is still 0.
    p->gameObject().transform().SetPosition({9, 0, 0});
    Frames(1);
    ASSERT_EQ(p->live().size(), 1u);
    // Local particles are kept relative to the emitter, which carries them along.
    const Vec3 expected = space == ParticleSpace::World ? Vec3{5, 0, 0} : Vec3{0, 0, 0};
    EXPECT_EQ(p->live()[0].position, expected);
  }
}

TEST_F(ParticlesTest, LookGoesFromStartToEndOverALife) {
  Particles* p = Effect();
  p->startColor = {1, 0, 0, 1};
  p->endColor = {0, 0, 1, 0};
  p->size = {2, 0};
  Particle half;
  half.tint = {1, 1, 0.5f, 1};  // drawn from the palette at birth
  half.lifetime = 2;
  half.age = 1;
  // Age 1 of 2 is halfway. Blue goes from 0 to 1, so it is 0.5 there, times the tint's 0.5 makes
  // 0.25; size goes from 2 to 0, so it is 1.
  const Color c = p->ColorOf(half);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.25f) << "the particle's own tint multiplies the look";
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  EXPECT_FLOAT_EQ(p->SizeOf(half), 1);
}

}  // namespace
