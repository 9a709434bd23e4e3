// Pop-in for the words and panels of the end screens: from nothing to full
// size with a bouncy easing, then the completion event.
#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ActionList.h"

class BouncyWords : public eng::Component {
  HB_COMPONENT(BouncyWords)

 public:
  float duration = 0.5f;
  float delay = 0;
  eng::Ease intype = eng::Ease::OutBack;
  eng::ActionList<> onCompleteCallBack;

  void OnEnable() override;
};
