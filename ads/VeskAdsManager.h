// The ad configuration's authoring side, used while the game is made (by
// the hoofbeat_ads command), never by the game itself: it reads the local
// document into one editable text field per member, writes the fields back
// as a document laid out for reading, checks a document for values the
// game would not take, and mails the saved file to whoever publishes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/Ads.h"

namespace eng {
class Log;
class MailSender;
}  // namespace eng

class VeskAdsManager {
 public:
  // Reads `localDocument` (the text of the local document) into the fields
  // at once, as loading the tool does.
  VeskAdsManager(eng::Log& log, std::string localDocument);

  Ads adsObject;
  std::string androidJsonfile;  // the local document's text
  std::string json;             // the last saved text
  std::string androidPath = "Assets/_AdsData/_JSON/TEST_ANDROID_JSON.json";

  // One field per document member (`adSwitch` holds `adsSwitch`; `fbNative`
  // has none and passes through from the document unchanged).
  std::string appLink;
  std::string accountLink;
  std::string promotedAppLink;
  std::string Extras_key = "(0_off) (1_fb^s) (2_fb^v) (3_uni^v) (4_uni^r)";
  std::string adAfterPlay = "0";
  std::string TimetoDelayAdinSeconds = "8";
  std::string shouldbanneradshowinmatch = "1";
  std::string mainmenucount = "1", gameovercount = "1", pausemenucount = "1", onbecomeactivecount = "1",
              onplayingcount = "1";
  std::string adSwitch = "1";
  std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded, admobNative;
  std::string unity_app_id;
  std::string applovinAppID = "none";
  std::string ironSourceAppID = "none";
  std::string fbAppID;
  std::string fbBanner, fbInterstitial, fbRewarded;
  std::string onBecomeActive = "0";
  std::string onGameover = "6+5+1+2+3+21";
  std::string onHalfSummaryMenu = "6+5+1+2+3+21";
  std::string onMainMenu = "1+2+3+21";
  std::string onPauseMenu = "1+2+3+21";
  std::string onPlaying = "0";
  std::string onRewarded = "9+12+8+10+20";
  std::string onMoreGames = "1";
  std::string bannerPriority = "1+2+3+4+5";

  std::string veskAdVersion = "2026-12-25";
  std::string recieverEmail;
  std::string emailSubject = "Ads Json";
  std::string gameBitbubketId = "f_vesk_ads";

  // Every text field a person may edit, by name, in declaration order.
  struct Field {
    const char* name;
    std::string VeskAdsManager::*text;
  };
  static const std::vector<Field>& Fields();
  // The field of that name, or null.
  std::string* FindField(const std::string& name);

  // Reads the local document again into the model and the fields. False
  // (fields unchanged) when it is not a JSON object.
  bool loadValues();
  // Whether the last reading of the local document succeeded.
  bool documentRead() const { return documentRead_; }
  // Writes the fields, laid out for reading, to `androidPath`; false (with
  // a log line, any earlier file kept) when it cannot be written.
  bool saveValues();
  // Model → fields: texts one to one, `onMoreGames` cut to its first
  // character, a count member kept only as a whole number above 0, else "0".
  void AssignAdsKeys();
  // Fields → model, one to one.
  void AssignAdsKeysToJson();
  // Mails the file at `androidPath` to `recieverEmail`; logs "success" only
  // when the server took it, and a line saying why not otherwise.
  bool message(eng::MailSender& mail);

  // The tool's own fields (`androidPath`, `recieverEmail`, `emailSubject`,
  // `gameBitbubketId`) last between runs in a small JSON file of their own;
  // the document fields last by saving the document to `androidPath`. The
  // mail account is never among them.
  static bool IsToolField(const std::string& name);
  // Why `value` cannot be kept in the tool field `name` (it must be one line
  // of text, not too long; `androidPath` not empty), or nothing. Reading
  // the file and editing a field both go through it.
  static std::optional<std::string> ToolValueProblem(const std::string& name, const std::string& value);
  // Restores the tool fields kept in `file`. No file changes nothing; a file
  // that cannot be read, or a member that is no sound value, gets a log line
  // and leaves those fields as they are.
  void LoadToolState(const std::filesystem::path& file);
  // Keeps the tool fields in `file`, replacing it only once the new one is
  // complete. A file there that cannot be read is first set aside (as
  // FILE.corrupt) so nothing a person wrote is lost. False, with a log line,
  // when it cannot be written.
  bool StoreToolState(const std::filesystem::path& file);

 private:
  eng::Log& log_;
  bool documentRead_ = false;
};

// Text that stays on one line wherever it is printed: a backslash and each
// control character (C0, DEL, the C1 controls, and the Unicode line and
// paragraph separators) written as in a JSON string: \\, \n, \r, \t, else
// \uXXXX. Everything else, UTF-8 included, is left as it is.
std::string EscapeControlCharacters(const std::string& text);
// Whether `text` holds one of those control characters.
bool HoldsControlCharacter(const std::string& text);

// Compact JSON laid out for reading: a break of two lines after every "{"
// and ",", and before every "}", between members only (never inside a text).
std::string LayOutForReading(const std::string& compactJson);

// One line for each thing in a document the game would not take as
// written: not a JSON object, larger than the game fetches, a member
// missing or of the wrong kind (its default is used), a switch that is not
// a whole number, a case list entry that is not one, a count member the
// tool saves as "0", a value holding a control character, a member written
// more than once (the game reads the last), a member the game does not
// know. Empty when sound. Every line is one line: values are escaped.
std::vector<std::string> CheckAdsDocument(const std::string& text);
