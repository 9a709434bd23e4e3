// A ride to the marked place: the objective bar fills as the player comes
// closer to the marker; riding into it completes the activity. After the
// first episode, the second activity's arrival also puts on the hooves.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Collider;
class GameObject;
class Image;
struct Template;
}  // namespace eng

class OnReachComplete : public eng::Component {
  HB_COMPONENT(OnReachComplete)

 public:
  eng::Ref<eng::GameObject> UnActiveOnReachStuff;  // hidden on arrival, may be empty
  const eng::Template* popvfx = nullptr;           // the hooves' effect, may be empty
  eng::Ref<eng::GameObject> Tree;                  // shown at the start, may be empty
  eng::Ref<eng::GameObject> vfx;                   // the marker; distances are to it
  float TargetDistance = 0;
  float MaxTargetDistance = 0;
  float MaxTargetDistancetemp = 0;
  float offset = 2;
  eng::Ref<eng::Image> objectiveBar;
  std::string doneTaskStatment;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Arrived();
  bool reached_ = false;
};
