/*
 * Runs one free-reward card: videos are counted under the card's PrefId until the required number
 * is reached, and then the reward can be claimed. Create fills the card from its definition, and
 * its ID decides what it pays. A click either claims a complete card or registers a wait and
 * requests a video, whose callback adds one to the count. Repeatable cards clear the count after
 * paying, while unicorn and item cards are marked claimed and hidden. SetUI redraws from the
 * stored values after each change.
 */
#include "ui/FreeStufCardManager.h"

#include <algorithm>
#include <cctype>

#include "ads/PluginCallBackManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "economy/Wallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "ui/CharaterCustomization.h"
#include "ui/RewardGrants.h"

HB_OPS(FreeStufCardManager) {
  ops.Add("CardClikedListner", &FreeStufCardManager::CardClikedListner);
  ops.Add("SetNumberOfAdsWatched", &FreeStufCardManager::SetNumberOfAdsWatched);
  ops.Add("ClaimTheReward", &FreeStufCardManager::ClaimTheReward);
  ops.Add("Watched", &FreeStufCardManager::Watched);
  ops.Add("Required", &FreeStufCardManager::Required);
}

namespace {
using Items = CharaterCustomization::Items;

std::string RequiredKey(const std::string& pref) { return "NumberOfvideosToWatch" + pref; }
std::string ClaimedKey(const std::string& pref) { return "IsClaimed_" + pref; }

// The number that follows `prefix` in `key`; -1 when there is none.
int NumberAfter(const std::string& key, const std::string& prefix) {
  // At most six digits are accepted, which keeps `n` well within an int. A key without the prefix
  // or without digits after it gives -1.
  if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size() || key.size() > prefix.size() + 6) return -1;
  int n = 0;
  for (std::size_t i = prefix.size(); i < key.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(key[i]))) return -1;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}
}  // namespace

std::string FreeStufCardManager::CategoryOf(int id) {
  if (id <= kLastUnicorn || id > kLastItem) return "";
  static const Items kOrder[] = {Items::Horns, Items::Bands, Items::Hair, Items::Tails, Items::Wings};
  // Each category takes five ids in a row. The first id after kLastUnicorn gives 0 / 5 = 0, Horns,
  // and the sixth gives 5 / 5 = 1, Bands. A kLastItem above kLastUnicorn + 25 would need a longer
  // kOrder.
  return CharaterCustomization::ItemName(kOrder[(id - kLastUnicorn - 1) / 5]);
}

// --- Creation ----------------------------------------------------------------------

void FreeStufCardManager::Create(const FreeStuff& definition, int id) {
  // ID and PrefId are set first because OwnedAlready and the stored keys below depend on them.
  ID = id;
  CardAttributes.PrefId = definition.Item_pref_Id;
  CardAttributes.NumberOfVideosOrignal = definition.NumberOfVideosToWatch;
  if (CardAttributes.Detials) CardAttributes.Detials->text = definition.Details;
  if (CardAttributes.NumberOfVideosToWatch)
    CardAttributes.NumberOfVideosToWatch->text = std::to_string(definition.NumberOfVideosToWatch);
  if (CardAttributes.Icon) {
    CardAttributes.Icon->sprite = definition.ItemIcon;
    CardAttributes.Icon->SetNativeSize();
  }
  gameObject().name = CardAttributes.PrefId + " " + std::to_string(ID);
  if (OwnedAlready()) MarkClaimed();
  // Written only while it is 0, so a number stored earlier stays in force when the definition
  // changes.
  if (GameConstants::getConstant(RequiredKey(CardAttributes.PrefId)) == 0)
    GameConstants::updateConstant(RequiredKey(CardAttributes.PrefId), definition.NumberOfVideosToWatch);
}

bool FreeStufCardManager::OwnedAlready() {
  const std::string& pref = CardAttributes.PrefId;
  if (UnicornOf(ID) >= 0) {
    // A key that names no unicorn counts as not owned.
    const int number = NumberAfter(pref, kUnicornKeyPrefix);
    // The keys count unicorns from 1, the grants from 0: a key numbered 6 asks for unicorn 5.
    return number >= 1 && grants::OwnsUnicorn(number - 1);
  }
  const std::string category = CategoryOf(ID);
  if (category.empty() || pref.empty() || !std::isdigit(static_cast<unsigned char>(pref.back()))) return false;
  // The key's last character is the item number, so a key ending in 3 asks for item 3.
  return CharaterCustomization::IsItemPurchased(category, pref.back() - '0');
}

// --- Stored counts -------------------------------------------------------------------

