/*
 * Waits out the delay in a sequence, then destroys the owning object.
 */
#include "player/DestroyAfterDelay.h"

#include "platform/engine/World.h"

eng::Seq DestroyAfterDelay::RemoveLater() {
  co_await eng::Wait(delay);
  world().Destroy(&gameObject());
}
