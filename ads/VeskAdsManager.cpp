/*
 * Edits the game's ad configuration as named text fields and writes it back as JSON. loadValues
 * parses the local document into adsObject and copies its members to the fields; saveValues copies
 * the other way and writes the file at androidPath. message mails what is in that file, so edits
 * not yet saved are not sent. The tool's own four fields travel separately, through LoadToolState
 * and StoreToolState. CheckAdsDocument works on a text alone and touches no fields.
 */
#include "ads/VeskAdsManager.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "ads/AdloadPlistJsonData.h"
#include "platform/net/Mail.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProductName = "Hoofbeat";
constexpr std::size_t kMaxAttachmentBytes = std::size_t{1024} * 1024;
constexpr std::size_t kMaxToolStateBytes = std::size_t{64} * 1024;
// Room for any path or mail address a person would type.
constexpr std::size_t kMaxToolValueBytes = 4096;
// Longest stretch of a value quoted in a check line.
constexpr std::size_t kQuoteBytes = 60;

// Members that AssignAdsKeys turns into "0" unless they hold a whole number above 0.
const std::set<std::string> kCountMembers = {"mainmenucount", "gameovercount", "pausemenucount", "onbecomeactivecount",
                                             "onplayingcount"};
// These are only checked: a bad value is reported by TakingProblem but still loaded and saved as
// written.
const std::set<std::string> kWholeMembers = {"adAfterPlay", "TimetoDelayAdinSeconds", "shouldbanneradshowinmatch",
                                             "adsSwitch"};
// Each name must also be in Fields(), or LoadToolState would treat it as unknown and
// StoreToolState would leave it out.
const std::set<std::string> kToolFields = {"androidPath", "recieverEmail", "emailSubject", "gameBitbubketId"};
const std::set<std::string> kCaseLists = {"onBecomeActive", "onGameover", "onPlaying",      "onMainMenu",
                                          "onPauseMenu",    "onRewarded", "bannerPriority", "onHalfSummaryMenu"};

// The field that edits a document member, by name; empty for none.
std::string FieldNameOf(const std::string& member) {
  if (member == "adsSwitch") return "adSwitch";
  // No entry in Fields() has an empty name, so both copy directions skip this member and a save
  // writes back the text that was loaded.
  if (member == "fbNative") return "";
  return member;
}

// The first character, whole even when it takes several bytes.
std::string FirstCharacter(const std::string& text) {
  // Starts with one byte and takes in the UTF-8 continuation bytes (10xxxxxx) after it: for C3 A9
  // the count goes from 1 to 2. Empty text gives an empty result.
  std::size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return text.substr(0, n);
}

bool IsCountAboveZero(const std::string& text) {
  // Text that does not parse and a parsed 0 both give false.
  const auto v = ParseWholeNumber(text);
  return v && *v > 0;
}

// The byte length of the control character at text[at] (C0 or DEL, a C1
// control, U+2028 or U+2029 in UTF-8), or 0 when there is none.
std::size_t ControlCharacterAt(const std::string& text, std::size_t at) {
  // Past the end this gives 0, which fails the tests on following bytes, so a character cut off by
  // the end of the text is no match. The position `at` must itself lie inside the text, since a
  // lead of 0 counts as a control character.
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(at);
  if (lead < 0x20 || lead == 0x7f) return 1;
  if (lead == 0xc2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f) return 2;
  if (lead == 0xe2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xa8 || byte(at + 2) == 0xa9)) return 3;
  return 0;
}

// The escape of the control character of `length` bytes at text[at].
std::string ControlEscape(const std::string& text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // After C2 the second byte is already the code, so C2 85 gives 0x85. For three bytes only the
  // last one varies: E2 80 A8 gives 0x2000 + 0x28 = 0x2028.
  const unsigned code = length == 1 ? byte(at) : length == 2 ? byte(at + 1) : 0x2000u + (byte(at + 2) - 0x80u);
  if (code == '\n') return "\\n";
  if (code == '\r') return "\\r";
  if (code == '\t') return "\\t";
  // Six characters and the closing zero; the largest code, 0x2029, fits in four digits.
  char escape[7];
  std::snprintf(escape, sizeof escape, "\\u%04x", code);
  return escape;
}

