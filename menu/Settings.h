// The settings panel: sound, music and vibration switches. Each switch is
// a pair of indicator buttons in one place; each handler stores the switch
// and shows the indicator of its new state, whether a tap or the driver's
// `call` runs it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}

class Settings : public eng::Component {
  HB_COMPONENT(Settings)

 public:
  eng::Ref<eng::GameObject> soundon, soundoff;
  eng::Ref<eng::GameObject> musicon, musicff;
  eng::Ref<eng::GameObject> Vibon, Viboff;

  void Start() override;

  void OnSound();
  void OffSound();
  void OnSBGound();
  void OffBGSound();
  void OnVib();
  void OffVib();
  void backtomainmenu();
  void backtomainmenuWithLangChange();
};
