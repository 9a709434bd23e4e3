// The letters that float up from a sleeper's head: one "Z" after another
// rises, drifts to the side and grows, fading in and out, turned to the
// camera so that it reads. Once the sleeper's animator drops "SleepTime"
// no letter sets off again; those in the air finish their way up.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class SnoreLetters : public eng::Component {
  HB_COMPONENT(SnoreLetters)

 public:
  eng::Ref<eng::GameObject> head;                  // where they set off
  eng::Ref<eng::Animator> sleeper;                 // asleep while "SleepTime" holds
  std::vector<eng::Ref<eng::GameObject>> letters;  // each made of mesh parts
  float period = 3;                                // seconds from a letter's start to its end
  float rise = 1.3f;                               // metres up over that time
  float drift = 0.5f;                              // metres to the view's right over that time
  float lift = 0.8f;      // metres above the head where a letter starts, clear of the pinch spot
  float minSize = 0.35f;  // a letter's height at its start and end, metres
  float maxSize = 0.6f;

  void LateUpdate() override;

 private:
  void Place(eng::GameObject& letter, float phase);
  float clock_ = 0;
  float awakeAt_ = -1;  // the clock when "SleepTime" was first seen off
};
