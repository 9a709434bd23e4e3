// The screen at the end of the stable: the refilled energy and the way
// out, home to the menu or, after a level-complete boost, back to it.
#pragma once

#include <string>

#include "menu/EnergyMirror.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class StableCompleteListener : public eng::Component, public EnergyMirror {
  HB_COMPONENT(StableCompleteListener)

 public:
  // Scene values.
  std::string home = "home";
  std::string Next = "next";
  eng::Ref<eng::Image> ButtonIcon;

  void Awake() override;

  void Home();
  void Boost();
};
