// The first-run marker on the way to the first activity: reaching it
// brings up the jump button and its hint. After the first tutorial it
// removes itself.
#pragma once

#include "platform/engine/Component.h"

class TriggerFunction : public eng::Component {
  HB_COMPONENT(TriggerFunction)

 public:
  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
