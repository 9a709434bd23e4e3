// Sheep rescue, second step: at the throwing spot the unicorn stops, turns
// to the sheep and is handed the ring to throw; the throw button launches
// it onto the sheep. The camera moves to `ThrowCam`, when there is one, a
// shot that holds the unicorn, the ring's arc and the sheep: from behind
// the unicorn the sheep would be hidden by it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class BallLauncher;

class SaveSheep : public eng::Component {
  HB_COMPONENT(SaveSheep)

 public:
  eng::Ref<eng::GameObject> TargetSheep;
  const eng::Template* LifeguardPrefeb = nullptr;
  eng::Ref<eng::GameObject> Lifeguard;  // the ring made for the throw
  eng::Ref<BallLauncher> ballLauncher;
  eng::Ref<eng::GameObject> ThrowButton;
  eng::Ref<eng::GameObject> ThrowCam;

  void OnTriggerEnter(eng::Collider& other) override;
};
