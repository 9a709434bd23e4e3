/*
 * Turns the text of an ad configuration into an Ads record and back again. Reading and writing
 * both walk one table that pairs a JSON name with a field, so a field has to be in that table to
 * take part in either. The values stay text in the record; the two small parsers turn them into
 * numbers and case lists when they are used.
 */
#include "ads/Ads.h"

#include <charconv>
#include <nlohmann/json.hpp>

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is also the order of the keys that AdsToJson writes.
const std::vector<AdsMember>& AdsMembers() {
  static const std::vector<AdsMember> kMembers = {
      {"appLink", &Ads::appLink},
      {"accountLink", &Ads::accountLink},
      {"promotedAppLink", &Ads::promotedAppLink},
      {"Extras_key", &Ads::Extras_key},
      {"adAfterPlay", &Ads::adAfterPlay},
      {"TimetoDelayAdinSeconds", &Ads::TimetoDelayAdinSeconds},
      {"shouldbanneradshowinmatch", &Ads::shouldbanneradshowinmatch},
      {"mainmenucount", &Ads::mainmenucount},
      {"gameovercount", &Ads::gameovercount},
      {"pausemenucount", &Ads::pausemenucount},
      {"onbecomeactivecount", &Ads::onbecomeactivecount},
      {"onplayingcount", &Ads::onplayingcount},
      {"adsSwitch", &Ads::adsSwitch},
      {"admobAppID", &Ads::admobAppID},
      {"admobBanner", &Ads::admobBanner},
      {"admobStatic", &Ads::admobStatic},
      {"admobVideo", &Ads::admobVideo},
      {"admobRewarded", &Ads::admobRewarded},
      {"admobNative", &Ads::admobNative},
      {"unity_app_id", &Ads::unity_app_id},
      {"applovinAppID", &Ads::applovinAppID},
      {"ironSourceAppID", &Ads::ironSourceAppID},
      {"fbAppID", &Ads::fbAppID},
      {"fbBanner", &Ads::fbBanner},
      {"fbInterstitial", &Ads::fbInterstitial},
      {"fbRewarded", &Ads::fbRewarded},
      {"fbNative", &Ads::fbNative},
      {"onBecomeActive", &Ads::onBecomeActive},
      {"onGameover", &Ads::onGameover},
      {"onHalfSummaryMenu", &Ads::onHalfSummaryMenu},
      {"onMainMenu", &Ads::onMainMenu},
      {"onPauseMenu", &Ads::onPauseMenu},
      {"onPlaying", &Ads::onPlaying},
      {"onRewarded", &Ads::onRewarded},
      {"onMoreGames", &Ads::onMoreGames},
      {"bannerPriority", &Ads::bannerPriority},
  };
  return kMembers;
}

bool ParseAdsDocument(const std::string& text, Ads& out, std::vector<std::string>& problems) {
  // With the last argument false the parser throws nothing and marks bad text as discarded. A text
  // such as "[1]" parses but is no object, so it fails too, and `out` is untouched in both cases.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  for (const AdsMember& m : AdsMembers()) {
    auto it = doc.find(m.name);
    if (it == doc.end()) continue;  // missing: the default stands, as designed
    // A number such as 1 without quotes is reported and skipped. An empty string does count as
    // text and replaces the default; ParseWholeNumber turns it down later where a number is
    // needed.
    if (!it->is_string()) {
      problems.push_back(std::string("ad configuration: '") + m.name + "' is not text; keeping \"" + out.*m.field +
                         "\"");
      continue;
    }
    out.*m.field = it->get<std::string>();
  }
  return true;
}

std::optional<int> ParseWholeNumber(const std::string& text) {
  int v = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [p, ec] = std::from_chars(begin, end, v);
  // from_chars stops at the first character that does not fit, so "1.5" leaves p at the point and
  // is refused. A number too large for int sets ec and is refused as well.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::vector<std::string> SplitCaseList(const std::string& list) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto plus = list.find('+', start);
    // For "2+25+21" start moves through 0, 2 and 5 and yields "2", "25" and "21". An empty list
    // yields one empty entry, and "2+" yields "2" and an empty one.
    out.push_back(list.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return out;
}

std::string AdsToJson(const Ads& ads) {
  nlohmann::ordered_json j;
  for (const AdsMember& m : AdsMembers()) j[m.name] = ads.*m.field;
  // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
  // would throw on them.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
