// Small scene triggers that dress a level:
//   ChangeAnimationOntrigger  the first arrival of the player plays a state
//   playanimation             every entry of a tagged collider plays a state
//   makesound                 the player's arrival plays a clip; "water"
//                             loops until the player leaves
//   waterfall                 falling in: a splash, a bit, and a respawn
//   CollissionDetector        an effect wherever something enters
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
struct Template;
}  // namespace eng

class ChangeAnimationOntrigger : public eng::Component {
  HB_COMPONENT(ChangeAnimationOntrigger)

 public:
  bool lockit = false;
  eng::Ref<eng::Animator> CartAnim;
  std::string AnimName;

  void OnTriggerEnter(eng::Collider& other) override;
};

class playanimation : public eng::Component {
  HB_COMPONENT(playanimation)

 public:
  eng::Ref<eng::Animator> animator;
  std::string animName;
  std::string TriggerName;

  void OnTriggerEnter(eng::Collider& other) override;
};

class makesound : public eng::Component {
  HB_COMPONENT(makesound)

 public:
  std::string soundName;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class waterfall : public eng::Component {
  HB_COMPONENT(waterfall)

 public:
  const eng::Template* watersplash = nullptr;

  void OnTriggerEnter(eng::Collider& other) override;
};

class CollissionDetector : public eng::Component {
  HB_COMPONENT(CollissionDetector)

 public:
  const eng::Template* ParticlesPrefab01 = nullptr;
  float destroyTime = 1;

  void OnTriggerEnter(eng::Collider& other) override;
};
