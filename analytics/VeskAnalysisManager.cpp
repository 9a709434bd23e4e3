/*
 * Ad steps and mini events share SendToChosenService, where analyticsType picks the sink. Awake
 * makes the first instance the world's own, and OnEnable starts the dependency check for that
 * instance alone. ReportAd finds it through the world, so callers need no reference to it.
 */
#include "analytics/VeskAnalysisManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

void VeskAnalysisManager::Awake() {
  if (auto* kept = world().Get<VeskAnalysisManager>(); kept && kept != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().Register(*this);
  world().KeepAlive(&gameObject());
}

void VeskAnalysisManager::OnDestroy() { world().Unregister(*this); }

void VeskAnalysisManager::OnEnable() {
  // Awake leaves a duplicate unregistered, so this test keeps it from starting a second dependency
  // check.
  if (world().Get<VeskAnalysisManager>() != this) return;
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(world());
  // Completes on a later frame; it touches only the collection switch and
  // the log, never this component, which may be gone by then.
  analytics.CheckDependencies([&analytics](const std::string& status) {
    // Collection is switched on whatever the status; a status other than "Available" only adds an
    // error line.
    analytics.SetCollectionEnabled("firebase", true);
    if (status != "Available") analytics.LogError("Could not resolve all Firebase dependencies: " + status);
  });
}

void VeskAnalysisManager::SendToChosenService(const std::string& event, const std::string& unityParam,
                                              const std::string& firebaseParam, const std::string& value) {
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(world());
  switch (analyticsType) {
    case AnalyticsType::UNITY:
      analytics.Send("unity", event, {{unityParam, value}});
      break;
    case AnalyticsType::FIREBASE:
      analytics.Send("firebase", event, {{firebaseParam, value}});
      break;
    // Sends nothing and, unlike NONE, logs nothing.
    case AnalyticsType::FACEBOOK:
      break;
    case AnalyticsType::NONE:
      world().log().Info("No analytics sent");
      break;
  }
}

void VeskAnalysisManager::AdAnalysis(const std::string& adType) {
  // For UNITY the version itself names the parameter, giving "0.1.0" = adType; for FIREBASE the
  // name is "Ads".
  SendToChosenService("Ads_Analysis", kVersion, "Ads", adType);
  // The first ad step also sends "V_0.1.0" to "firebase", whatever analyticsType says, even NONE.
  if (isFirstTime) {
    eng::AnalyticsOf(world()).Send("firebase", "Game_Version", {{"Version", "V_" + kVersion}});
    isFirstTime = false;
  }
}

void VeskAnalysisManager::ReportAd(eng::World& world, const std::string& adType) {
  if (auto* analytics = world.Get<VeskAnalysisManager>()) analytics->AdAnalysis(adType);
}

void VeskAnalysisManager::miniEvents(const std::string& eventText) {
  SendToChosenService("Mini_Events", "Events", "Events", eventText);
}

// The op names are plain strings, so renaming a method leaves them unchanged.
HB_OPS(VeskAnalysisManager) {
  ops.Add("AdAnalysis", &VeskAnalysisManager::AdAnalysis);
  ops.Add("miniEvents", &VeskAnalysisManager::miniEvents);
}
