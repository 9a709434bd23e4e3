// The picture of an activity on its button, its statement panel and its
// end screen. Sprites have no image files, so the picture is put together
// from coloured shapes: the episode's sky and ground and a small scene of
// what is played there. It follows the image's sprite, which the screens
// set to the activity's picture name ("ActPic_kicktree_E0", "Act_Act5");
// any other sprite (an episode's card) shows the episode's scenery.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class ActivityPicture : public eng::Component {
  HB_COMPONENT(ActivityPicture)

 public:
  int episode = -1;  // whose landscape; -1 is the current episode's

  void Update() override;

 private:
  void Compose(const std::string& sprite);

  std::optional<std::string> shown_;  // the sprite the scene was put together for
  eng::Ref<eng::GameObject> scene_;
};
