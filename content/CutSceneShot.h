// The camera work of a level's opening cut scene: the scene's props stand
// behind the unicorn and the camera looks at it from in front, until the
// cut scene hands the camera back to the follow camera.
#pragma once

#include "platform/engine/Component.h"

class CutSceneShot : public eng::Component {
  HB_COMPONENT(CutSceneShot)

 public:
  float cameraDistance = 7;
  float cameraHeight = 2.2f;
  float propsBehind = 5;

  void Start() override;
};