// At most `bytes` bytes of `text`, never ending inside a UTF-8 character.
std::string Prefix(const std::string& text, std::size_t bytes) {
  // This return also guarantees that text[bytes], the first byte left out, exists for the loop
  // below. In 61 C3 A9 cut at 2, that byte is A9, a continuation, so the cut moves back to 1 and
  // only 61 is kept.
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

// A value as it may stand in a log line: quoted, escaped, and cut short.
std::string Quoted(const std::string& text) {
  std::string shown = "\"";
  // The cut comes before the escaping, so no escape is split, and the quoted form can be longer
  // than the limit. Quotation marks are escaped here because EscapeControlCharacters leaves them
  // alone.
  for (char c : EscapeControlCharacters(Prefix(text, kQuoteBytes))) {
    if (c == '"') shown += '\\';
    shown += c;
  }
  shown += '"';
  return text.size() > kQuoteBytes ? shown + "..." : shown;
}

// The members of the tool's state file, or nothing (with why) when it is
// not a readable JSON object.
std::optional<nlohmann::json> ReadToolStateFile(const fs::path& file, std::string& why) {
  const std::optional<std::string> text = eng::ReadFileCapped(file, kMaxToolStateBytes, why);
  if (!text) return std::nullopt;
  // With exceptions switched off, broken text comes back as a discarded value, which the next test
  // catches.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "it is not a JSON object";
    return std::nullopt;
  }
  return doc;
}

// Moves an unreadable state file to a free name beside it.
bool SetAside(const fs::path& file, fs::path& aside) {
  constexpr int kMaxCopies = 100;
  std::error_code ec;
  // Tries ".corrupt", then ".corrupt-2" up to ".corrupt-100", and gives up when all are taken. A
  // failed rename ends the search at once.
  for (int n = 1; n <= kMaxCopies; ++n) {
    aside = file;
    aside += n == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
    // A rename can replace an existing file, so a taken name is passed over to keep the earlier
    // copy.
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    return !ec;
  }
  return false;
}

// A file name that can stand in a mail header as it is.
std::string AttachmentName(const fs::path& file) {
  std::string name = file.filename().string();
  // Works byte by byte: "my ads.json" becomes "my_ads.json", and a two-byte letter becomes two
  // underscores. A path that ends in a separator has no file name and gets the fixed one.
  for (char& c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return name.empty() ? "ads.json" : name;
}

// What the game does with a member's text, when it does not take it as
// written (said after the member and its value).
std::optional<std::string> TakingProblem(const std::string& member, const std::string& value) {
  if (kWholeMembers.count(member) && !ParseWholeNumber(value))
    return " is not a whole number; the game keeps its built-in value";
  // Only the first character counts, as AssignAdsKeys keeps no more: "7x" passes and is loaded as
  // "7".
  if (member == "onMoreGames" && !ParseWholeNumber(value.substr(0, 1)))
    return " does not start with a digit; the game keeps its built-in value";
  if (kCountMembers.count(member) && !IsCountAboveZero(value))
    return " is not a whole number above 0; the tool saves it as \"0\"";
  // An empty list is accepted. Otherwise only the first bad entry is named, since those after it
  // are not reached.
  if (kCaseLists.count(member) && !value.empty()) {
    for (const std::string& entry : SplitCaseList(value))
      if (!ParseWholeNumber(entry))
        return ": the entry " + Quoted(entry) + " is not a whole number; the list stops there";
  }
  return std::nullopt;
}

// One line for a member's value the game would not take as written, or
// that holds a control character (a line break a reader of `load` would
// take for a field of its own).
std::optional<std::string> ValueProblem(const std::string& member, const std::string& value) {
  const std::string head = "'" + member + "' = " + Quoted(value);
  const std::optional<std::string> problem = TakingProblem(member, value);
  // A control character earns a line even when the value is otherwise taken; when both apply, they
  // share one line.
  if (!HoldsControlCharacter(value)) return problem ? std::optional(head + *problem) : std::nullopt;
  if (problem) return head + *problem + " (it also holds a control character)";
  return head + " holds a control character; the game reads the text with it, and load shows it escaped";
}

}  // namespace

VeskAdsManager::VeskAdsManager(eng::Log& log, std::string localDocument)
    : androidJsonfile(std::move(localDocument)), log_(log) {
  // Needs the document text and the log, which are both set before the body runs. A document that
  // cannot be parsed does not stop construction; documentRead_ records it.
  loadValues();
}

