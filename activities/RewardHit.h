// A reward target of swipe shooting: the first ball that strikes it counts
// one hit and one step of the five-step objective bar; then it is gone.
#pragma once

#include "platform/engine/Component.h"

namespace eng {
struct Template;
}

class RewardHit : public eng::Component {
  HB_COMPONENT(RewardHit)

 public:
  static constexpr int kObjectiveSteps = 5;
  const eng::Template* HitVFX = nullptr;

  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  bool hit_ = false;
};
