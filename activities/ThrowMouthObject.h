// A throwing spot: the unicorn that arrives carrying something (in its
// mouth, or else on its back) stops, turns to `Target` and throws it there
// a second later, or when the throw button is pressed (`notauto`). The spot
// switches itself off on arrival, so it throws once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class BallLauncher;

class ThrowMouthObject : public eng::Component {
  HB_COMPONENT(ThrowMouthObject)

 public:
  static constexpr int kFishSteps = 3;

  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::GameObject> Ball;
  eng::Ref<BallLauncher> ballLauncher;
  eng::Ref<eng::GameObject> ThrowButton;
  bool notauto = false;
  eng::Ref<eng::GameObject> ThingsToACtive;
  eng::Ref<eng::GameObject> ThingsToDestroy;
  bool FishMode = false;
  eng::Ref<eng::GameObject> SeedsVFX;
  eng::Ref<eng::GameObject> Mud;

  void OnTriggerEnter(eng::Collider& other) override;

  void BallThrowNow();
  void JumpThrow();
  void StopSeedsVFX();
  // What a character carries: the first child of its mouth, else of its back.
  static eng::GameObject* CarriedBy(eng::GameObject& character);
};