// A required number not yet written (or worn) is the definition's; the
// watched number never passes it.
int FreeStufCardManager::Required() {
  const int stored = GameConstants::getConstant(RequiredKey(CardAttributes.PrefId));
  return stored > 0 ? stored : CardAttributes.NumberOfVideosOrignal;
}
int FreeStufCardManager::Watched() {
  // A stored 7 with 5 required reads as 5, so a complete card can be recognised by equality.
  return std::min(GameConstants::getConstant(CardAttributes.PrefId), std::max(0, Required()));
}
bool FreeStufCardManager::IsClaimed() { return GameConstants::getConstant(ClaimedKey(CardAttributes.PrefId)) == 1; }
bool FreeStufCardManager::IsBegun() { return Required() - Watched() != CardAttributes.NumberOfVideosOrignal; }

void FreeStufCardManager::Reset() { GameConstants::updateConstant(CardAttributes.PrefId, 0); }
void FreeStufCardManager::MarkClaimed() { GameConstants::updateConstant(ClaimedKey(CardAttributes.PrefId), 1); }

// --- Display -------------------------------------------------------------------------

void FreeStufCardManager::Start() {
  SetShown(AdLabel, true);
  SetUI();
}

void FreeStufCardManager::SetUI() {
  if (IsClaimed()) {
    gameObject().SetActive(false);
    return;
  }
  // The progress toward the card's own number: a round begun under a
  // larger number shows 0 until what is left fits the card.
  const int original = CardAttributes.NumberOfVideosOrignal;
  // With 5 stored as required and 3 on the card, 1 video leaves 4 and shows 0 of 3, 3 videos leave
  // 2 and show 1 of 3, and 5 leave 0 and show 3 of 3.
  const int left = Required() - Watched();
  if (CardAttributes.NumberOfVideosToWatch)
    CardAttributes.NumberOfVideosToWatch->text = GameMultiLang::GetDisplayText(
        world(), "VIDEOPROGRESS", {std::to_string(std::max(0, original - left)), std::to_string(original)});
  const bool complete = Watched() == Required();
  SetShown(VideoBase, !complete);
  SetShown(Claim, complete);
}

// --- Videos and claims ------------------------------------------------------------------

void FreeStufCardManager::CardClikedListner() {
  if (Watched() == Required()) {
    ClaimTheReward();
    return;
  }
  // Registered before the request, so the card is already waiting when the answer comes.
  AwaitVideo();
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeStruff);
}

void FreeStufCardManager::AwaitVideo() {
  if (auto* dispatch = world().Get<PluginCallBackManager>())
    myWait_ = dispatch->WaitForFreeStuff(*this, [this] { SetNumberOfAdsWatched(); });
}

// The registered callback captures this card, so the wait must end before the card is destroyed;
// OnDestroy sees to that.
void FreeStufCardManager::EndWait() {
  if (auto* dispatch = world().Get<PluginCallBackManager>()) dispatch->StopWaitingForFreeStuff(myWait_);
  myWait_ = 0;
}

void FreeStufCardManager::SetNumberOfAdsWatched() {
  // The wait ends before counting, so it does not stay registered for a later video.
  EndWait();
  // A video past the count changes nothing.
  if (Watched() < Required()) GameConstants::updateConstant(CardAttributes.PrefId, Watched() + 1);
  SetUI();
}

void FreeStufCardManager::OnDestroy() { EndWait(); }

void FreeStufCardManager::ClaimTheReward() {
  // This can be called without going through the card's click, so completeness is checked again
  // here.
  if (ID < 0 || IsClaimed() || Watched() != Required()) return;
  static const int kGems[] = {10, 35, 50};
  // IDs 0, 1 and 2 pay 10, 35 and 50 gems. Reset clears only the watched count, so the card starts
  // a new round with the same required number.
  if (ID <= 2) {
    Wallet::Of(world()).AddGems(kGems[ID], WalletCause::Reward);
    Reset();
  } else if (ID <= kLastRepeatable) {
    // ID 3 gives one unit, the IDs after it up to kLastRepeatable give three.
    for (int i = 0, n = ID == 3 ? 1 : 3; i < n; ++i) Wallet::Of(world()).AddUnit(WalletCause::Reward);
    Reset();
  } else if (UnicornOf(ID) >= 0) {
    grants::Unicorn(UnicornOf(ID));
    // One-time rewards keep their count and are marked instead; the SetUI below then hides the
    // card.
    MarkClaimed();
  } else if (!CategoryOf(ID).empty()) {
    grants::Item(CategoryOf(ID), ItemOf(ID));
    MarkClaimed();
  }
  SetUI();
}
