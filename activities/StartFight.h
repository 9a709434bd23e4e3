// The trigger volume in front of the rival: riding into it starts the duel.
// It goes away 4 s later, so a battle starts once per scene.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class Battle;

class StartFight : public eng::Component {
  HB_COMPONENT(StartFight)

 public:
  eng::Ref<Battle> battle;
  eng::Ref<eng::GameObject> EvilScreenHealth;  // the enemy's health panel

  void OnTriggerEnter(eng::Collider& other) override;
};
