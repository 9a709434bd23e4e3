/*
 * Hands out the daily gifts by a stored day index that grows by one with each gift and is never
 * wrapped. Claim lowers the gift counter, gives the gift at that index, stores the next index and
 * refreshes the button. Once the index passes the last picture, Refresh switches off the
 * DailyRewards timer on the same object and shows the closing text.
 */
#include "ui/ClaimRewardClicked.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Saturating.h"
#include "economy/Wallet.h"
#include "menu/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/ui/Widgets.h"
#include "ui/CharaterCustomization.h"
#include "ui/DailyRewards.h"
#include "ui/RewardGrants.h"

HB_OPS(ClaimRewardClicked) {
  ops.Add("Claim", &ClaimRewardClicked::Claim);
  ops.Add("PlayingDay", &ClaimRewardClicked::PlayingDay);
}

namespace {
using Items = CharaterCustomization::Items;
}

int ClaimRewardClicked::PlayingDay() { return GameConstants::getConstant(kPlayingDay); }

void ClaimRewardClicked::Refresh() {
  const int day = PlayingDay();
  // With six pictures, days 0 to 5 preview a gift and day 6 ends the sequence.
  if (day < static_cast<int>(RewardSprites.size())) {
    if (RewardSprite) RewardSprite->sprite = RewardSprites[static_cast<std::size_t>(day)];
    return;
  }
  if (auto* timer = gameObject().GetComponent<DailyRewards>()) {
    // Disabled so that its LateUpdate no longer sets the button and the label over the closing
    // state.
    timer->SetEnabled(false);
    timer->SetUsable(false);
  }
  if (RewardSprite) RewardSprite->sprite = DefaultSprite;
  if (TimerText) TimerText->text = GameMultiLang::GetDisplayText(world(), "REWARDSCLAIMED");
}

void ClaimRewardClicked::Claim() {
  // Lowered before checkGifts runs; DailyRewards also refuses to restart its wait while this
  // counter is above 0.
  GameConstants::SetGifts(SatAdd(GameConstants::GetGifts(), -1));
  if (mainMenu) mainMenu->checkGifts();
  const int day = PlayingDay();
  if (day < static_cast<int>(RewardSprites.size())) {
    Give(day);
    GameConstants::updateConstant(kPlayingDay, day + 1);
  }
  Refresh();
}

// The cases must keep the order of RewardSprites, or the preview shows another gift than the one
// given. Item numbers count from 0, so hair 2 is the third.
void ClaimRewardClicked::Give(int gift) {
  switch (gift) {
    case 0:
      Wallet::Of(world()).AddGems(20, WalletCause::Reward);
      break;
    case 1:
      Wallet::Of(world()).AddUnit(WalletCause::Reward);
      break;
    case 2:
      grants::Unicorn(5);
      break;
    case 3:
      grants::Item(CharaterCustomization::ItemName(Items::Hair), 2);
      break;
    case 4:
      grants::Item(CharaterCustomization::ItemName(Items::Bands), 4);
      break;
    case 5:
      grants::Item(CharaterCustomization::ItemName(Items::Wings), 3);
      break;
    default:
      // Pictures beyond the six gifts are counted and give nothing.
      break;
  }
}
