// The health shop dialog: an energy panel and a gems panel, each offering
// a rewarded video. Openers choose the panel through CurrentState.
#pragma once

#include <string>

#include "core/Session.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class HealthShopListener : public eng::Component {
  HB_COMPONENT(HealthShopListener)

 public:
  using State = HealthShopPanel;
  // The panel the next opening shows (see Session).
  static State& CurrentState(eng::World& world) { return Session::Of(world).CurrentState; }

  eng::Ref<eng::GameObject> EnergyDialog;
  eng::Ref<eng::GameObject> DimondsDialog;
  eng::Ref<eng::Image> EnergyButton;
  eng::Ref<eng::Image> DimondsButton;
  std::string Normal = "TabNormal";
  std::string Selected = "TabSelected";
  eng::Ref<eng::GameObject> EnergyAdsLabel;
  eng::Ref<eng::GameObject> GemsAdsLabel;
  eng::Ref<eng::GameObject> Tutorial;

  void OnEnable() override;
  void OnDisable() override { CurrentState(world()) = State::Dimonds; }

  void EnergyButtonClicked();
  void DimondsButtonClicked();
  void WatchAdForhealth();
  void RewardedWatchForDimonds();
  void CloseDialoge();

 private:
  void Layout();
};
