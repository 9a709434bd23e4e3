// What a screen asks of the ad service as it is shown: a banner state and,
// optionally, an ad moment. A screen template carries one, set up in its
// content, instead of calling the service itself; every enabling of the
// screen repeats the request.
#pragma once

#include "ads/AdConstants.h"
#include "platform/engine/Component.h"

class AdsCallingManager : public eng::Component {
  HB_COMPONENT(AdsCallingManager)

 public:
  bool showBanner = false;  // show the banner, else hide it
  bool showAd = true;       // request currentState's moment
  AdConstants::States currentState = AdConstants::States::Default;

  void OnEnable() override;

  // Requests the configured moment (the same request the enabling makes).
  void CallAd();
};
