// The settings panel: sound, music and vibration switches. The sound and
// music buttons swap their own indicator objects through the panel's
// wiring; the vibration buttons swap theirs here.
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
