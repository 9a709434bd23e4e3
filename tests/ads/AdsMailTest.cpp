// Mailing the saved ad configuration through a real submission server on
// this machine (tests/support/smtp_server.py, with certificates made for
// the test): it goes out only over verified TLS, "success" is logged only
// when the server took it, and no log line shows the account.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/VeskAdsManager.h"
#include "platform/net/Mail.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "tests/support/CasePrint.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

// These values are distinctive on purpose: ExpectNoAccountShown searches everything a send printed
// for the password, the user and the sender, and a common word could match by chance. The receiver
// is not part of that search.
const std::string kPassword = "s3cret-Pass-4242";
const std::string kUser = "auth-user-x1";
const std::string kSender = "maker-x1@example.com";
const std::string kReceiver = "publisher@example.com";

// The shell's own lookup answers through its exit status, so 0 means the command is on the path;
// its output is thrown away.
bool HaveCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

struct Certificate {
  fs::path cert, key;
};

// A self-signed certificate for `names` (a subjectAltName list).
bool MakeCertificate(const Certificate& c, const std::string& names) {
  // The key is written without a passphrase so the server can load it unattended. The names go in
  // as subjectAltName entries because that is the list a TLS client compares with the host it
  // connected to.
  const std::string cmd =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
      "/CN=hoofbeat-test -addext 'subjectAltName=" +
      names + "' -keyout '" + c.key.string() + "' -out '" + c.cert.string() + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// One session of the test server, started as the object is made.
class SmtpServer {
 public:
  // Blocks until the child prints its first line, which is read as the port. If the child cannot
  // start or prints nothing, port() stays 0, so a test has to check it before sending.
  SmtpServer(const Certificate& c, bool offerStartTls, const std::string& password, fs::path record)
      : record_(std::move(record)) {
    const std::string cmd = "python3 '" + std::string(HB_SOURCE_DIR) + "/tests/support/smtp_server.py' --cert '" +
                            c.cert.string() + "' --key '" + c.key.string() + "' --user '" + kUser + "' --password '" +
                            password + "' --record '" + record_.string() + "' --timeout 5" +
                            (offerStartTls ? "" : " --no-starttls");
    pipe_ = ::popen(cmd.c_str(), "r");
    char line[32] = {};
    if (pipe_ && std::fgets(line, sizeof line, pipe_)) port_ = std::atoi(line);
  }
  ~SmtpServer() { Finish(); }
  int port() const { return port_; }
  // Waits for the session to end; what the server saw.
  nlohmann::json Finish() {
    // pclose waits for the child to exit, so the record is read only once the session is over.
    // Clearing the pipe lets the destructor call this again after a test already has. A record
    // that is not valid JSON comes back as a discarded value instead of throwing, which the
    // caller's is_object check catches.
    if (pipe_) ::pclose(pipe_);
    pipe_ = nullptr;
    return nlohmann::json::parse(ReadFile(record_), nullptr, false);
  }

 private:
  fs::path record_;
  FILE* pipe_ = nullptr;
  int port_ = 0;
};

// Binding to port 0 makes the system pick a free port, and getsockname has to read it back before
// the socket is closed. Nothing ever listens on it, so a later connection is refused.
int UnusedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

class MailFixture : public ::testing::Test {
 protected:
  // Runs once for the plain mail tests and once more for the MailDelivery suite, on the same
  // static members. The teardown deletes the directory, so each suite makes its certificates
  // afresh. The process id in the name keeps test processes running side by side apart.
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("hb_mail_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    good_ = {dir_ / "good.pem", dir_ / "good.key"};
    otherName_ = {dir_ / "other.pem", dir_ / "other.key"};
    // Leaves ready_ false, so the tests that need a live server skip while those that only need a
    // refused port or a counting sender still run.
    if (!HaveCommand("openssl") || !HaveCommand("python3")) return;
    ready_ = MakeCertificate(good_, "DNS:localhost,IP:127.0.0.1") && MakeCertificate(otherName_, "DNS:mail.invalid");
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override {
    manager.androidPath = (dir_ / "TEST_ANDROID_JSON.json").string();
    manager.recieverEmail = kReceiver;
    // A send needs a saved file to attach. Clearing the sink afterwards drops whatever the save
    // logged, so the checks see only lines from the send.
    ASSERT_TRUE(manager.saveValues());
    sink.Clear();
  }

  eng::MailSettings Settings(int port, const fs::path& caFile) const {
    eng::MailSettings s;
    s.server = "127.0.0.1";
    s.port = port;
    s.sender = kSender;
    s.user = kUser;
    s.password = kPassword;
    s.caFile = caFile.string();
    return s;
  }

  // Sends with the real client; the log lines and stderr, for the checks.
  bool Send(const eng::MailSettings& settings) {
    // Stderr is captured as well as the log, so the account check also covers text printed
    // directly by the mail client.
    testing::internal::CaptureStderr();
    const bool sent = manager.message(*eng::MakeSmtpMailSender(settings));
    stderrText = testing::internal::GetCapturedStderr();
    return sent;
  }

  std::string Output() const {
    std::string all = stderrText;
    // Each line gets its level in front, which lets a test look for "error: message: ..." and so
    // check the level and the text together.
    for (const eng::Event& e : sink.OfType("log")) all += e.GetString("level") + ": " + e.GetString("text") + "\n";
    return all;
  }
  bool Logged(const std::string& text) const {
    // Compares the whole text, so a longer line that merely contains "success" does not count.
    for (const eng::Event& e : sink.OfType("log"))
      if (e.GetString("text") == text) return true;
    return false;
  }
  void ExpectNoAccountShown() const {
    const std::string out = Output();
    for (const std::string& secret : {kPassword, kUser, kSender, std::string("127.0.0.1")})
      EXPECT_EQ(out.find(secret), std::string::npos) << secret << " in:\n" << out;
  }

  static inline fs::path dir_;
  static inline bool ready_ = false;
  static inline Certificate good_, otherName_;

  // The order of these members matters: log is built from sink and manager from log, and members
  // are initialised in the order they are declared.
  eng::RecordingEventSink sink;
  eng::Log log{sink};
  VeskAdsManager manager{log, ReadFile(fs::path(HB_SOURCE_DIR) / "Json/androidJson.json")};
  std::string stderrText;
};

// Picks both the certificate the server presents and the one the client is given to trust.
// SystemOnly serves the good certificate but names no CA file. CertificateForAnotherName hands the
// client the very certificate being served, so only the host name can make verification fail.
enum class Trust { TestCertificate, SystemOnly, CertificateForAnotherName };

struct SendCase {
  const char* name;
  Trust trust;
  bool offerStartTls;
  bool rightPassword;
  // Expected alike of message's return value, the server's record and the "success" line, so none
  // of the three can disagree with the others.
  bool delivered;
};

void PrintTo(const SendCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "trust", c.trust, "offerStartTls", c.offerStartTls, "rightPassword",
                    c.rightPassword, "delivered", c.delivered);
}

class MailDelivery : public MailFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(MailDelivery, GoesOutOnlyOverVerifiedTlsAndSaysWhatHappened) {
  if (!ready_) GTEST_SKIP() << "needs openssl and python3 for the local mail server";
  const SendCase& c = GetParam();
  const Certificate& served = c.trust == Trust::CertificateForAnotherName ? otherName_ : good_;
  SmtpServer server(served, c.offerStartTls, c.rightPassword ? kPassword : "another-password",
                    dir_ / (std::string(c.name) + ".record.json"));
  ASSERT_GT(server.port(), 0);
  const fs::path caFile = c.trust == Trust::SystemOnly ? fs::path() : served.cert;

  const bool sent = Send(Settings(server.port(), caFile));
  const nlohmann::json seen = server.Finish();
  ASSERT_TRUE(seen.is_object());

  EXPECT_EQ(sent, c.delivered) << Output();
  EXPECT_EQ(seen["delivered"], c.delivered);
  EXPECT_EQ(Logged("success"), c.delivered) << Output();
  ExpectNoAccountShown();
  if (!c.delivered) {
    EXPECT_NE(Output().find("error: message: the mail was not sent: "), std::string::npos) << Output();
    // Without a verified TLS session the login never leaves the machine.
    if (!seen["tls"].get<bool>() || c.trust != Trust::TestCertificate) {
      // With a wrong password over a verified session the login does reach the server, so that
      // case is left out of this check.
      EXPECT_FALSE(seen.contains("auth_user"));
    }
    return;
  }
  EXPECT_TRUE(seen["tls"].get<bool>());
  EXPECT_EQ(seen["auth_user"], kUser);
  // The envelope addresses are compared exactly, angle brackets included, while the From and To
  // headers below need only contain the address.
  EXPECT_EQ(seen["mail_from"], "<" + kSender + ">");
  EXPECT_EQ(seen["rcpt"], nlohmann::json::array({"<" + kReceiver + ">"}));
  EXPECT_EQ(seen["subject"], "Ads Json [f_vesk_ads]");
  EXPECT_NE(seen["from"].get<std::string>().find(kSender), std::string::npos);
  EXPECT_NE(seen["to"].get<std::string>().find(kReceiver), std::string::npos);
  EXPECT_NE(seen["date"], "None");
  EXPECT_EQ(seen["body"].get<std::string>().rfind("Please find the attach json file for my game: Hoofbeat", 0), 0u)
      << seen["body"];
  ASSERT_EQ(seen["attachments"].size(), 1u);
  EXPECT_EQ(seen["attachments"][0]["name"], "TEST_ANDROID_JSON.json");
  EXPECT_EQ(seen["attachments"][0]["type"], "application/json");
  EXPECT_EQ(seen["attachments"][0]["data"], ReadFile(manager.androidPath));
}

INSTANTIATE_TEST_SUITE_P(
    Authoring, MailDelivery,
    ::testing::Values(SendCase{"Delivered", Trust::TestCertificate, true, true, true},
                      SendCase{"ServerWithoutStartTls", Trust::TestCertificate, false, true, false},
                      SendCase{"CertificateNotTrusted", Trust::SystemOnly, true, true, false},
                      SendCase{"CertificateForAnotherHost", Trust::CertificateForAnotherName, true, true, false},
                      SendCase{"WrongPassword", Trust::TestCertificate, true, false, false}),
    [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.name); });

