/*
 * Has the wheel, then the treasure box, pay any prize left over.
 */
#include "economy/LeftoverPrizes.h"

#include "economy/SpinningWheelController.h"
#include "economy/TressureBoxmanager.h"

void LeftoverPrizes::Start() {
  SpinningWheelController::PayLeftover(world());
  TressureBoxmanager::PayLeftover(world());
}
