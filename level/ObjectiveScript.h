// The objective panel shown at the start of a level: the activity's
// picture and statement, a play button that starts the activity and a
// skip button that skips it for a rewarded video.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class ObjectiveScript : public eng::Component {
  HB_COMPONENT(ObjectiveScript)

 public:
  eng::Ref<eng::Image> ObjectiveRender;
  eng::Ref<eng::Text> Story;
  eng::Ref<eng::GameObject> PlayButton;
  eng::Ref<eng::GameObject> SkipButton;
  eng::Ref<eng::GameObject> AdLabel;
  eng::Ref<eng::GameObject> Pointer;

  void Start() override;
  void OnDisable() override;

  void ActStart();
  void SkipActivity();
};
