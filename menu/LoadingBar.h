// The loading screen's bar: it fills from 0 to 100 % in about 1.5 s and
// holds there until the scene changes.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Seq.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class LoadingBar : public eng::Component {
  HB_COMPONENT(LoadingBar)

 public:
  // Scene values: children of the loading screen's template, built and
  // destroyed with it, so raw pointers are safe.
  eng::Image* slider = nullptr;
  eng::Text* progressText = nullptr;

  void Start() override;

 private:
  eng::Seq Fill();
};
