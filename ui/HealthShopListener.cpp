/*
 * Shows either the gems panel or the energy panel according to CurrentState, which lives in the
 * session and not in this component. An opener therefore sets the state before the dialog is
 * enabled; the tab buttons change it and call Layout again. Disabling the dialog puts the state
 * back to gems, so energy must be asked for at each opening.
 */
#include "ui/HealthShopListener.h"

#include "ads/PluginCallBackManager.h"
#include "core/Pieces.h"
#include "economy/Wallet.h"
#include "menu/UniversalHealthManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void HealthShopListener::OnEnable() {
  Layout();
  SetShown(Tutorial, Wallet::Of(world()).NoUnitInReserve());
}

void HealthShopListener::Layout() {
  // Any state other than Dimonds shows the energy panel.
  const bool gems = CurrentState(world()) == State::Dimonds;
  SetShown(DimondsDialog, gems);
  SetShown(EnergyDialog, !gems);
  if (EnergyButton) EnergyButton->sprite = gems ? Normal : Selected;
  if (DimondsButton) DimondsButton->sprite = gems ? Selected : Normal;
  SetShown(EnergyAdsLabel, true);
  SetShown(GemsAdsLabel, true);
}

void HealthShopListener::EnergyButtonClicked() {
  CurrentState(world()) = State::Energy;
  Layout();
}

void HealthShopListener::DimondsButtonClicked() {
  CurrentState(world()) = State::Dimonds;
  Layout();
}

void HealthShopListener::WatchAdForhealth() {
  UniversalHealthManger::ShowAdToIncreaseHealthBit(world());
  // The hint goes as soon as the video is requested, whatever comes of the request.
  SetShown(Tutorial, false);
}

void HealthShopListener::RewardedWatchForDimonds() {
  PluginCallBackManager::RequestRewardedVideo(world(), PluginCallBackManager::RewardTypes::FreeGems);
}

void HealthShopListener::CloseDialoge() { world().Destroy(&gameObject()); }

HB_OPS(HealthShopListener) {
  ops.Add("EnergyButtonClicked", &HealthShopListener::EnergyButtonClicked);
  ops.Add("DimondsButtonClicked", &HealthShopListener::DimondsButtonClicked);
  ops.Add("WatchAdForhealth", &HealthShopListener::WatchAdForhealth);
  ops.Add("CloseDialoge", &HealthShopListener::CloseDialoge);
}
