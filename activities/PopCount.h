// A balloon (or sack) on a target track, burst when the unicorn's face
// reaches it: the pop animation plays, and `poptime` later the burst
// counts one target, costs one bit and advances the objective bar.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
struct Template;
}  // namespace eng

class CompleteTracks;

class PopCount : public eng::Component {
  HB_COMPONENT(PopCount)

 public:
  eng::Ref<CompleteTracks> CT;
  std::string playerHitAnimation = "baloon_blast_";
  eng::Ref<eng::GameObject> popeffect;
  float poptime = 0.4f;
  bool poplock = false;
  std::string sound;
  eng::Ref<eng::GameObject> snowMan;
  const eng::Template* Vfx = nullptr;

  void OnTriggerEnter(eng::Collider& other) override;
  void PopD();
};
