// The donkey that rears in a field, wrecking it, until a thrown ball hits
// it; then it runs off to `RunTarget` and stands there. It reports nothing:
// the throwing activity keeps the score.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class GameObject;
class NavAgent;
}  // namespace eng

class FarmDestroyingDonkey : public eng::Component {
  HB_COMPONENT(FarmDestroyingDonkey)

 public:
  static constexpr float kRunSpeed = 3;
  static constexpr float kArrived = 0.5f;

  eng::Ref<eng::GameObject> RunTarget;
  eng::Ref<eng::NavAgent> agent;
  eng::Ref<eng::Animator> EnemyAnimator;
  bool caught = false;
  bool runstart = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void DamageField();
};
