// One bit slot of the energy row: grows in and hides itself a frame later.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GridGroup;
class Image;
}  // namespace eng

class BitManager : public eng::Component {
  HB_COMPONENT(BitManager)

 public:
  eng::Ref<eng::GridGroup> grp;
  eng::Ref<eng::Image> HealthBit;
  bool HideMe = false;
  bool DisplayMe = false;

  void Awake() override { SetBit(); }
  void Update() override;
  void OnDisable() override { CheckHandler(); }

  void SetBit();
  void DisplayBit();
  void DestroyBit();
  void CheckHandler();
  void GridEnable();
};
