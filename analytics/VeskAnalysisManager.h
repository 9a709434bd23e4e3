// Ad and interface events ("Ads_Analysis", "Mini_Events") to the analytics
// service chosen by `analyticsType`, plus the one "Game_Version" event of a
// run. Lives for the whole run. The services are named sinks of the
// platform's analytics ("firebase", "unity"). The world keeps the first:
// `world.Get<VeskAnalysisManager>()`.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace eng {
class World;
}

class VeskAnalysisManager : public eng::Component {
  HB_COMPONENT(VeskAnalysisManager)

 public:
  enum class AnalyticsType { UNITY = 0, FIREBASE = 1, FACEBOOK = 2, NONE = 3 };

  // The application version sent as "Game_Version" ("V_" + this).
  static inline const std::string kVersion = "0.1.0";

  bool isFirstTime = true;
  AnalyticsType analyticsType = AnalyticsType::FIREBASE;  // scene value

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void AdAnalysis(const std::string& adType);
  // Reports an ad step on the world's manager; nothing when there is none.
  static void ReportAd(eng::World& world, const std::string& adType);
  void miniEvents(const std::string& eventText);

 private:
  // Sends `event` with one parameter to the chosen service, the parameter
  // named as that service's reports name it.
  void SendToChosenService(const std::string& event, const std::string& unityParam, const std::string& firebaseParam,
                           const std::string& value);
};
