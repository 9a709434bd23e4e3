// Particle effects and self-removal, as plain state for the renderer.
//
//   auto* fx = vfx->AddComponent<eng::Particles>();
//   fx->duration = 2;              // a burst stops by itself after 2 s
//   fx->Stop();                    // or stop it early
//   crow->GetComponent<eng::SelfDestroy>()->SetEnabled(true);  // goes in `delay` s
//
// An effect with playOnAwake plays each time its object becomes active.
// Play and Stop are reported on the event stream ("particles").
#pragma once

#include "platform/engine/Component.h"

namespace eng {

class Particles final : public Component {
  HB_COMPONENT(Particles)

 public:
  float duration = 1;  // seconds of scaled time
  bool loop = false;
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void OnDisable() override { playing_ = false; }
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

// Destroys its object `delay` seconds (scaled) after it is first enabled.
class SelfDestroy final : public Component {
  HB_COMPONENT(SelfDestroy)

 public:
  float delay = 0;
  void Start() override;
};

}  // namespace eng
