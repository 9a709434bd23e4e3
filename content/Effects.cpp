/*
 * Builds particle effects by adding a new particle component to the given object and overwriting
 * the fields that shape the look. Fields not set here keep the component's own defaults. The
 * component is returned by reference, so a caller can adjust it further, and it belongs to the
 * object it was added to.
 */
#include "content/Effects.h"

#include "platform/anim/Particles.h"
#include "platform/engine/GameObject.h"

namespace fx {

eng::Particles& Sparks(eng::GameObject& on, eng::Color a, eng::Color b, float size, int count) {
  auto* p = on.AddComponent<eng::Particles>();
  p->burst = count;
  p->rate = 0;
  // The cap equals the burst and the rate is zero, so the whole burst fits and nothing follows it.
  p->maxParticles = count;
  p->duration = 0.1f;
  p->spread = 1;
  p->speed = {2, 5};
  p->gravity = 6;
  p->drag = 1.5f;
  p->lifetime = 0.6f;
  p->size = {size, size * 0.15f};
  p->palette = {a, b};
  p->blend = eng::ParticleBlend::Additive;
  return *p;
}

eng::Particles& Confetti(eng::GameObject& on, const std::vector<eng::Color>& colours, int count) {
  auto* p = on.AddComponent<eng::Particles>();
  p->burst = count;
  p->rate = 30;
  p->duration = 1;
  // With the default count, 70 flakes burst and 30 more follow over the second, 100 in all, under
  // the cap of 110.
  p->maxParticles = count + 40;
  p->radius = 0.8f;
  p->spread = 0.45f;
  p->speed = {4, 7};
  p->gravity = 5;
  p->drag = 1.8f;
  p->lifetime = 2.4f;
  p->size = {0.22f, 0.18f};
  p->endColor = {1, 1, 1, 0.6f};
  p->palette = colours;
  p->blend = eng::ParticleBlend::Alpha;
  p->shape = eng::ParticleShape::Flake;
  return *p;
}

eng::Particles& Mist(eng::GameObject& on, eng::Color colour, float radius) {
  auto* p = on.AddComponent<eng::Particles>();
  p->loop = true;
  p->rate = 40;
  // About 40 a second times 1.6 seconds gives 64 alive at once, so the cap of 80 doesn't interrupt
  // the flow.
  p->maxParticles = 80;
  p->radius = radius;
  p->spread = 0.25f;
  p->speed = {0.4f, 1.2f};
  p->lifetime = 1.6f;
  p->size = {0.35f, 0.1f};
  p->startColor = colour;
  // The same colour with no alpha, so the glow fades out without changing hue.
  p->endColor = {colour.r, colour.g, colour.b, 0};
  p->blend = eng::ParticleBlend::Additive;
  return *p;
}

eng::Particles& Pour(eng::GameObject& on, eng::Color colour, bool flakes) {
  auto* p = on.AddComponent<eng::Particles>();
  // Stays still until the caller plays it; each play then pours for 1.2 seconds.
  p->playOnAwake = false;
  p->duration = 1.2f;
  p->rate = 60;
  p->maxParticles = 64;
  p->radius = 0.08f;
  p->direction = {0, -1, 0};
  p->spread = 0.12f;
  p->speed = {0.5f, 1.2f};
  p->gravity = 9;
  p->lifetime = 0.5f;
  p->size = {flakes ? 0.09f : 0.12f, 0.07f};
  p->startColor = colour;
  p->endColor = {colour.r, colour.g, colour.b, 0.7f};
  p->blend = eng::ParticleBlend::Alpha;
  p->shape = flakes ? eng::ParticleShape::Flake : eng::ParticleShape::Glow;
  return *p;
}

eng::Particles& Twinkle(eng::GameObject& on, eng::Color colour) {
  auto* p = on.AddComponent<eng::Particles>();
  p->loop = true;
  p->rate = 40;
  p->maxParticles = 24;
  p->radius = 14;
  p->spread = 1;
  p->speed = {10, 40};
  p->lifetime = 0.45f;
  p->size = {22, 4};
  p->startColor = colour;
  // Local space carries the twinkles along with the moving icon instead of leaving them behind.
  p->space = eng::ParticleSpace::Local;
  p->blend = eng::ParticleBlend::Additive;
  return *p;
}

}  // namespace fx
