/*
 * Plays each particle system listed in PS on request, skipping entries left empty.
 */
#include "stable/foodmachinemanager.h"

#include "platform/anim/Particles.h"
#include "platform/engine/Ops.h"

HB_OPS(foodmachinemanager) { ops.Add("PlayParticales", &foodmachinemanager::PlayParticales); }

void foodmachinemanager::PlayParticales() {
  for (auto& ps : PS)
    if (ps) ps->Play();
}
