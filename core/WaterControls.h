// Scenery: a lake's splash shows while the lake is switched on.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class WaterControls : public eng::Component {
  HB_COMPONENT(WaterControls)

 public:
  eng::Ref<eng::GameObject> WaterSplash;

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool on);
};
