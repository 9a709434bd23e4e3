/*
 * Hides the linked object when a collider tagged "Player" enters; nothing here shows it again.
 */
#include "activities/InActiveHurdles.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void InActiveHurdles::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().CompareTag("Player")) SetShown(Hurdle, false);
}
