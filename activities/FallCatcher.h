// The gameplay scene's safety net under its ground: a player whose feet
// drop below `lowestHeight` (off an edge, through a gap, pushed, for any
// reason) is put back at its last save point, its Stats' spawn spot (where
// it first stood, or the checkpoint it last rode through), standing still
// and with the follow camera behind it again.
#pragma once

#include "platform/engine/Component.h"

class FallCatcher : public eng::Component {
  HB_COMPONENT(FallCatcher)

 public:
  float lowestHeight = -5;

  void Update() override;
  // How often the player was put back in this level.
  int PutBacks() { return putBacks_; }

 private:
  int putBacks_ = 0;
  bool noStatsLogged_ = false;
};
