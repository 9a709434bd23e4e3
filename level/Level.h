// One activity's set-up in the gameplay scene: where the player stands,
// which activity object wakes and how the level celebrates. Every field is
// a scene value; nothing here is changed by code.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class Level : public eng::Component {
  HB_COMPONENT(Level)

 public:
  eng::Ref<eng::GameObject> ActPosition;  // spawn spot (position and rotation)
  eng::Ref<eng::GameObject> ActObject;    // the activity's root, inactive until play
  std::string ActPics;                    // sprite of the objective panel and end screen
  eng::Ref<eng::GameObject> DancePosition;
  eng::Ref<eng::GameObject> CameraDancePosition;
  bool Cam2 = false;             // the level runs on the second player rig
  bool chooseoldplayer = false;  // spawn the alternative character and its camera
  int statmentNumber = 0;        // number of the statement text
  bool HasCutScene = false;
  const eng::Template* CutScenePrefeb = nullptr;
  bool canPop = false;
};
