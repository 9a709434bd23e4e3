// Swipe shooting's controller: it fixes the camera behind the ball, puts
// the ball back after each shot, and ends the activity once the reward
// targets have counted `TargetHits` hits (the level controller's counter).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}  // namespace eng

class SwipeScreen;

class BallShootCode : public eng::Component {
  HB_COMPONENT(BallShootCode)

 public:
  int TargetHits = 5;
  eng::Ref<eng::GameObject> CamPosition;
  eng::Ref<eng::GameObject> Ball;
  eng::Ref<eng::GameObject> BallPosition;
  eng::Ref<SwipeScreen> swipeScreen;
  float NextShootTime = 2;

  void Start() override;
  void CallResetShoot();
  void ResetShoot();
  bool finished() const { return finished_; }

 private:
  eng::Seq EndSequence();
  bool finished_ = false;
};
