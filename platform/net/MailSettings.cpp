/*
 * Gathers the mail account as text values in one map, first from the JSON file and then from the
 * environment, whose values overwrite the file's. LoadMailSettings then checks that the required
 * values are there, validates them and converts the port. Problems become notes for the caller,
 * and the checks run on after a failure so that one call can report several.
 */
#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/net/Mail.h"
#include "platform/util/Files.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;

// Each setting's member in mail.json and its environment variable.
struct MailKey {
  const char* member;
  const char* variable;
};
constexpr MailKey kMailKeys[] = {
    {"server", "HOOFBEAT_MAIL_SERVER"}, {"port", "HOOFBEAT_MAIL_PORT"},         {"sender", "HOOFBEAT_MAIL_SENDER"},
    {"user", "HOOFBEAT_MAIL_USER"},     {"password", "HOOFBEAT_MAIL_PASSWORD"}, {"caFile", "HOOFBEAT_MAIL_CA_FILE"},
};

using SettingValues = std::map<std::string, std::string>;

// A missing file is no error and leaves no note, since the environment alone may hold the account.
void ReadSettingsFile(const fs::path& file, SettingValues& values, std::vector<std::string>& notes) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  // Any permission bit for group or others counts: mode 0640 leaves 040 and gets the note, 0600
  // leaves 0. The file is still used.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    notes.push_back("mail settings: " + file.string() + " can be read by other users; make it private (chmod 600)");
  std::string why;
  const std::optional<std::string> text = ReadFileCapped(file, kMaxSettingsBytes, why);
  if (!text) {
    notes.push_back("mail settings: " + file.string() + " was not read (" + why + "); ignored");
    return;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    notes.push_back("mail settings: " + file.string() + " is not a JSON object; ignored");
    return;
  }
  for (const MailKey& k : kMailKeys) {
    auto it = doc.find(k.member);
    if (it == doc.end()) continue;
    if (it->is_string()) {
      values[k.member] = it->get<std::string>();
    } else if (it->is_number_unsigned()) {
      values[k.member] = std::to_string(it->get<unsigned long long>());
    } else {
      notes.push_back(std::string("mail settings: '") + k.member + "' in " + file.string() + " is not text; ignored");
    }
  }
}

// Must run after ReadSettingsFile to win over it. An empty variable counts as unset, so it cannot
// blank out a value from the file.
void ReadEnvironment(SettingValues& values) {
  for (const MailKey& k : kMailKeys)
    if (const char* v = std::getenv(k.variable); v && *v) values[k.member] = v;
}

// Tests the length and the characters, not whether the host exists. CurlMail puts this text into
// its URL, so '/', '@' and, outside a bracketed IPv6 address, ':' are refused: "localhost:25"
// fails.
bool IsHostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '[')
    return host.back() == ']' && host.find_first_not_of("0123456789abcdefABCDEF:.[]") == std::string::npos;
  for (char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// The whole text must be the number: from_chars stops at the x of "587x", so p is not end and the
// port is refused. Overflow shows up in ec, and 0 and 65536 fail the range test.
std::optional<int> ParsePort(const std::string& text) {
  int port = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, port);
  if (text.empty() || ec != std::errc() || p != end || port < 1 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

// Needs exactly one '@' with text on both sides, at most 254 bytes, all of them visible ASCII. A
// domain without a dot passes, as in "a@b".
bool IsMailAddress(const std::string& address) {
  const auto at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos)
    return false;
  if (address.size() > 254) return false;
  for (char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f || std::string_view("<>()[]\\,;:\"").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// An empty variable counts as unset. With neither set the path is empty, and LoadMailSettings
// skips the file.
fs::path MailSettingsFile() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "hoofbeat/mail.json";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config/hoofbeat/mail.json";
  return {};
}

std::optional<MailSettings> LoadMailSettings(std::vector<std::string>& notes) {
  SettingValues values;
  if (const fs::path file = MailSettingsFile(); !file.empty()) ReadSettingsFile(file, values, notes);
  ReadEnvironment(values);

  bool complete = true;
  for (const char* required : {"server", "sender", "password"}) {
    // operator[] adds an empty string for an absent key, so missing and empty values are treated
    // alike.
    if (!values[required].empty()) continue;
    complete = false;
    notes.push_back(std::string("mail settings: no '") + required + "' (set it in " + MailSettingsFile().string() +
                    " or the environment)");
  }
  if (!complete) return std::nullopt;

  MailSettings s;
  s.server = values["server"];
  s.sender = values["sender"];
  s.user = values["user"].empty() ? s.sender : values["user"];
  s.password = values["password"];
  s.caFile = values["caFile"];
  bool ok = true;
  // Records the problem and carries on; ok is looked at once, after the last check.
  auto refuse = [&](const std::string& why) {
    ok = false;
    notes.push_back("mail settings: " + why);
  };
  if (!IsHostName(s.server)) refuse("'server' is not a host name");
  if (!IsMailAddress(s.sender)) refuse("'sender' is not a mail address");
  // Without a port the default in MailSettings stands.
  if (!values["port"].empty()) {
    if (auto port = ParsePort(values["port"]))
      s.port = *port;
    else
      refuse("'port' is not a port number");
  }
  std::error_code ec;
  if (!s.caFile.empty() && !fs::is_regular_file(s.caFile, ec)) refuse("'caFile' is not a readable file");
  if (!ok) return std::nullopt;
  return s;
}

}  // namespace eng
