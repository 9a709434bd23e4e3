// The free race: when the player rides into the start volume it is
// glided onto the start line, and a second later the opponents set off
// along their paths and the controls come back. The finish line decides
// the result by order of arrival.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class ChasePath;

class Racing : public eng::Component {
  HB_COMPONENT(Racing)

 public:
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> standingPostion;
  float repositonSpeed = 0.02f;  // seconds between glide steps
  std::vector<eng::Ref<ChasePath>> opponents;
  eng::Ref<eng::GameObject> finishLine;
  eng::Ref<eng::GameObject> vfx;
  eng::Ref<eng::GameObject> jumpbutton;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Placing();
};
