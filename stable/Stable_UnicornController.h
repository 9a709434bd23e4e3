// The stable's unicorn: it walks to the tub and the food machine, and when
// it reaches one it drinks or eats there.
#pragma once
#include <string>
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class NavAgent;
}  // namespace eng

class Stable_UnicornController : public eng::Component {
  HB_COMPONENT(Stable_UnicornController)

 public:
  // Scene values.
  eng::Ref<eng::NavAgent> Agent;
  eng::Ref<eng::AudioSource> audioSource;
  std::string EatingSound = "eat";
  std::string DrinkingSound = "watersplash";
  eng::Ref<eng::Animator> Wings;  // optional

  void SetAgentDestination(eng::GameObject& goal);
  void OnTriggerEnter(eng::Collider& other) override;

  // Animation events.
  void AnimateWings();
  void StopAnimatingWing();
  void StopSounds();

 private:
  void StartMeal(const std::string& sound, const char* progressState);
};
