// One side's catch zone of the catch game. The player's zone holds the ball
// and offers the throw; the friend's zone counts the catch and throws the
// ball back, or completes the game on the fifth catch. While a zone handles
// a ball (`CatchLock`) a second ball is left to physics.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class BallLauncher;
class CatchCatchManager;

class CatchBall : public eng::Component {
  HB_COMPONENT(CatchBall)

 public:
  static constexpr int kCatchesToWin = 5;

  eng::Ref<BallLauncher> ballLauncher;
  eng::Ref<eng::GameObject> CatchSpot;
  eng::Ref<eng::Animator> GamePlayer;      // this side's character
  eng::Ref<eng::GameObject> GameOpponent;  // the other side: where the ball goes next
  bool ItsPlayer = false;
  bool CatchLock = false;
  eng::Ref<eng::GameObject> ball;
  eng::Ref<CatchCatchManager> catchCatchManager;
  int CatchCounter = 0;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void HoldBall();
  eng::Seq AskPlayer();
  eng::Seq ThrowBack();
  eng::Seq Complete();
};
