// The level-complete screen as the level controller and the dialogs over
// it see it. The screen itself is built above the level flow (ui/), so
// they find it by this interface.
#pragma once

class LevelCompleteScreen {
 public:
  virtual ~LevelCompleteScreen() = default;

  // A dialog over the screen closed: the level bar fills on.
  virtual void FillBarForGift() = 0;
  // The watched video of the unlock bar granted its unicorn.
  virtual void AfterHavingReward() = 0;
};
