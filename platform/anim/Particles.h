// Particle effects and self-removal, as plain state for the renderer.
//
//   auto* fx = vfx->AddComponent<eng::Particles>();
//   fx->duration = 2;              // a burst stops by itself after 2 s
//   fx->burst = 24;                // emitted at once on Play
//   fx->rate = 0;                  // and none after
//   fx->Stop();                    // or stop it early
//   crow->GetComponent<eng::SelfDestroy>()->SetEnabled(true);  // goes in `delay` s
//
// An effect with playOnAwake plays each time its object becomes active.
// Play and Stop are reported on the event stream ("particles"). While it
// plays, an effect emits `rate` particles a second into a pool of at most
// `maxParticles`; each lives `lifetime` seconds, moving and fading from its
// start to its end look. Stopped, the living ones play out; disabled, they
// vanish. Every system steps in scaled time, so a paused game holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/util/Random.h"

namespace eng {

enum class ParticleBlend { Alpha, Additive };
// World: particles stay where they were emitted as the emitter moves on.
// Local: they are kept relative to the emitter (UI effects, in canvas
// units, and halos that travel with their object).
enum class ParticleSpace { World, Local };
// Glow: a soft round spot. Flake: a small square that spins (confetti).
enum class ParticleShape { Glow, Flake };

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0, lifetime = 1;
  float angle = 0, spin = 0;  // radians, radians a second
  Color tint = Color::White();
};

class Particles final : public Component {
  HB_COMPONENT(Particles)

 public:
  float duration = 1;  // seconds of scaled time
  bool loop = false;
  bool playOnAwake = true;

  // How it emits.
  int maxParticles = 48;  // the pool's bound
  float rate = 24;        // particles a second while playing
  int burst = 0;          // particles at once on Play
  float radius = 0.2f;    // emitted within this distance of the object
  Vec3 direction{0, 1, 0};
  float spread = 0.5f;  // 0 straight along `direction`, 1 any way at all
  Vec2 speed{1, 2.5f};  // lowest and highest start speed
  float gravity = 0;    // pull along world down, units a second squared
  float drag = 0;       // share of the speed lost each second
  float lifetime = 0.8f;

  // How it looks over a particle's life: size and colour go from start to end.
  Vec2 size{0.25f, 0.05f};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  // Each particle takes one of these as a tint (confetti's colours); empty
  // tints nothing.
  std::vector<Color> palette;
  ParticleBlend blend = ParticleBlend::Additive;
  ParticleSpace space = ParticleSpace::World;
  ParticleShape shape = ParticleShape::Glow;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  // The living particles, in the effect's space.
  const std::vector<Particle>& live() const { return pool_; }
  // A particle's look at its age.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);
  void Step(float dt);
  Vec3 RandomUnit();

  bool playing_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // particles due but not yet whole
  std::vector<Particle> pool_;
  Random random_;
  bool seeded_ = false;
};

// Destroys its object `delay` seconds (scaled) after it is first enabled.
class SelfDestroy final : public Component {
  HB_COMPONENT(SelfDestroy)

 public:
  float delay = 0;
  void Start() override;
};

}  // namespace eng
