/*
 * Spawns the impact effect, if one is set, unrotated at the shot's own position.
 */
#include "activities/Projectile.h"

#include "platform/engine/World.h"

void Projectile::BlastEffect() {
  if (hitExplosion) world().Instantiate(*hitExplosion, transform().position(), eng::Quat::Identity());
}
