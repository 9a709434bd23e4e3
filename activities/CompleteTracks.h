// A target track: targets are revealed one at a time along the track, and
// each one reached (a pick-up, a burst balloon, a fruit eaten) reveals the
// next. When `maxJumpCount` targets have been reached the level is won.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class CompleteTracks : public eng::Component {
  HB_COMPONENT(CompleteTracks)

 public:
  int JumpsCount = 0;
  std::string ActStatement;
  int maxJumpCount = 3;
  std::vector<eng::Ref<eng::GameObject>> targets;
  float currentStamina = 0;
  eng::Ref<eng::Button> kick;  // the HUD's pop button

  void Start() override;
  void CheckWin();
  void Pop1();
  // Targets reached so far; scripted play waits on it.
  int Reached() { return JumpsCount; }
  // The objective bar's steps: one per target.
  int Steps() const { return targets.empty() ? maxJumpCount : static_cast<int>(targets.size()); }

 private:
  eng::Seq EndSequence();
};
