// The start scene's hand-over: 0.2 s after its first frame it loads the
// menu scene in the background, unless the ad configuration loader is in
// the scene: then the ad service leads on to the menu, a second after it
// is made on the first start, and a second after the scene opens on every
// later one (the service is kept alive). Two loaders would race:
// the second "next index" load would open the gameplay scene from the menu.
#pragma once

#include "platform/engine/Component.h"

class Initializer : public eng::Component {
  HB_COMPONENT(Initializer)

 public:
  void Start() override;
  void GameStart();
};
