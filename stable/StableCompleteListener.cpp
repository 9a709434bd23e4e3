#include "stable/StableCompleteListener.h"

#include "core/Scenes.h"
#include "core/Session.h"
#include "menu/MenuManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

HB_OPS(StableCompleteListener) {
  ops.Add("Home", &StableCompleteListener::Home);
  ops.Add("Boost", &StableCompleteListener::Boost);
}

void StableCompleteListener::Awake() {
  if (ButtonIcon) ButtonIcon->sprite = Session::Of(world()).FromLC ? Next : home;
  ShowEnergy(world());
  FollowEnergy(*this);
}

void StableCompleteListener::Home() {
  MenuManagerScript::Spawn(world(), "LoadingScreen");
  // Back to the level-complete screen the boost was taken from.
  if (Session::Of(world()).FromLC)
    world().LoadSceneAsync(scenes::kGameplay);
  else
    world().LoadScene(scenes::kMenu);
}

void StableCompleteListener::Boost() {
  // One shop at a time: a second tap must not stack another on top.
  if (world().Find("Health Shop(Clone)")) return;
  MenuManagerScript::Spawn(world(), "HealthShop");
}
