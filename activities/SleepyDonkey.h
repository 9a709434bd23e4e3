// Waking the sleepy donkey: the player taps the pinch spot on its head a
// set number of times. Each pinch is one step of the objective bar; the
// last one wakes the donkey and wins the level. Its eyes and mouth close
// as it falls asleep and open as it wakes, each over about a second.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace eng

class SleepyDonkey : public eng::Component {
  HB_COMPONENT(SleepyDonkey)

 public:
  eng::Ref<eng::GameObject> HandTut;
  eng::Ref<eng::Animator> DonkeyAnim;
  eng::Ref<eng::GameObject> vm;
  int TotalObjective = 3;
  int counter = 0;
  bool notouch = false;
  eng::Ref<eng::GameObject> headpinchspot;
  eng::Ref<eng::MeshRenderer> eyesandmouth;
  eng::Ref<eng::MeshRenderer> lowerJaw;
  int SleepOn = 0;  // 1 falling asleep, 2 waking
  float timer = 0;

  void Start() override;
  void Update() override;

  void AgainPinch();
  void DisPlayName();

 private:
  void SetFace(float weight);
  eng::Seq EndSequence();
  float eyesHeight_ = 0;
};
