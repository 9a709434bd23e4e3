/*
 * A one-shot trigger: the player's first touch calls the host's HideSwipeTut and destroys the
 * marker, while a tutorial counter above 0 destroys it at Start.
 */
#include "activities/TriggerFunction.h"

#include "core/GameConstants.h"
#include "level/ActivityHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void TriggerFunction::Start() {
  if (GameConstants::getCurrentTut() > 0) world().Destroy(&gameObject());
}

void TriggerFunction::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || gameObject().IsDestroying()) return;
  ActivityHost::Of(world())->HideSwipeTut();
  world().Destroy(&gameObject());
}
