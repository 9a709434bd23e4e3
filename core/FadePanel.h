// The full-screen fade: a black panel over everything with two states,
// "fadein" (the panel covers the screen) and "fadeout" (it clears).
#pragma once

#include <string>

#include "platform/engine/Component.h"

class FadePanel : public eng::Component {
  HB_COMPONENT(FadePanel)

 public:
  float duration = 0.5f;  // seconds of one fade

  void Awake() override { Apply(); }
  void Play(const std::string& state);
  void Update() override;
  // Opacity of the panel, 0 clear to 1 covering.
  float alpha() const { return alpha_; }

 private:
  void Apply();
  float alpha_ = 0;
  float goal_ = 0;
};
