// Eating to win: the fallen fruit of a kicking scene. The unicorn that
// reaches it eats it, gains health and completes the level.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class EatFruit : public eng::Component {
  HB_COMPONENT(EatFruit)

 public:
  std::string onStartAnimation = "Eat";
  std::string onEndAnimation = "Idle";
  int health = 10;
  eng::Ref<eng::GameObject> fruit;
  eng::Ref<eng::GameObject> player;
  std::string winStatement;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Eat();
  bool eaten_ = false;
};