const std::vector<VeskAdsManager::Field>& VeskAdsManager::Fields() {
  using M = VeskAdsManager;
  // Ties each name to its member, so fields can be reached by text. A document member whose name,
  // after FieldNameOf, is not listed here is passed over on load and keeps its loaded value on
  // save.
  static const std::vector<Field> kFields = {
      {"androidPath", &M::androidPath},
      {"appLink", &M::appLink},
      {"accountLink", &M::accountLink},
      {"promotedAppLink", &M::promotedAppLink},
      {"Extras_key", &M::Extras_key},
      {"adAfterPlay", &M::adAfterPlay},
      {"TimetoDelayAdinSeconds", &M::TimetoDelayAdinSeconds},
      {"shouldbanneradshowinmatch", &M::shouldbanneradshowinmatch},
      {"mainmenucount", &M::mainmenucount},
      {"gameovercount", &M::gameovercount},
      {"pausemenucount", &M::pausemenucount},
      {"onbecomeactivecount", &M::onbecomeactivecount},
      {"onplayingcount", &M::onplayingcount},
      {"adSwitch", &M::adSwitch},
      {"admobAppID", &M::admobAppID},
      {"admobBanner", &M::admobBanner},
      {"admobStatic", &M::admobStatic},
      {"admobVideo", &M::admobVideo},
      {"admobRewarded", &M::admobRewarded},
      {"admobNative", &M::admobNative},
      {"unity_app_id", &M::unity_app_id},
      {"applovinAppID", &M::applovinAppID},
      {"ironSourceAppID", &M::ironSourceAppID},
      {"fbAppID", &M::fbAppID},
      {"fbBanner", &M::fbBanner},
      {"fbInterstitial", &M::fbInterstitial},
      {"fbRewarded", &M::fbRewarded},
      {"onBecomeActive", &M::onBecomeActive},
      {"onGameover", &M::onGameover},
      {"onHalfSummaryMenu", &M::onHalfSummaryMenu},
      {"onMainMenu", &M::onMainMenu},
      {"onPauseMenu", &M::onPauseMenu},
      {"onPlaying", &M::onPlaying},
      {"onRewarded", &M::onRewarded},
      {"onMoreGames", &M::onMoreGames},
      {"bannerPriority", &M::bannerPriority},
      {"recieverEmail", &M::recieverEmail},
      {"emailSubject", &M::emailSubject},
      {"gameBitbubketId", &M::gameBitbubketId},
  };
  return kFields;
}

std::string* VeskAdsManager::FindField(const std::string& name) {
  // The pointer leads into this object, so writing through it changes the field; an unknown name
  // gives null, which callers must test.
  for (const Field& f : Fields())
    if (name == f.name) return &(this->*f.text);
  return nullptr;
}

bool VeskAdsManager::loadValues() {
  // Parsed into a local object, so a failed parse leaves adsObject and the fields untouched.
  Ads parsed;
  std::vector<std::string> problems;
  documentRead_ = ParseAdsDocument(androidJsonfile, parsed, problems);
  if (!documentRead_) {
    log_.Error("the local ad configuration is not a JSON object; the fields keep their values");
    return false;
  }
  // Problems with single members are only warnings; the load still succeeds.
  for (const std::string& p : problems) log_.Warning(p);
  adsObject = parsed;
  AssignAdsKeys();
  return true;
}

void VeskAdsManager::AssignAdsKeys() {
  for (const AdsMember& m : AdsMembers()) {
    std::string* field = FindField(FieldNameOf(m.name));
    if (!field) continue;
    const std::string& value = adsObject.*m.field;
    // Loading already normalises: "12" stays, while "ten" and "0" become "0". A load followed by a
    // save therefore writes the changed text.
    if (kCountMembers.count(m.name))
      *field = IsCountAboveZero(value) ? value : "0";
    else if (std::string(m.name) == "onMoreGames")
      *field = FirstCharacter(value);
    else
      *field = value;
  }
}

void VeskAdsManager::AssignAdsKeysToJson() {
  // Overwrites only members that have a field, so adsObject must hold the loaded document
  // beforehand.
  for (const AdsMember& m : AdsMembers())
    if (const std::string* field = FindField(FieldNameOf(m.name))) adsObject.*m.field = *field;
}

bool VeskAdsManager::saveValues() {
  // adsObject takes the edits even when the write below fails; `json` changes only after the file
  // is written, so it matches the last successful save.
  AssignAdsKeysToJson();
  const std::string compact = AdsToJson(adsObject);
  log_.Info("JSON Saved:\n" + compact);
  const std::string laidOut = LayOutForReading(compact);
  std::string why;
  if (!eng::WriteFileReplacing(androidPath, laidOut, why)) {
    log_.Error("the ad configuration was not saved to '" + androidPath + "': " + why);
    return false;
  }
  json = laidOut;
  return true;
}

