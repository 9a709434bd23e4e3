/*
 * Shows the linked hurdle when the player enters, then destroys its own game object.
 */
#include "activities/ActiveHurdles.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void ActiveHurdles::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  SetShown(Hurdle, true);
  world().Destroy(&gameObject());
}
