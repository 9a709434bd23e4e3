#include "stable/StableCompleteListener.h"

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

namespace {
constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

void Create(eng::World& world, const char* field) {
  if (const eng::Template* t = MenuManagerScript::TemplateFor(world, field)) world.Instantiate(*t);
}
}  // namespace

void StableCompleteListener::Awake() {
  if (ButtonIcon) ButtonIcon->sprite = Session::Of(world()).FromLC ? Next : home;
  ShowEnergy();
}

void StableCompleteListener::Home() {
  Create(world(), "LoadingScreen");
  // Back to the level-complete screen the boost was taken from.
  if (Session::Of(world()).FromLC)
    world().LoadSceneAsync(kGameplayScene);
  else
    world().LoadScene(kMenuScene);
}

void StableCompleteListener::Boost() {
  // One shop at a time: a second tap must not stack another on top.
  if (world().Find("Health Shop(Clone)")) return;
  Create(world(), "HealthShop");
}
