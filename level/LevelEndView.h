// The level as its end screens see it: the pause, level-complete and failed
// screens and the reward panel over the complete screen. They read the
// level's progress and hide its controls, and they hand the player's
// choices (resume, the double reward, the unicorn to unlock) back to it.
//
// The view holds the controller weakly. With no level (the complete screen
// opened again back from the stable boost, or a test) it reads as absent:
// every verb does nothing and every reading is empty or zero.
#pragma once

#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Text;
class World;
}  // namespace eng

class GameManagerScript;
class Level;

class LevelEndView {
 public:
  static LevelEndView Of(eng::World& world);
  explicit LevelEndView(GameManagerScript* level);

  explicit operator bool() const;

  // --- What the level reached ---
  int EpisodeNum() const;
  int CurrentActivity() const;
  Level* CurrentLevel() const;
  // The reward panel's video already paid the doubled gems.
  bool RewardDoubled() const;

  // --- What a screen shows or hides ---
  // The HUD's controls and header, which an end screen hides.
  eng::GameObject* Controls() const;
  eng::GameObject* Header() const;
  // The reward panel: hidden in the scene until the double-gems button opens it.
  eng::GameObject* RewardPanel() const;
  // The screen the level opened at its end (complete or failed), or null.
  eng::GameObject* EndScreen() const;

  // --- The player's choices ---
  void Unpause();
  // The unicorn the unlock bar's video grants once watched.
  void ChooseUnicornToUnlock(int index);
  // The reward panel as it opens: its gem line and its two closing buttons,
  // which the level's bonus changes.
  void AttachRewardPanel(eng::Text* gems, eng::GameObject* collect, eng::GameObject* claim);
  // The panel's double-reward video.
  void WatchDoubleRewardVideo();
  // The panel's collect: the win clip, then the panel closes a second later
  // and the level-complete screen opens.
  void CollectReward();

 private:
  eng::Ref<GameManagerScript> level_;
};
