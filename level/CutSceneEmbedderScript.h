// Plays a level's opening cut scene, then starts the activity. It sits on
// the level controller's cut-scene object, which the objective panel's
// play button activates.
#pragma once

#include "platform/engine/Component.h"

class CutSceneEmbedderScript : public eng::Component {
  HB_COMPONENT(CutSceneEmbedderScript)

 public:
  void OnEnable() override { StartSeq(ActDone()); }

 private:
  eng::Seq ActDone();
};