bool VeskAdsManager::message(eng::MailSender& mail) {
  // Checked before the file is read, so a bad address ends the call with nothing else done.
  if (!eng::IsMailAddress(recieverEmail)) {
    log_.Error("message: 'recieverEmail' " + Quoted(recieverEmail) + " is not a plain mail address; nothing sent");
    return false;
  }
  std::string why;
  const std::optional<std::string> saved = eng::ReadFileCapped(androidPath, kMaxAttachmentBytes, why);
  if (!saved) {
    log_.Error("message: nothing to send from '" + androidPath + "': " + why + " (save first); nothing sent");
    return false;
  }
  eng::MailMessage mailMessage;
  mailMessage.to = recieverEmail;
  // A subject "Ads" with the id "42" becomes "Ads [42]".
  mailMessage.subject = emailSubject + " [" + gameBitbubketId + "]";
  mailMessage.body = std::string("Please find the attach json file for my game: ") + kProductName;
  mailMessage.attachments.push_back({AttachmentName(androidPath), "application/json", *saved});
  log_.Info("message: sending '" + androidPath + "' to " + recieverEmail);
  const eng::MailResult result = mail.Send(mailMessage);
  if (!result.sent) {
    log_.Error("message: the mail was not sent: " + result.error);
    return false;
  }
  log_.Info("success");
  return true;
}

bool VeskAdsManager::IsToolField(const std::string& name) { return kToolFields.count(name) > 0; }

std::optional<std::string> VeskAdsManager::ToolValueProblem(const std::string& name, const std::string& value) {
  // Exactly 4096 bytes still pass; the limit counts bytes, not characters.
  if (value.size() > kMaxToolValueBytes)
    return "'" + name + "' is longer than " + std::to_string(kMaxToolValueBytes) + " bytes";
  if (HoldsControlCharacter(value))
    return "'" + name + "' = " + Quoted(value) + " holds a line break or another control character";
  // The path may not be empty because saveValues writes there; the other tool fields may be.
  if (name == "androidPath" && value.empty()) return "'androidPath' is empty";
  return std::nullopt;
}

void VeskAdsManager::LoadToolState(const fs::path& file) {
  std::error_code ec;
  // No file yet is the normal first run, so the defaults stay without a message.
  if (!fs::exists(file, ec)) return;
  // Used when the path is, say, a directory: ReadToolStateFile is then not called and could not
  // give a reason.
  std::string why = "it is not a file";
  const std::optional<nlohmann::json> doc = fs::is_regular_file(file, ec) ? ReadToolStateFile(file, why) : std::nullopt;
  if (!doc) {
    log_.Error("the tool's kept fields in '" + file.string() + "' were not read (" + why + "); using the defaults");
    return;
  }
  std::vector<std::string> unknown;
  for (const auto& item : doc->items()) {
    // The name is tested before the lookup, so a configuration field such as appLink cannot be set
    // from the state file.
    std::string* field = IsToolField(item.key()) ? FindField(item.key()) : nullptr;
    if (!field) {
      unknown.push_back(item.key());
      continue;
    }
    // Assumes the wrong kind of value; for text, the result of the real check replaces this. One
    // bad value costs only its own field, and the loop goes on.
    std::optional<std::string> problem = "'" + item.key() + "' is not text";
    if (item.value().is_string()) problem = ToolValueProblem(item.key(), item.value().get<std::string>());
    if (problem) {
      log_.Warning(*problem + " in '" + file.string() + "'; it keeps " + Quoted(*field));
      continue;
    }
    *field = item.value().get<std::string>();
  }
  // Only the first unknown name is quoted: three of them give that name "and 2 more".
  if (!unknown.empty())
    log_.Warning("'" + file.string() + "' holds " + Quoted(unknown.front()) +
                 (unknown.size() > 1 ? " and " + std::to_string(unknown.size() - 1) + " more" : std::string()) +
                 ", which the tool does not keep; ignored and dropped when the fields are next kept");
}

