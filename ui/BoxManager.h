// Animation events around the treasure box: the level-end gift bar's
// FillHalf and FillCompleted, and the chest's end of opening.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}
class TressureBoxmanager;

class BoxManager : public eng::Component {
  HB_COMPONENT(BoxManager)

 public:
  // Scene values.
  eng::Ref<TressureBoxmanager> TB_Manager;
  eng::Ref<eng::GameObject> Object;

  // The gift bar is full: the treasure box opens over the screen.
  void FillCompleted();
  // The gift bar is half full.
  void FillHalf();
  // The chest has opened.
  void AnimationCompleteEvent();
};
