// The timed rewards' waits live in the stored times only, so they hold
// across a restart of the executable: claim in one run, look in the next.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class RewardsAcrossRestarts : public ::testing::Test {
 protected:
  const fs::path data = fs::temp_directory_path() / ("hb_rewards_restart_" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(data); }
  void TearDown() override { fs::remove_all(data); }

  // Runs one script at the given "now"; the exit code (0: every expectation held).
  int Run(const std::string& now, const std::string& script) {
    const fs::path file = data.string() + ".txt";
    std::ofstream(file) << script;
    const std::string cmd = std::string(HB_BINARY) + " --headless --data-dir '" + data.string() + "' --clock '" + now +
                            "' --script '" + file.string() + "' > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    fs::remove(file);
    return WEXITSTATUS(status);
  }
};

TEST_F(RewardsAcrossRestarts, ADailyGiftAndASpinKeepTheirWaitsInTheNextRun) {
  ASSERT_EQ(Run("03/01/2026 10:00:00", R"(waitfor scene 1 timeout 3
frames 2
tap "MainMenu(Clone)/Daily Reward"
tap "MainMenu(Clone)/Wheel"
waitfor pref int U_FreeSpins 1 timeout 1
frames 1
tap "SpiningWheel(Clone)/Spin"
waitfor active "SpiningWheel(Clone)/PrizePanel" timeout 12
# Whatever the prize, the spin's time stands and no spin stays in hand
# (a retry would have brought a new one).
set U_FreeSpins int 0
set PlayTime string "03/01/2026 10:00:00"
expect pref int S_PlayingDay 1
)"),
            0);
  // Eleven minutes and then five hours later, in new runs.
  EXPECT_EQ(Run("03/01/2026 10:11:00", R"(waitfor scene 1 timeout 3
frames 2
expect interactable "MainMenu(Clone)/Daily Reward" false
expect text "MainMenu(Clone)/Daily Reward/Timer" "23:49:0"
tap "MainMenu(Clone)/Wheel"
frames 2
expect value SpinningWheelController.GetSpinners 0
expect active "SpiningWheel(Clone)/Spin/Price"
)"),
            0);
  EXPECT_EQ(Run("03/02/2026 10:00:00", R"(waitfor scene 1 timeout 3
frames 2
expect interactable "MainMenu(Clone)/Daily Reward" true
tap "MainMenu(Clone)/Daily Reward"
expect pref int S_PlayingDay 2
)"),
            0);
}

}  // namespace
