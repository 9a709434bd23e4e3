// A fruit on a target track: the unicorn stops to eat it, which counts one
// target; unless that was the last one, the controls come back after.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class CompleteTracks;

class EatFruit2 : public eng::Component {
  HB_COMPONENT(EatFruit2)

 public:
  std::string onStartAnimation = "Eat";
  eng::Ref<eng::GameObject> fruit;
  eng::Ref<eng::GameObject> player;
  eng::Ref<CompleteTracks> CT;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Eat();
};
