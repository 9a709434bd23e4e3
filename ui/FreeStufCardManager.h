// One free stuff card: it counts the rewarded videos watched for it and,
// once enough are watched, hands out its reward on a tap. Gem and energy
// cards start again after a claim; unicorn and item cards are claimed once,
// and a card for something already owned counts as claimed.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/FreeStuff.h"

namespace eng {
class GameObject;
}

class FreeStufCardManager : public eng::Component {
  HB_COMPONENT(FreeStufCardManager)

 public:
  static constexpr int kLastRepeatable = 4;
  static constexpr int kFirstUnicorn = 5;
  static constexpr int kLastUnicorn = 12;
  static constexpr int kLastItem = 37;
  static inline const std::string kUnicornKeyPrefix = "UnicornSkin_";

  // Scene values.
  FreeStufCard CardAttributes;
  eng::Ref<eng::GameObject> VideoBase;
  eng::Ref<eng::GameObject> Claim;
  eng::Ref<eng::GameObject> AdLabel;
  int ID = 0;

  // What a card of this ID hands out, for the panel: a unicorn number, or
  // a look category and item number; -1 and "" for the gem and energy cards.
  static int UnicornOf(int id) { return id >= kFirstUnicorn && id <= kLastUnicorn ? id - 4 : -1; }
  static std::string CategoryOf(int id);
  static int ItemOf(int id) { return CategoryOf(id).empty() ? -1 : (id - kLastUnicorn - 1) % 5 + 1; }

  // Takes the definition's values and runs the card's creation steps:
  // its name, the already-owned check, the required number stored once.
  void Create(const FreeStuff& definition, int id);

  void Start() override;
  void OnDestroy() override;

  void CardClikedListner();
  void SetNumberOfAdsWatched();
  void ClaimTheReward();
  void SetUI();

  // The stored counts of this card.
  int Watched();
  int Required();
  bool IsClaimed();
  // Begun: some videos already count toward the current round.
  bool IsBegun();

 private:
  // One requested video counts once, for the card tapped last: a new tap
  // ends the earlier card's wait (the reward dispatch keeps which waits).
  int myWait_ = 0;
  void AwaitVideo();
  void EndWait();

  bool OwnedAlready();
  void Reset();
  void MarkClaimed();
};
