/*
 * Stores the player's own pose at contact, not the marker's, so the last savePoint entered wins; a
 * player without Stats is skipped.
 */
#include "activities/savePoint.h"

#include "activities/Stats.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void savePoint::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& who = other.gameObject();
  if (!who.CompareTag("Player")) return;
  auto* stats = who.GetComponent<Stats>();
  if (!stats) return;
  stats->SpawnPos = who.transform().position();
  stats->SpawnRot = who.transform().rotation();
}
