// The hand-over when the player rides into an activity that places it on
// a standing point: the body stops being pushed by physics, the controls
// go, the camera cuts to the activity's shot, the trigger switches off so
// it fires once, and the mini-map hides.
#pragma once

namespace eng {
class Component;
class GameObject;
}  // namespace eng

void TakePlayerForActivity(eng::Component& trigger, eng::GameObject& player, eng::GameObject* cutCamPosition);
