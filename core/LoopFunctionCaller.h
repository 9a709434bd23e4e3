// The crow in the trees: calls "caw" every LoopSpeed seconds, the first
// time StartTime seconds after its first frame, until it is destroyed.
#pragma once

#include "platform/engine/Component.h"

class LoopFunctionCaller : public eng::Component {
  HB_COMPONENT(LoopFunctionCaller)

 public:
  float StartTime = 2;
  float LoopSpeed = 6;
  void Start() override;
};