TEST_F(MailFixture, ASubjectWithAccentsArrivesWhole) {
  if (!ready_) GTEST_SKIP() << "needs openssl and python3 for the local mail server";
  SmtpServer server(good_, true, kPassword, dir_ / "accents.record.json");
  // The accented letter takes two bytes and the check mark three, so this is 61 bytes before the
  // suffix. In base64 that makes 84 characters, more than the 75 one encoded word may hold, so the
  // subject also tests splitting and joining.
  manager.emailSubject = "R\xC3\xA9glages de pub \xE2\x9C\x94 " + std::string(40, 'x');
  ASSERT_TRUE(Send(Settings(server.port(), good_.cert))) << Output();
  EXPECT_EQ(server.Finish()["subject"], manager.emailSubject + " [f_vesk_ads]");
}

TEST_F(MailFixture, ARefusedConnectionIsReportedAsAFailure) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Send(Settings(UnusedPort(), "")));
  // A refusal has to be reported promptly, not after a long wait for a time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_FALSE(Logged("success"));
  EXPECT_NE(Output().find("the mail was not sent"), std::string::npos) << Output();
  ExpectNoAccountShown();
}

TEST_F(MailFixture, ALineBreakInTheSubjectIsRefusedBeforeAnythingIsSaid) {
  // The id ends up inside the subject's brackets, where the line break would start a header of its
  // own. Expecting the line-break message, on a port that would refuse anyway, shows which check
  // stopped the mail.
  manager.gameBitbubketId = "id]\r\nBcc: someone@example.com";
  EXPECT_FALSE(Send(Settings(UnusedPort(), "")));
  EXPECT_NE(Output().find("the subject holds a line break"), std::string::npos) << Output();
}

