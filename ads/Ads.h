// The ad configuration document: a JSON object whose members are all text,
// named as the fields below. A member that is missing, not text, or empty
// where a value is needed keeps its default (one log line each).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Ads {
  std::string appLink;
  std::string accountLink;
  std::string promotedAppLink;
  std::string Extras_key = "(0_off) (1_fb^s) (2_fb^v) (3_uni^v) (4_uni^r)";
  std::string adAfterPlay = "0";
  std::string TimetoDelayAdinSeconds = "10";
  std::string shouldbanneradshowinmatch = "1";
  std::string mainmenucount = "1", gameovercount = "1", pausemenucount = "1", onbecomeactivecount = "1",
              onplayingcount = "1";
  std::string adsSwitch = "1";
  std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded, admobNative;
  std::string unity_app_id;
  // The maker's account ids are configuration; the shipped document
  // carries them, the program does not.
  std::string applovinAppID;
  std::string ironSourceAppID;
  std::string fbAppID;
  std::string fbBanner, fbInterstitial, fbRewarded, fbNative;
  std::string onBecomeActive = "0";
  std::string onGameover = "6+5+1+2+3+21";
  std::string onHalfSummaryMenu = "6+5+1+2+3+21";
  std::string onMainMenu = "1+2+3+21";
  std::string onPauseMenu = "1+2+3+21";
  std::string onPlaying = "0";
  std::string onRewarded = "9+12+8+10+20";
  std::string onMoreGames = "1";
  std::string bannerPriority = "1+2+3+4+5";
};

// Every member in declaration order, for reading and writing the document.
struct AdsMember {
  const char* name;
  std::string Ads::*field;
};
const std::vector<AdsMember>& AdsMembers();

// Reads a document into `out` (which holds the defaults). False when the
// text is not a JSON object at all; `problems` gets one line for each
// member that kept its default for being of the wrong kind.
bool ParseAdsDocument(const std::string& text, Ads& out, std::vector<std::string>& problems);

// A whole number written plainly ("10", "-1"); nothing for "", "1.5", "x".
std::optional<int> ParseWholeNumber(const std::string& text);

// A case list ("2+25+21") split at "+", entries as written (possibly empty).
std::vector<std::string> SplitCaseList(const std::string& list);

// Compact JSON of every member.
std::string AdsToJson(const Ads& ads);
