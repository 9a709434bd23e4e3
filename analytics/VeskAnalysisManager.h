// Ad and interface events ("Ads_Analysis", "Mini_Events") to the analytics
// service chosen by `analyticsType`, plus the one "Game_Version" event of a
// run. Lives for the whole run. The services are named sinks of the
// platform's analytics ("firebase", "unity").
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class VeskAnalysisManager : public eng::Component {
  HB_COMPONENT(VeskAnalysisManager)

 public:
  enum class AnalyticsType { UNITY = 0, FIREBASE = 1, FACEBOOK = 2, NONE = 3 };

  static inline eng::Ref<VeskAnalysisManager> Instance;
  // The application version sent as "Game_Version" ("V_" + this).
  static inline const std::string kVersion = "0.1.0";

  bool isFirstTime = true;
  AnalyticsType analyticsType = AnalyticsType::FIREBASE;  // scene value

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void AdAnalysis(const std::string& adType);
  // Reports an ad step on the shared instance; nothing when there is none.
  static void ReportAd(const std::string& adType);
  void miniEvents(const std::string& eventText);
};
