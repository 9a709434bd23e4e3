// On the top bar: as it first shows, pays what an earlier run left held
// and never paid (killed mid-spin, or with the treasure box unclaimed),
// once, with the gem fly into the counter.
#pragma once

#include "platform/engine/Component.h"

class LeftoverPrizes : public eng::Component {
  HB_COMPONENT(LeftoverPrizes)

 public:
  void Start() override;
};
