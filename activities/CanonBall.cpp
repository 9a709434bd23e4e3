/*
 * Has the ball schedule its own removal as it wakes.
 */
#include "activities/CanonBall.h"

#include "platform/engine/World.h"

void CanonBall::Awake() { world().Destroy(&gameObject(), kLifetime); }
