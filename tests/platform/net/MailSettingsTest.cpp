// The mail account's settings: the environment over the user's settings
// file, every required value named when missing, and no value ever quoted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/net/Mail.h"

namespace fs = std::filesystem;

namespace {

// The same list is used for saving, clearing and restoring, so a variable that a test sets must be
// in it. XDG_CONFIG_HOME belongs here because it decides where the settings file is looked for.
const char* const kVariables[] = {"HOOFBEAT_MAIL_SERVER", "HOOFBEAT_MAIL_PORT",     "HOOFBEAT_MAIL_SENDER",
                                  "HOOFBEAT_MAIL_USER",   "HOOFBEAT_MAIL_PASSWORD", "HOOFBEAT_MAIL_CA_FILE",
                                  "XDG_CONFIG_HOME"};

// A clean environment whose config folder is a fresh temporary one; the
// caller's environment comes back afterwards.
class MailSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariables) {
      // Copies the old value into a string before the variable is removed, since the pointer from
      // getenv need not stay valid after that.
      if (const char* old = std::getenv(v)) saved_.emplace_back(v, old);
      ::unsetenv(v);
    }
    // The process id keeps test processes running side by side out of each other's folders.
    // Whatever an earlier run left under the same name is removed first.
    config_ = fs::temp_directory_path() / ("hb_mailcfg_" + std::to_string(::getpid()));
    fs::remove_all(config_);
    fs::create_directories(config_ / "hoofbeat");
    ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  }
  void TearDown() override {
    // Clears everything before restoring, so a variable that a test set but the caller never had
    // does not stay behind.
    for (const char* v : kVariables) ::unsetenv(v);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    fs::remove_all(config_);
  }
  // The default mode keeps the note about file permissions out of tests that expect no notes.
  void WriteFile(const std::string& text, mode_t mode = 0600) {
    const fs::path file = config_ / "hoofbeat/mail.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode is changed and the settings are loaded.
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
  }
  // Puts all notes in one string, so a test can search them together and print them when it fails.
  static std::string Joined(const std::vector<std::string>& notes) {
    std::string all;
    for (const auto& n : notes) all += n + "\n";
    return all;
  }

  fs::path config_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// Only the password is set, so the notes must name server and sender, must not call the password
// missing, and must not show its value.
TEST_F(MailSettingsTest, EachMissingRequiredValueIsNamedAndNoValueIsQuoted) {
  ::setenv("HOOFBEAT_MAIL_PASSWORD", "pw-Hidden-1234", 1);
  std::vector<std::string> notes;
  EXPECT_FALSE(eng::LoadMailSettings(notes));
  const std::string all = Joined(notes);
  EXPECT_NE(all.find("no 'server'"), std::string::npos) << all;
  EXPECT_NE(all.find("no 'sender'"), std::string::npos) << all;
  EXPECT_EQ(all.find("no 'password'"), std::string::npos) << all;
  EXPECT_EQ(all.find("pw-Hidden-1234"), std::string::npos) << all;
}

TEST_F(MailSettingsTest, TheEnvironmentWinsOverTheFileAndTheLoginDefaultsToTheSender) {
  WriteFile(R"({"server": "file.example.com", "port": 2525, "sender": "maker@example.com", "password": "from-file"})");
  ::setenv("HOOFBEAT_MAIL_SERVER", "env.example.com", 1);
  std::vector<std::string> notes;
  const auto s = eng::LoadMailSettings(notes);
  ASSERT_TRUE(s) << Joined(notes);
  EXPECT_EQ(s->server, "env.example.com");
  EXPECT_EQ(s->port, 2525);
  EXPECT_EQ(s->sender, "maker@example.com");
  EXPECT_EQ(s->user, "maker@example.com");
  EXPECT_EQ(s->password, "from-file");
  EXPECT_TRUE(notes.empty()) << Joined(notes);
}

// No file is written here, which also shows that the environment alone is enough.
TEST_F(MailSettingsTest, TheSubmissionPortIsTheDefault) {
  ::setenv("HOOFBEAT_MAIL_SERVER", "mail.example.com", 1);
  ::setenv("HOOFBEAT_MAIL_SENDER", "maker@example.com", 1);
  ::setenv("HOOFBEAT_MAIL_PASSWORD", "x", 1);
  std::vector<std::string> notes;
  const auto s = eng::LoadMailSettings(notes);
  ASSERT_TRUE(s) << Joined(notes);
  EXPECT_EQ(s->port, 587);
}

TEST_F(MailSettingsTest, BadValuesAreRefusedByName) {
  struct Case {
    const char* variable;
    const char* value;
    const char* named;
  };
  // A URL instead of a host name, a line break inside the host, a sender without a domain, a port
  // above 65535, a port with trailing text, and a certificate file that does not exist.
  for (const Case& c : {Case{"HOOFBEAT_MAIL_SERVER", "smtp://mail.example.com/", "'server'"},
                        Case{"HOOFBEAT_MAIL_SERVER", "mail.example.com\r\nX", "'server'"},
                        Case{"HOOFBEAT_MAIL_SENDER", "maker", "'sender'"},
                        Case{"HOOFBEAT_MAIL_PORT", "70000", "'port'"}, Case{"HOOFBEAT_MAIL_PORT", "58x", "'port'"},
                        Case{"HOOFBEAT_MAIL_CA_FILE", "/nonexistent/ca.pem", "'caFile'"}}) {
    ::setenv("HOOFBEAT_MAIL_SERVER", "mail.example.com", 1);
    ::setenv("HOOFBEAT_MAIL_SENDER", "maker@example.com", 1);
    ::setenv("HOOFBEAT_MAIL_PASSWORD", "pw-Hidden-1234", 1);
    ::setenv(c.variable, c.value, 1);
    // The three required values are set first and the case's own variable last, so each case has
    // exactly one bad value and the note must name that one.
    std::vector<std::string> notes;
    EXPECT_FALSE(eng::LoadMailSettings(notes)) << c.value;
    EXPECT_NE(Joined(notes).find(c.named), std::string::npos) << Joined(notes);
    EXPECT_EQ(Joined(notes).find("pw-Hidden-1234"), std::string::npos);
    // Clears the bad value so that it cannot fail the next case as well. XDG_CONFIG_HOME stays
    // set, or the next load would look outside the temporary folder.
    for (const char* v : kVariables)
      if (std::string(v) != "XDG_CONFIG_HOME") ::unsetenv(v);
  }
}

TEST_F(MailSettingsTest, ASettingsFileOthersMayReadIsPointedOut) {
  // Mode 0644 lets other users read the file. The settings still load, and the note only advises a
  // stricter mode.
  WriteFile(R"({"server": "mail.example.com", "sender": "maker@example.com", "password": "x"})", 0644);
  std::vector<std::string> notes;
  EXPECT_TRUE(eng::LoadMailSettings(notes));
  EXPECT_NE(Joined(notes).find("chmod 600"), std::string::npos) << Joined(notes);
}

TEST_F(MailSettingsTest, ABrokenSettingsFileIsIgnoredWithANote) {
  // The text breaks off in the middle of an object. The file is dropped as a whole, even its
  // readable server, and with no environment values to replace it the load fails.
  WriteFile(R"({"server": "mail.example.com", "password": )");
  std::vector<std::string> notes;
  EXPECT_FALSE(eng::LoadMailSettings(notes));
  EXPECT_NE(Joined(notes).find("not a JSON object"), std::string::npos) << Joined(notes);
}

}  // namespace
