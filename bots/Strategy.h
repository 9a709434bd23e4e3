// One way of playing each activity family, from the screen as drawn and
// with a player's hands only.
#pragma once

#include <memory>
#include <string>

#include "bots/Hands.h"
#include "platform/ui/ScreenView.h"

namespace bots {

class Strategy {
 public:
  virtual ~Strategy() = default;
  // One frame of play while the level's controls are on screen.
  virtual void Play(const eng::ScreenView& screen, Hands& hands) = 0;
};

// The strategy for a family, or null with `why` saying, in one line, why
// the bot cannot win it.
std::unique_ptr<Strategy> StrategyFor(const std::string& family, std::string& why);

}  // namespace bots
