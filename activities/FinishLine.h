// The free race's finish: it counts arrivals. An opponent ("Enemy") is
// stopped and counted; the player wins only when nobody crossed before
// it, and loses otherwise. It counts for the whole level. The arrow that
// shows the way to the line goes once the player has crossed it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class FinishLine : public eng::Component {
  HB_COMPONENT(FinishLine)

 public:
  int postion = 0;        // arrivals so far
  int playerPostion = 0;  // the player's place, from 1
  eng::Ref<eng::GameObject> player;
  std::string winAnimation = "For_the_buck";
  eng::Ref<eng::GameObject> camPosition;  // the result shot
  std::string loseAnimation;
  std::string winStatement;
  eng::Ref<eng::GameObject> guide;  // the arrow to the line, may be empty

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Win();
  eng::Seq Lose();
  void PlayOnPlayer(const std::string& state);
};
