// The character's attachment points and effects: the horn magic, the
// voices, the holder the camera turns around on for the celebration shot
// and the centre point.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class AutoRotate;
class GameObject;
}  // namespace eng

class playerItems : public eng::Component {
  HB_COMPONENT(playerItems)

 public:
  eng::Ref<eng::AutoRotate> cameraRotator;
  eng::Ref<eng::GameObject> cutSceneCamera;
  eng::Ref<eng::GameObject> center;
  eng::Ref<eng::GameObject> Magic;
  eng::Ref<eng::GameObject> CelebrationCam;
  std::string happyHorseVoice = "happyhorsevoice ";
  std::string sadHorseVoice = "Annoy";

  void StartMagic();
  void StopMagic();
  void HappyHorseSound();
  void SadHorseSound();
};
