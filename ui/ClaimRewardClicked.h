// The daily gifts, handed out in a fixed order, one per claim: 20 gems, an
// energy unit, unicorn 5, hair 2, band 4 and wings 3. The button previews
// the next gift; once the sequence is over it reads "Rewards Claimed".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class MainMenu;

class ClaimRewardClicked : public eng::Component {
  HB_COMPONENT(ClaimRewardClicked)

 public:
  static inline const std::string kPlayingDay = "S_PlayingDay";

  // Scene values.
  eng::Ref<eng::Image> RewardSprite;
  std::vector<std::string> RewardSprites;  // one per gift, in order
  std::string DefaultSprite;
  eng::Ref<eng::Text> TimerText;
  eng::Ref<MainMenu> mainMenu;

  void OnEnable() override { Refresh(); }

  // Hands out the next gift.
  void Claim();
  // The number of gifts claimed so far, which is the next gift's index.
  int PlayingDay();

 private:
  void Refresh();
  void Give(int gift);
};
