#include "bots/Strategy.h"

namespace bots {

std::unique_ptr<Strategy> StrategyFor(const std::string& family, std::string& why) {
  why = "no strategy for the " + family + " yet";
  return nullptr;
}

}  // namespace bots
