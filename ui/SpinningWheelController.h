// The spinning wheel dialog: one free spin every 20 minutes, spins in hand
// ("U_FreeSpins") from prizes and videos, and a spin for 50 gems. The prize
// is rolled first by weighted chance; the wheel then turns for a few
// seconds and comes to rest inside that prize's sector.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace eng {
class AudioSource;
class Button;
class GameObject;
class Image;
class Random;
class Text;
class World;
}  // namespace eng

class SpinningWheelController : public eng::Component {
  HB_COMPONENT(SpinningWheelController)

 public:
  static constexpr int WAITINGTIME = 20;  // minutes between free spins
  static constexpr int kSpinPrice = 50;   // gems
  static inline const std::string kPlayTime = "PlayTime";
  static inline const std::string kFreeSpins = "U_FreeSpins";
  static inline const std::string kFirstSpin = "FirstSpin";

  // A rolled prize and where the wheel stops for it. The wheel's six 60°
  // sectors, counted from 0°: 25 gems, energy, 50 gems, retry, 75 gems and
  // one that is never chosen.
  struct Prize {
    std::string rewardType;  // "coins", "energy" or "retry"
    int reward = 0;          // gems of a "coins" prize
    int angle = 0;           // landing angle, degrees
  };
  static constexpr int kSectors = 6;
  static constexpr int kSectorDegrees = 360 / kSectors;
  static constexpr int kEdgeMargin = 5;
  // The prize of a roll r in 0..99; the landing angle is drawn inside its
  // sector, kEdgeMargin away from both edges.
  static Prize RollPrize(int r, eng::Random& random);
  // The prize of a roll r in 0..99, without a landing angle.
  static Prize PrizeOfRoll(int r);
  // The sector a wheel turned to `angle` degrees shows under the pointer.
  static int SectorAt(float angle);
  // The sector each prize lands in.
  static int SectorOf(const Prize& prize);

  // Scene values.
  eng::Ref<eng::GameObject> spinningWheel;
  eng::Ref<eng::GameObject> spinBtn;  // its first child covers it while a spin costs gems
  eng::Ref<eng::GameObject> dialogueBox;
  std::vector<std::string> rewardImages;  // gems, retry, energy
  eng::Ref<eng::Image> rewardImage;
  eng::Ref<eng::Text> rewardText;
  eng::Ref<eng::Button> backBtn;
  eng::Ref<eng::GameObject> watchAdbtn;
  std::vector<std::string> audioClips;  // spinning, gem and retry prize, energy prize
  eng::Ref<eng::GameObject> adLable;
  std::vector<eng::Ref<eng::Text>> RewardText;  // the energy prize's and the retry prize's names
  eng::Ref<eng::Text> RemaininSpins;
  eng::Ref<eng::GameObject> RemainingSpins;
  eng::Ref<eng::Text> FreeSpinIn;  // the wait for the next free spin, on the price cover

  eng::DateTime nextTime, oldTime, newTime;
  std::string stringTime, stringNextTime;
  std::string rewardType;
  int reward = 0;
  eng::Ref<eng::AudioSource> audioSource;
  bool freeAvailable = false;
  std::string RewardName;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Spin();
  void WatchVideoAdsClicked();
  void CloseDialogueBox();
  void BackBtn();
  // A new free spin: one more in hand, and the wait already over.
  void ResetTimer();
  void SetSpriner(int number);
  int GetSpinners();
  // For the driver: whether a turn is under way, and whether the wheel
  // shows the last prize paid under its pointer.
  bool IsSpinning() { return spinning_; }
  bool RestsOnPaidPrize();

  // Pays the prize of a spin an earlier run did not see to its end (killed
  // mid-turn), with its gem fly, unless a wheel of this run is turning: its
  // own turn pays it.
  static void PayLeftover(eng::World& world);

 private:
  void FirstReset();
  void LoadTimes();
  void DistributeReward();
  void GrantPrize();
  static void PayPrize(eng::World& world, const Prize& prize);
  // A spin in hand, and the wait already over.
  static void GrantFreeSpin(eng::World& world);
  static void AddSpins(int number);
  // Whether a spin now costs nothing; sets newTime to now.
  bool SpinIsFree();
  void ShowSpinButton(bool free);
  void Report(const std::string& parameter, const std::string& value);
  static bool EffectsOff();

  bool spinning_ = false;
};
