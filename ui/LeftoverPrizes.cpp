/*
 * Has the wheel, then the treasure box, pay their leftovers at start.
 */
#include "ui/LeftoverPrizes.h"

#include "ui/SpinningWheelController.h"
#include "ui/TressureBoxmanager.h"

void LeftoverPrizes::Start() {
  SpinningWheelController::PayLeftover(world());
  TressureBoxmanager::PayLeftover(world());
}