bool VeskAdsManager::StoreToolState(const fs::path& file) {
  // An ordered object keeps the members in the order of Fields(), so the file's layout stays the
  // same from one save to the next.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const Field& f : Fields())
    if (IsToolField(f.name)) doc[f.name] = this->*f.text;
  std::error_code ec;
  std::string why;
  // A readable file is simply replaced, but an unreadable one is moved away first so its content
  // survives. If it cannot be moved, nothing is written.
  if (fs::is_regular_file(file, ec) && !ReadToolStateFile(file, why)) {
    fs::path aside;
    if (!SetAside(file, aside)) {
      log_.Error("the tool's fields were not kept: '" + file.string() + "' (" + why + ") could not be set aside");
      return false;
    }
    log_.Warning("'" + file.string() + "' (" + why + ") was set aside as '" + aside.string() + "'");
  }
  // The replace handler puts a substitute character where a value is not valid UTF-8; the default
  // handler would throw.
  if (!eng::WriteFileReplacing(file, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", why)) {
    log_.Error("the tool's fields were not kept in '" + file.string() + "': " + why);
    return false;
  }
  return true;
}

std::string LayOutForReading(const std::string& compactJson) {
  std::string out;
  bool inText = false;
  bool escaped = false;
  for (char c : compactJson) {
    if (inText) {
      out += c;
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
      continue;
    }
    if (c == '"') inText = true;
    // Breaks go only between tokens, so the JSON keeps its meaning: in {"a":"x,y"} the braces
    // stand apart, but the comma inside the text adds no break.
    if (c == '}') out += "\n\n";
    out += c;
    if (c == '{' || c == ',') out += "\n\n";
  }
  return out;
}

std::string EscapeControlCharacters(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t length = ControlCharacterAt(text, i)) {
      out += ControlEscape(text, i, length);
      i += length;
      continue;
    }
    // Doubled so the result is unambiguous: a real line break shows as \n, a backslash and n in
    // the text as \\n.
    if (text[i] == '\\') out += '\\';
    out += text[i++];
  }
  return out;
}

bool HoldsControlCharacter(const std::string& text) {
  // Moving one byte at a time is enough: a continuation byte lies between 80 and BF and cannot be
  // taken for the start of a control character.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ControlCharacterAt(text, i)) return true;
  return false;
}

std::vector<std::string> CheckAdsDocument(const std::string& text) {
  std::vector<std::string> lines;
  // Only reported; the check goes on, because the same text may still serve as the local copy.
  if (text.size() > AdloadPlistJsonData::kMaxDocumentBytes)
    lines.push_back("the document is " + std::to_string(text.size()) + " bytes; the game refuses a download above " +
                    std::to_string(AdloadPlistJsonData::kMaxDocumentBytes) + " and uses its local copy instead");
  Ads ads;
  std::vector<std::string> wrongKind;
  if (!ParseAdsDocument(text, ads, wrongKind)) {
    // As the loader does: a served document falls back to the local one,
    // and only a broken local one to the defaults.
    lines.push_back(
        "the document is not a JSON object; served, the game uses its local copy instead, and as the local copy, the "
        "defaults for every member");
    return lines;
  }
  // A parser keeps only the last of a member written twice; count them as
  // the text has them.
  std::map<std::string, int> written;
  // Parsed a second time for what the Ads object does not keep: missing, unknown and repeated
  // names. The first parse has shown the text to be an object, so this one needs no failure path.
  const nlohmann::json doc =
      nlohmann::json::parse(text, [&written](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        // Depth 1 is the outer object's own keys; keys of nested objects are deeper and not
        // counted.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) ++written[parsed.get<std::string>()];
        return true;
      });
  std::set<std::string> known;
  for (const AdsMember& m : AdsMembers()) {
    known.insert(m.name);
    auto it = doc.find(m.name);
    if (it == doc.end()) {
      // After the parse, ads holds the fallback for a member the text lacks, so that value is
      // quoted.
      lines.push_back(std::string("'") + m.name + "' is missing; the game uses " + Quoted(ads.*m.field));
    } else if (it->is_string()) {
      // Members that are not text are left out here; the parse's own lines are added after the
      // loop.
      if (auto problem = ValueProblem(m.name, it->get<std::string>())) lines.push_back(*problem);
    }
  }
  lines.insert(lines.end(), wrongKind.begin(), wrongKind.end());
  for (const auto& item : doc.items())
    if (!known.count(item.key()))
      lines.push_back(Quoted(item.key()) + " is not a member the game reads; it is ignored and dropped on save");
  for (const auto& [name, times] : written) {
    if (times < 2) continue;
    // For {"a":"1","a":"2"} the count is 2 while doc holds only "2", so the line quotes the value
    // that wins.
    const nlohmann::json& last = doc.at(name);
    lines.push_back(Quoted(name) + " is written " + std::to_string(times) + " times; the game reads only the last" +
                    (last.is_string() ? ", " + Quoted(last.get<std::string>()) : std::string()));
  }
  return lines;
}
