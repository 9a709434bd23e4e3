/*
 * Settles on one ad configuration document, downloaded or local, and carries its values into
 * AdConstants before the ad service is created. Awake gathers the local text and the two
 * addresses, Start picks the route, and the HTTP callbacks either go on to the next step or fall
 * back through UseLocal. Both routes meet in ExtractJson, which stores the parsed document in
 * adsObject and schedules ApplyValues. ApplyValues fills AdConstants first and instantiates the
 * service last, because adapters such as FacebookAdListener read their ids from there as they
 * wake.
 */
#include "ads/AdloadPlistJsonData.h"

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/PluginCallBackTest.h"
#include "platform/engine/Devices.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/net/Http.h"
#include "platform/system/System.h"
#include "platform/util/Log.h"

namespace {
constexpr float kApplyDelay = 0.5f;

// A whole-number switch: a value that is not one keeps the current value.
void ApplyWhole(eng::Log& log, const char* member, const std::string& text, int& target) {
  // With a target of 0, the text "3" stores 3, while "1.5" or an empty text logs a warning and
  // leaves 0.
  if (auto v = ParseWholeNumber(text)) {
    target = *v;
    return;
  }
  log.Warning(std::string("ad configuration: '") + member + "' = \"" + text + "\" is not a whole number; keeping " +
              std::to_string(target));
}
}  // namespace

void AdloadPlistJsonData::Awake() {
  world().time().SetTimeScale(1);
  world().log().Info("<color=green>Process Started</color>");
  // A missing resource becomes an empty text, which ExtractJson cannot read as a JSON object and
  // so replaces with the built-in defaults.
  jsonFile = world().resources().Text(androidJsonfile).value_or("");
  eng::SystemPlatform& system = eng::SystemOf(world());
  jsonLink = system.Setting("ad-config-url");
  internetCheckLink = system.Setting("internet-check-url");
}

void AdloadPlistJsonData::Start() {
  if (AdController* service = world().Get<AdController>()) {
    // The start scene was loaded again in this run: the configuration is in
    // place and its ad service, kept alive, leads on to the menu.
    world().log().Info("The ad service already runs; the start scene moves on to the menu");
    service->MoveOnFromStart();
    return;
  }
  world().log().Info(std::string("Info: ") + (eng::SystemOf(world()).Device().supportsVibration ? "True" : "False"));
  // The order of the tests is the priority: isLocalJson wins over any address, and a missing
  // document address makes the connection check pointless. When the check is skipped,
  // isInternetAvailable and shouldShowRateMenu keep the values they had.
  if (isLocalJson) {
    UseLocal("the local document was chosen");
  } else if (jsonLink.empty()) {
    UseLocal("no ad configuration address is set (offline first)");
  } else if (internetCheckLink.empty()) {
    Detail("no internet check address; fetching the document straight away");
    DownloadDocument();
  } else {
    CheckInternet();
  }
}

void AdloadPlistJsonData::Detail(const std::string& line) {
  if (showLogs) world().log().Info(line);
}

void AdloadPlistJsonData::UseLocal(const std::string& why) {
  world().log().Info("Using the local ad configuration: " + why);
  world().log().Info("<color=red>LOCAL JSON</color>");
  ExtractJson(jsonFile, false);
}

void AdloadPlistJsonData::CheckInternet() {
  eng::HttpRequest r;
  r.url = internetCheckLink;
  // One limit serves both for connecting and for the whole exchange. The field counts seconds, so
  // the default 3 becomes 3000 ms.
  r.connectTimeoutMs = r.totalTimeoutMs = maxInternetCheckTimer * 1000;
  r.maxBytes = kMaxDocumentBytes;
  // The answer may arrive after this component is gone, so the callback holds a Ref instead of a
  // bare pointer and gives up once it is empty. DownloadDocument does the same.
  eng::HttpOf(world()).Start(r, [ref = eng::Ref<AdloadPlistJsonData>(this)](const eng::HttpResponse& res) {
    if (!ref) return;
    ref->isInternetAvailable = res.ok;
    // The rate menu depends on this check alone: a document download that fails afterwards leaves
    // shouldShowRateMenu true.
    AdConstants::Of(ref->world()).shouldShowRateMenu = res.ok;
    if (!res.ok) {
      ref->Detail("internet check failed: " + res.error);
      ref->UseLocal("the internet check failed");
      return;
    }
    ref->Detail("internet available");
    ref->DownloadDocument();
  });
}

void AdloadPlistJsonData::DownloadDocument() {
  eng::HttpRequest r;
  r.url = jsonLink;
  r.connectTimeoutMs = r.totalTimeoutMs = maxJsonLoadTimer * 1000;
  r.maxBytes = kMaxDocumentBytes;
  eng::HttpOf(world()).Start(r, [ref = eng::Ref<AdloadPlistJsonData>(this)](const eng::HttpResponse& res) {
    if (!ref) return;
    // This catches only a failed request. An answer that arrives but is not a JSON object is dealt
    // with in ExtractJson, which also ends at the local document.
    if (!res.ok) {
      ref->world().log().Info("ad configuration download failed: " + res.error);
      ref->Detail("Loading Local Json due to timeout");
      ref->UseLocal("the download failed");
      return;
    }
    ref->Detail("Server Json loaded successfully");
    ref->world().log().Info("<color=yellow>ONLINE JSON ✔✅</color>");
    ref->ExtractJson(res.body, true);
  });
}

