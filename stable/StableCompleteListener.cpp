#include "stable/StableCompleteListener.h"

#include "core/Session.h"
#include "economy/UniversalHealthManger.h"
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

// The same mirror of the top bar as the level-end screen's.
void StableCompleteListener::ShowEnergy() {
  UniversalHealthManger* energy = UniversalHealthManger::Instance.get();
  if (!energy) return;
  const int bits = energy->GetHealthBits();
  if (HealthBits) HealthBits->text = std::to_string(bits);
  if (HealthCount && energy->HealthCount) HealthCount->text = energy->HealthCount->text;
  const int perUnit = energy->MaxHealthBitsAllowedPerCount;
  if (HealthBitsRemaing) HealthBitsRemaing->SetFillAmount(perUnit > 0 ? static_cast<float>(bits) / perUnit : 0);
  for (std::size_t i = 0; i < Bits.size(); ++i)
    if (Bits[i]) Bits[i]->SetActive(static_cast<int>(i) < bits);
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
