// A pick-up that vanishes with a sound when the player touches it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

class vPickupItem2 : public eng::Component {
  HB_COMPONENT(vPickupItem2)

 public:
  eng::Ref<eng::AudioSource> audioSource;
  std::string audioClip = "singlecoin";
  eng::Ref<eng::GameObject> particle;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