// Counts the mails it is asked to send.
class CountingSender : public eng::MailSender {
 public:
  // Reports success every time, so a false result from message can only come from the manager's
  // own checks.
  eng::MailResult Send(const eng::MailMessage&) override {
    ++calls;
    return {true, ""};
  }
  int calls = 0;
};

TEST_F(MailFixture, NothingIsSentWithoutASavedFileOrAPlainRecipient) {
  CountingSender counting;
  testing::internal::CaptureStderr();
  manager.androidPath = (dir_ / "never-saved.json").string();
  EXPECT_FALSE(manager.message(counting));
  manager.androidPath = (dir_ / "TEST_ANDROID_JSON.json").string();
  for (const char* bad :
       {"", "publisher", "a@b@c", "pub lisher@example.com", "x@example.com\r\nRCPT TO:<y@z.com>", "<x@example.com>"}) {
    // The list covers an empty address, no @, two of them, a space, a line break carrying a second
    // command, and angle brackets.
    manager.recieverEmail = bad;
    EXPECT_FALSE(manager.message(counting)) << bad;
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(counting.calls, 0);
  EXPECT_FALSE(Logged("success"));

  manager.recieverEmail = kReceiver;
  // The same manager and sender succeed once the address is plain, which shows the refusals above
  // came from the input and not from the setup.
  EXPECT_TRUE(manager.message(counting));
  EXPECT_EQ(counting.calls, 1);
  EXPECT_TRUE(Logged("success"));
}

}  // namespace
