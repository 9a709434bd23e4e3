/*
 * Looks the body up once, at Awake, on the same object.
 */
#include "player/PlayerControl.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/RigidBody.h"

void PlayerControl::Awake() { rb = gameObject().GetComponent<eng::RigidBody>(); }
