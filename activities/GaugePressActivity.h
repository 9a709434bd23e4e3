// A stand-in activity for the slots whose own activity is not in the game
// yet: press the HUD gauge's button while the needle is upright. Enough
// good presses complete the level; too many poor ones fail it. It plays
// through the same protocol as every activity.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class Speedometer;

class GaugePressActivity : public eng::Component {
  HB_COMPONENT(GaugePressActivity)

 public:
  float goodMin = 72, goodMax = 108;  // needle angles of a good press
  int steps = 3;                      // good presses to win
  int allowedMisses = 3;              // poor presses that fail the level
  float rearmDelay = 0.6f;

  void OnEnable() override;
  void OnDisable() override;

  // One press of the gauge button.
  void Press();
  int hits() { return hits_; }
  int misses() { return misses_; }

 private:
  void Finish(bool won);
  eng::Ref<Speedometer> gauge_;
  int listener_ = 0;
  int hits_ = 0;
  int misses_ = 0;
  bool done_ = false;
};
