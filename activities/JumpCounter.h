// A pick-up along a target track: reaching it counts one target, costs one
// energy bit, advances the objective bar and (unless `DontGiveGems`) gives
// one gem. The pick-up stays, emptied, except in the levels whose track
// removes its pick-ups (statement 6 of every episode, 8 of episode 1).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Animator;
class GameObject;
struct Template;
}  // namespace eng

class CompleteTracks;

class JumpCounter : public eng::Component {
  HB_COMPONENT(JumpCounter)

 public:
  bool DontGiveGems = false;
  eng::Ref<CompleteTracks> CT;
  const eng::Template* pickEffect = nullptr;
  bool stay = false;
  eng::Ref<eng::Animator> Friendanim;
  std::string animName;
  eng::Ref<eng::GameObject> Endvfx;

  void OnTriggerEnter(eng::Collider& other) override;
  // Whether the level's track removes its pick-ups once reached.
  static bool RemovesPickups(int statement, int episodeTexts);
};