void AdloadPlistJsonData::ExtractJson(const std::string& text, bool fromServer) {
  // parsed_ is raised only once a document has been accepted or the defaults have taken its place,
  // so the nested call for the local text below still gets past this guard.
  if (parsed_) return;  // one outcome per start
  Detail("Extracting Json Values");
  std::vector<std::string> problems;
  Ads parsed;
  const char* source = fromServer ? "online" : "local";
  // Parsing goes into a fresh Ads, so members absent from the text fall back to the defaults and
  // not to whatever adsObject held before.
  if (!ParseAdsDocument(text, parsed, problems)) {
    if (fromServer) {
      world().log().Warning("ad configuration from the server is not a JSON object; using the local document");
      // This nests one level at most: the inner call has fromServer false, so a local text that
      // fails too ends in the defaults.
      ExtractJson(jsonFile, false);
      return;
    }
    world().log().Error("the local ad configuration is not a JSON object; using the defaults");
    // Starts again from untouched defaults, and drops the problem lines so that none are logged
    // about a document that is not used.
    parsed = Ads{};
    problems.clear();
    source = "default";
  }
  parsed_ = true;
  AdConstants::Of(world()).jsonStatus = std::string("ads: ") + source + " configuration";
  for (const auto& p : problems) world().log().Warning(p);
  // Must be stored before the delayed call runs, since ApplyValues takes no argument and reads
  // adsObject.
  adsObject = parsed;
  Detail("Promoted App Link: " + adsObject.promotedAppLink);
  Detail("Assigning json Values to AdConstants");
  Invoke(
      "ApplyValues", [this] { ApplyValues(); }, kApplyDelay);
}

// Text values are copied as they are, even when empty. Numeric switches go through ApplyWhole, so
// a malformed one keeps the value AdConstants already has.
void AdloadPlistJsonData::ApplyValues() {
  AdConstants& ads = AdConstants::Of(world());
  eng::Log& log = world().log();
  const Ads& a = adsObject;
  ads.admobAppID = a.admobAppID;
  ads.admobBanner = a.admobBanner;
  ads.admobStatic = a.admobStatic;
  ads.admobVideo = a.admobVideo;
  ads.admobRewarded = a.admobRewarded;
  ads.admobNative = a.admobNative;
  ads.unityAppID = a.unity_app_id;
  ads.applovinAppID = a.applovinAppID;
  ads.ironSourceAppID = a.ironSourceAppID;
  ads.fbAppID = a.fbAppID;
  ads.fbBannerID = a.fbBanner;
  ads.fbInterstitial = a.fbInterstitial;
  ads.fbRewardedID = a.fbRewarded;
  ads.fbNativeID = a.fbNative;
  // The three Unity placement names are fixed here; the document supplies only the Unity app id.
  ads.unityBannerID = "banner";
  ads.unityVideoID = "video";
  ads.unityRewardedVideoID = "rewardedVideo";

  ads.onBecomeActiveValues = a.onBecomeActive;
  ads.onGameoverValues = a.onGameover;
  ads.onHalfSummaryMenuValues = a.onHalfSummaryMenu;
  ads.onMainMenuValues = a.onMainMenu;
  ads.onPauseValues = a.onPauseMenu;
  ads.onPlayingValues = a.onPlaying;
  ads.onRewardedValues = a.onRewarded;
  ads.bannerPriority = a.bannerPriority;
  // Only the first character counts, so "2+1" selects 2. Taking substr(0, 1) of an empty text is
  // legal and gives an empty text, which keeps the current item with a warning.
  ApplyWhole(log, "onMoreGames", a.onMoreGames.substr(0, 1), ads.moreGamesPreferenceItem);

  ads.packageName = a.appLink;
  ads.developerAccountLink = a.accountLink;
  ads.promotedGameLink = a.promotedAppLink;
  log.Info("app id: " + ads.packageName);

  ApplyWhole(log, "adsSwitch", a.adsSwitch, ads.adSwitch);
  ApplyWhole(log, "adAfterPlay", a.adAfterPlay, ads.adAfterPlay);
  // ApplyWhole works on an int, so the float delay makes a round trip through one. If the text is
  // rejected, the old delay is written back without its fraction: 7.5 would become 7.
  int delay = static_cast<int>(ads.timeToDelayAds);
  ApplyWhole(log, "TimetoDelayAdinSeconds", a.TimetoDelayAdinSeconds, delay);
  ads.timeToDelayAds = static_cast<float>(delay);
  ApplyWhole(log, "shouldbanneradshowinmatch", a.shouldbanneradshowinmatch, ads.shouldBannerShowInMatch);

  // Comes last because the new service's components may read AdConstants while they are being
  // instantiated.
  if (const eng::Template* service = world().resources().LoadTemplate("Templates/AdController")) {
    world().Instantiate(*service);
    Detail("Initialiating AdController");
  } else {
    log.Error("no template registered for 'AdController'");
  }
}
