/*
 * Simulates a bounded pool of particles and feeds it from two sources: a burst when Play runs and
 * a steady rate in Update. Each Update first ages and moves the living particles, then emits new
 * ones, so a newborn is first shown at age 0 where it was born. Stop ends emission while Update
 * keeps stepping the pool; disabling empties it. The random sequence is seeded from the object's
 * name.
 */
#include "platform/anim/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Events.h"

namespace eng {

namespace {

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// FNV-1a: the same seed from the same name with every standard library.
std::uint64_t SeedOf(const std::string& name) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

// Calling this during play restarts the clock and adds another burst; particles already alive stay
// in the pool.
void Particles::Play() {
  if (!isActiveAndEnabled()) return;  // an inactive effect cannot be seen playing
  playing_ = true;
  elapsed_ = 0;
  owed_ = 0;
  Emit(burst);
  world().events().Emit("particles", {{"object", gameObject().name}, {"state", "play"}});
}

void Particles::Stop() {
  if (!playing_) return;
  playing_ = false;
  world().events().Emit("particles", {{"object", gameObject().name}, {"state", "stop"}});
}

void Particles::OnEnable() {
  if (playOnAwake) Play();
}

// Unlike Stop, this reports no "stop" event.
void Particles::OnDisable() {
  playing_ = false;
  pool_.clear();
}

void Particles::Update() {
  const float dt = time().deltaTime();
  Step(dt);
  if (!playing_) return;
  // The fraction carries over between frames: at rate 24 and dt 0.0625, 1.5 are owed, so one is
  // emitted and 0.5 kept, and the next frame emits two. Births refused by a full pool are not owed
  // again.
  owed_ += rate * dt;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (loop) return;
  elapsed_ += dt;
  if (elapsed_ >= duration) Stop();
}

// Step removes particles once age reaches lifetime, and Emit keeps lifetime at 0.01 or more, so
// the ratio stays below 1 and never divides by zero.
Color Particles::ColorOf(const Particle& p) const {
  const Color c = Mix(startColor, endColor, p.age / p.lifetime);
  return {c.r * p.tint.r, c.g * p.tint.g, c.b * p.tint.b, c.a * p.tint.a};
}

float Particles::SizeOf(const Particle& p) const { return Lerp(size.x, size.y, p.age / p.lifetime); }

void Particles::Emit(int count) {
  // Seeded once, at the first emission, so a replay continues the sequence instead of repeating
  // it.
  if (!seeded_) {
    random_.Seed(SeedOf(gameObject().name));
    seeded_ = true;
  }
  // The pool never grows past its bound: particles beyond it are not born.
  const int room = std::max(0, maxParticles - static_cast<int>(pool_.size()));
  count = std::min(count, room);
  if (count <= 0) return;
  if (pool_.capacity() < static_cast<std::size_t>(maxParticles)) pool_.reserve(static_cast<std::size_t>(maxParticles));
  const bool world = space == ParticleSpace::World;
  const Vec3 origin = world ? transform().position() : Vec3{};
  const Vec3 aim = (world ? transform().rotation() * direction : direction).Normalized();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin + RandomUnit() * random_.RangeF(0, radius);
    Vec3 heading = (aim * (1 - spread) + RandomUnit() * spread);
    // With spread 0.5, a random direction opposite to `aim` cancels it almost exactly, leaving
    // nothing to normalise.
    if (heading.Length() < 1e-4f) heading = aim;
    p.velocity = heading.Normalized() * random_.RangeF(speed.x, speed.y);
    p.lifetime = std::max(0.01f, lifetime * random_.RangeF(0.7f, 1.0f));
    p.angle = random_.RangeF(0, 6.2831853f);
    p.spin = random_.RangeF(-6, 6);
    if (!palette.empty())
      p.tint = palette[static_cast<std::size_t>(random_.Range(0, static_cast<int>(palette.size())))];
    pool_.push_back(p);
  }
}

void Particles::Step(float dt) {
  if (dt <= 0) return;
  // Clamped at 0 because a large drag or a long frame would otherwise reverse the velocity: drag
  // 30 at dt 0.05 gives -0.5.
  const float keep = std::max(0.0f, 1 - drag * dt);
  for (Particle& p : pool_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(pool_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Vec3 Particles::RandomUnit() {
  // Rejection from the cube keeps the directions even over the sphere.
  for (;;) {
    const Vec3 v{random_.RangeF(-1, 1), random_.RangeF(-1, 1), random_.RangeF(-1, 1)};
    const float l = v.Length();
    // The lower bound avoids dividing by a length near zero; roughly half of the draws pass.
    if (l > 1e-3f && l <= 1) return v / l;
  }
}

void SelfDestroy::Start() { world().Destroy(&gameObject(), delay); }

}  // namespace eng
