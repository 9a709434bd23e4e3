// Removes its object `delay` seconds (scaled time) after its first frame.
#pragma once

#include "platform/engine/Component.h"

class DestroyAfterDelay : public eng::Component {
  HB_COMPONENT(DestroyAfterDelay)

 public:
  float delay = 1;
  void Start() override { StartSeq(RemoveLater()); }

 private:
  eng::Seq RemoveLater();
};
