// The catch game: the unicorn and a friend toss a ball back and forth.
// The ball drops into the player's catch zone; each tap of the HUD gauge
// button throws it over; the friend throws it back. The friend's fifth
// catch completes the activity (CatchBall counts the catches).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class BallLauncher;

class CatchCatchManager : public eng::Component {
  HB_COMPONENT(CatchCatchManager)

 public:
  eng::Ref<eng::Button> kickButton;
  eng::Ref<eng::GameObject> kickbutton;
  eng::Ref<BallLauncher> ballLauncher;
  eng::Ref<eng::GameObject> GamePlayer;  // the catch game's unicorn; its first child animates
  eng::Ref<eng::GameObject> vmcamera;    // the fixed shot of the catch game

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void ShowActStuff();
  void ThrowBall();

 private:
  eng::Seq StartSequence();
  eng::Seq Throw();
  bool started_ = false;
};
