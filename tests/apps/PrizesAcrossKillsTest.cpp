// A prize decided and not yet paid when the game is SIGKILLed (the wheel
// mid-turn, the treasure box on screen) is paid by the next run on the same
// data folder, once. Each case plays the same seeded script twice: once to
// its end, where the prize is paid in front of the player, and once killed
// before the payout, then started again twice. The purse must come out the
// same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/Prefs.h"
#include "tests/support/CasePrint.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

const char* const kNow = "03/01/2026 10:00:00";

// What a prize can change.
struct Purse {
  int gems, energy, energyBits, spins;
  std::string lastSpin;
  bool operator==(const Purse&) const = default;
};

void PrintTo(const Purse& p, std::ostream* os) {
  caseprint::Fields(os, "gems", p.gems, "energy", p.energy, "energyBits", p.energyBits, "spins", p.spins, "lastSpin",
                    p.lastSpin);
}

Purse StoredPurse(const fs::path& data) {
  const eng::Prefs store(data / "prefs.json", nullptr);
  return Purse{store.GetInt("GEMS_KEY", 1), store.GetInt("Unicon_Health", 3), store.GetInt("Unicon_Health_Bits", 0),
               store.GetInt("U_FreeSpins", 0), store.GetString("PlayTime")};
}

bool StoredKey(const fs::path& data, const std::string& key) {
  return eng::Prefs(data / "prefs.json", nullptr).HasKey(key);
}

struct KillCase {
  const char* name;
  std::vector<std::string> options;
  std::string script;   // plays up to the moment before the payout
  std::string finish;   // the rest of the script: the payout in front of the player
  std::string pending;  // the stored key of the prize held meanwhile
};

void PrintTo(const KillCase& c, std::ostream* os) { caseprint::Fields(os, "name", c.name, "options", c.options); }

std::string Options(const std::vector<std::string>& options) {
  std::string text;
  for (const std::string& o : options) text += "'" + o + "' ";
  return text;
}

class PrizeAcrossAKill : public ::testing::TestWithParam<KillCase> {
 protected:
  const fs::path base = fs::temp_directory_path() / ("hb_prize_kill_" + std::to_string(::getpid()));
  const fs::path watched = base / "watched";
  const fs::path killed = base / "killed";
  void SetUp() override {
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }
};

TEST_P(PrizeAcrossAKill, TheNextRunPaysThePrizeOnce) {
  const KillCase& c = GetParam();
  const gameprocess::Run ref = gameprocess::Script(watched, Options(c.options), c.script + c.finish);
  ASSERT_EQ(ref.exitCode, 0) << ref.out.substr(ref.out.size() > 4000 ? ref.out.size() - 4000 : 0);
  const Purse paid = StoredPurse(watched);

  const std::string out = gameprocess::ScriptThenKill(killed, c.options, c.script, "before-the-payout");
  ASSERT_NE(out.find("\"detail\":\"before-the-payout\""), std::string::npos)
      << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  ASSERT_TRUE(StoredKey(killed, c.pending)) << "the prize is held in the store until it is paid";
  ASSERT_NE(StoredPurse(killed), paid) << "killed before the payout";

  // Started again: the menu pays it, with the gem fly; a second start pays nothing more.
  const std::string restart = "waitfor scene 1 timeout 5\nwait 2\n";
  for (int run = 0; run < 2; ++run) {
    const gameprocess::Run again = gameprocess::Script(killed, std::string("--clock '") + kNow + "'", restart);
    ASSERT_EQ(again.exitCode, 0) << again.out.substr(again.out.size() > 4000 ? again.out.size() - 4000 : 0);
    EXPECT_EQ(StoredPurse(killed), paid) << "run " << run;
    EXPECT_FALSE(StoredKey(killed, c.pending)) << "run " << run;
  }
}

// The wheel from the main menu, turning for its 5 to 9 s when the game dies
// 2 s into the turn. The seeds pay gems, a spin back and energy.
const std::string kOpenWheel = R"S(waitfor scene 1 timeout 3
frames 2
tap "MainMenu(Clone)/Wheel"
waitfor active "SpiningWheel(Clone)" timeout 1
)S";
const std::string kMidTurn = R"S(tap "SpiningWheel(Clone)/Spin"
expect value SpinningWheelController.IsSpinning true
wait 2
expect value SpinningWheelController.IsSpinning true
)S";
const std::string kTurnEnds = R"S(waitfor value SpinningWheelController.IsSpinning false timeout 10
frames 2
)S";

// A completed level whose gift bar fills (the fourth activity): the box
// comes over the level-complete screen. No ad comes in between.
const std::string kBoxShows = R"S(ad switch 0
pref set int FIRSTTIME 1
pref set int EPISODE 0
pref set int CurrentActivity 3
pref set int ACTLOCKS0 3
pref set int CurrentTut 5
pref set int GEMS_KEY 40
load 2
waitfor active "ObjectivePanel(Clone)/PlayButton" timeout 15
tap "ObjectivePanel(Clone)/PlayButton"
wait 0.3
call HUDScript.ForceActComplete
waitfor active "TressureBox(Clone)/Panel/Open" timeout 20
)S";
const std::string kBoxOpens = R"S(tap "TressureBox(Clone)/Panel/Open"
waitfor active "TressureBox(Clone)/Panel/Claim" timeout 10
)S";
const std::string kBoxClaimed = R"S(tap "TressureBox(Clone)/Panel/Claim"
waitfor missing "TressureBox(Clone)" timeout 3
)S";

INSTANTIATE_TEST_SUITE_P(
    Table, PrizeAcrossAKill,
    ::testing::Values(
        KillCase{"the_first_free_spin",
                 {"--clock", kNow, "--seed", "1"},
                 kOpenWheel + "waitfor pref int U_FreeSpins 1 timeout 1\nframes 1\n" + kMidTurn,
                 kTurnEnds,
                 "WheelPrize"},
        KillCase{"a_spin_paid_with_fifty_gems",
                 {"--clock", kNow, "--seed", "2"},
                 "set FirstSpin int 1\nset GEMS_KEY int 80\nset PlayTime string \"03/01/2026 09:55:00\"\n" +
                     kOpenWheel + "frames 1\nexpect active \"SpiningWheel(Clone)/Spin/Price\"\n" + kMidTurn +
                     "expect pref int GEMS_KEY 30\n",
                 kTurnEnds,
                 "WheelPrize"},
        KillCase{"a_spin_from_the_hand",
                 {"--clock", kNow, "--seed", "28"},
                 "set FirstSpin int 1\nset U_FreeSpins int 3\nset PlayTime string \"03/01/2026 09:55:00\"\n" +
                     kOpenWheel + "frames 1\n" + kMidTurn + "expect pref int U_FreeSpins 2\n",
                 kTurnEnds,
                 "WheelPrize"},
        KillCase{"an_opened_treasure_box",
                 {"--scene", "2", "--clock", kNow, "--seed", "4"},
                 kBoxShows + kBoxOpens,
                 kBoxClaimed,
                 "TreasureBoxPrize"},
        KillCase{"a_treasure_box_not_yet_opened",
                 {"--scene", "2", "--clock", kNow, "--seed", "5"},
                 kBoxShows,
                 kBoxOpens + kBoxClaimed,
                 "TreasureBoxPrize"}),
    [](const auto& info) { return std::string(info.param.name); });

// A boost is spent for the stable's refill: a game killed in the stable
// before the unicorn has eaten finds the boost in hand on the next run,
// with the stable open again, and only once.
TEST(BoostAcrossAKill, AStableVisitKilledBeforeItsRefillLeavesTheBoostInHand) {
  const fs::path data = fs::temp_directory_path() / ("hb_boost_kill_" + std::to_string(::getpid()));
  fs::remove_all(data);
  const std::string inTheStable = R"S(ad switch 0
pref set int IsHealth_FirstTime 1
pref set int CurrentTut 5
waitfor scene 1 timeout 3
frames 2
tap "MainMenu(Clone)/Horse Stable"
waitfor scene 3 timeout 3
waitfor active "Unicorn Stable HUD(Clone)/WaterButton" timeout 15
tap "Unicorn Stable HUD(Clone)/WaterButton"
expect pref int Number_of_Boosts 1
)S";
  const std::string out = gameprocess::ScriptThenKill(data, {"--clock", kNow}, inTheStable, "in-the-stable");
  ASSERT_NE(out.find("\"detail\":\"in-the-stable\""), std::string::npos)
      << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  const std::string inHand = R"S(waitfor scene 1 timeout 5
frames 2
expect pref int Number_of_Boosts 2
expect pref string Stable_PlayDate (unset)
expect interactable "MainMenu(Clone)/Horse Stable" true
)S";
  for (int run = 0; run < 2; ++run) {
    const gameprocess::Run again = gameprocess::Script(data, std::string("--clock '") + kNow + "'", inHand);
    EXPECT_EQ(again.exitCode, 0) << "run " << run << "\n"
                                 << again.out.substr(again.out.size() > 4000 ? again.out.size() - 4000 : 0);
  }
  fs::remove_all(data);
}

}  // namespace
