#include "content/AdsContent.h"

#include <string>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/AdListeners.h"
#include "ads/AdloadPlistJsonData.h"
#include "ads/CrossPromoScript.h"
#include "ads/PluginCallBackManager.h"
#include "ads/VeskDeviceSettings.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/UnicornAnalyticsManager.h"
#include "analytics/VeskAnalysisManager.h"
#include "core/GameConstants.h"
#include "core/TextTranslator.h"
#include "economy/BoostTimer.h"
#include "economy/ClaimRewardClicked.h"
#include "economy/DailyRewards.h"
#include "economy/RewardGrants.h"
#include "economy/UniversalHealthManger.h"
#include "level/GameManagerScript.h"
#include "menu/ActivitySelection.h"
#include "menu/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Widgets.h"
#include "ui/PauseScreen.h"

using eng::GameObject;
using eng::Vec2;

namespace {

constexpr int kDialogOrder = 800;  // above the game's screens, below a network's ad

GameObject* Node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* o = parent.world().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

eng::Image* Paint(GameObject& o, const std::string& sprite, eng::Color c) {
  auto* img = o.AddComponent<eng::Image>();
  img->sprite = sprite;
  img->color = c;
  return img;
}

eng::Text* Label(GameObject& o, int size, const std::string& text = "") {
  auto* t = o.AddComponent<eng::Text>();
  t->fontSize = size;
  t->text = text;
  return t;
}

GameObject* Screen(GameObject& root, int order) {
  root.AddComponent<eng::Canvas>()->sortingOrder = order;
  root.AddComponent<eng::UIRect>()->Stretch();
  GameObject* dim = root.world().CreateObject("Dim", &root.transform());
  dim->AddComponent<eng::UIRect>()->Stretch();
  Paint(*dim, "", {0, 0, 0, 0.6f});  // takes the taps meant for the screen below
  return dim;
}

eng::Button* TextButton(GameObject& parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                        eng::Color c) {
  GameObject* o = Node(parent, name, pos, size);
  Paint(*o, "button_green", c);
  GameObject* l = Node(*o, "Label", {0, 0}, size);
  l->AddComponent<TextTranslator>()->key = key;
  Label(*l, 30);
  return o->AddComponent<eng::Button>();
}

void BuildNoVideoAlert(GameObject& root) {
  Screen(root, kDialogOrder);
  GameObject* panel = Node(root, "Panel", {0, 0}, {620, 340});
  Paint(*panel, "panel", {0.16f, 0.13f, 0.32f, 0.97f});
  auto* dialog = root.AddComponent<NoVideoAlertDialogManager>();
  GameObject* text = Node(*panel, "Description", {0, 50}, {560, 160});
  text->AddComponent<TextTranslator>()->key = "NOVIDEO";
  dialog->description = Label(*text, 30);
  TextButton(*panel, "OK", "OK", {0, -100}, {220, 80}, {0.2f, 0.7f, 0.35f, 1})->onClick.Add(dialog, [dialog] {
    dialog->okButtonClicked();
  });
}

// Three games of ours to promote; their pictures are drawn from shapes.
struct Promo {
  const char* name;
  const char* pitch;
  const char* bundle;
  const char* sprite;
  eng::Color sky, ground, hero;
};
const Promo kPromos[] = {
    {"Pony Puddle Dash",
     "Splash through a rainy meadow race!",
     "com.hoofbeat.ponypuddle",
     "cp_ponypuddle",
     {0.55f, 0.7f, 0.85f, 1},
     {0.3f, 0.55f, 0.3f, 1},
     {0.95f, 0.6f, 0.2f, 1}},
    {"Starlight Stables",
     "Groom and fly winged horses at night.",
     "com.hoofbeat.starlight",
     "cp_starlight",
     {0.1f, 0.1f, 0.3f, 1},
     {0.2f, 0.2f, 0.35f, 1},
     {0.95f, 0.9f, 0.5f, 1}},
    {"Rainbow Rodeo",
     "Lasso the clouds and paint the sky.",
     "com.hoofbeat.rainbowrodeo",
     "cp_rainbowrodeo",
     {0.95f, 0.75f, 0.85f, 1},
     {0.85f, 0.65f, 0.35f, 1},
     {0.6f, 0.3f, 0.85f, 1}},
};

void PromoPicture(GameObject& frame, const Promo& p) {
  Paint(*Node(frame, "Sky", {0, 40}, {560, 200}), "", p.sky);
  Paint(*Node(frame, "Ground", {0, -90}, {560, 60}), "", p.ground);
  Paint(*Node(frame, "Sun", {200, 90}, {70, 70}), "icon_gem", {1, 0.9f, 0.4f, 1});
  Paint(*Node(frame, "Hero", {-60, -30}, {140, 90}), "icon_gem", p.hero);
  Paint(*Node(frame, "Head", {20, 20}, {60, 60}), "icon_gem", p.hero);
}

void BuildCrossPromo(GameObject& parent) {
  GameObject* widget = parent.world().CreateObject("CrossPromo", &parent.transform());
  Screen(*widget, kDialogOrder + 10);
  auto* cp = parent.AddComponent<CrossPromoScript>();
  cp->cpWidget = widget;
  GameObject* panel = Node(*widget, "Panel", {0, 0}, {700, 600});
  Paint(*panel, "panel", {0.16f, 0.13f, 0.32f, 0.98f});
  GameObject* pictures = Node(*panel, "Picture", {0, 110}, {560, 260});
  cp->cpInterstitial = Paint(*pictures, "", {1, 1, 1, 0.05f});
  for (const Promo& p : kPromos) {
    GameObject* pic = Node(*pictures, p.sprite, {0, 0}, {560, 260});
    PromoPicture(*pic, p);
    cp->allCrossPromotions.push_back({std::string(p.sprite) + "_icon", p.sprite, p.name, p.pitch, p.bundle, p.bundle});
  }
  GameObject* icon = Node(*panel, "Icon", {-250, -80}, {90, 90});
  cp->cpIcon = Paint(*icon, "icon_gem", {0.9f, 0.5f, 0.7f, 1});
  cp->gameName = Label(*Node(*panel, "GameName", {40, -60}, {460, 50}), 34);
  cp->pitchLine = Label(*Node(*panel, "PitchLine", {40, -110}, {460, 50}), 24);
  TextButton(*panel, "Install", "INSTALL", {0, -220}, {300, 80}, {0.2f, 0.7f, 0.35f, 1})->onClick.Add(cp, [cp] {
    cp->downloadGame();
  });
  GameObject* close = Node(*panel, "CloseAd", {320, 270}, {70, 70});
  Paint(*close, "button_close", {0.85f, 0.3f, 0.3f, 1});
  Label(*Node(*close, "Symbol", {0, 0}, {70, 70}), 36, "X");
  close->AddComponent<eng::Button>()->onClick.Add(cp, [cp] { cp->closeAd(); });
}

void BuildAdController(GameObject& root) {
  // Adapters first: the service finds them on its own object when it wakes.
  // The banner sits below the game, clear of the top bar's buttons.
  root.AddComponent<FacebookAdListener>()->adPosition = FacebookAdListener::AdPosition::BOTTOM;
  root.AddComponent<UnityAdListener>();
  root.AddComponent<AdmobAdListener>();
  root.AddComponent<IronSourceAdListener>();
  root.AddComponent<ApplovinAdListener>();
  root.AddComponent<PluginCallBackManager>();
  BuildCrossPromo(root);
  auto* service = root.AddComponent<AdController>();
  service->sequentialAds = true;
}

template <class T>
T* ComponentOn(eng::World& world, const std::string& objectName) {
  GameObject* o = world.Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

void GrantFreeBoost(eng::World& w) {
  eng::Prefs& prefs = w.prefs();
  prefs.SetInt("Number_of_Boosts", prefs.GetInt("Number_of_Boosts", 0) - 1);
  if (auto* menu = ComponentOn<MainMenu>(w, "MainMenu(Clone)")) {
    menu->HorseStableClicked();
    if (auto* timer = ComponentOn<BoostTimer>(w, "Horse Stable")) timer->playdailySpinButton();
  } else if (auto* screen = ComponentOn<PauseScreen>(w, "LevelCompleted(Clone)")) {
    screen->Boost();
    if (auto* timer = ComponentOn<BoostTimer>(w, "Boost")) timer->playdailySpinButton();
  }
}

void GrantFreeGift(eng::World& w) {
  auto* menu = ComponentOn<MainMenu>(w, "MainMenu(Clone)");
  if (!menu) return;
  if (auto* claim = ComponentOn<ClaimRewardClicked>(w, "Daily Reward")) claim->Claim();
  menu->checkGifts();
  if (auto* daily = ComponentOn<DailyRewards>(w, "Daily Reward")) daily->playdailySpinButton();
}

// What each watched video grants; the dispatch holds the rest.
void InstallRewardGrants() {
  using R = PluginCallBackManager::RewardTypes;
  PluginCallBackManager::SetGrant(R::FromShop, [](eng::World&) { grants::Gems(5); });
  PluginCallBackManager::SetGrant(R::FreeGems, [](eng::World&) { grants::Gems(10); });
  PluginCallBackManager::SetGrant(R::FromLevel, [](eng::World&) {
    if (ActivitySelection::instance) ActivitySelection::instance->unlocknext();
  });
  PluginCallBackManager::SetGrant(R::FromUnicorn, [](eng::World&) {
    if (GameManagerScript::instance) GameManagerScript::instance->UnlockUnicornAward();
  });
  PluginCallBackManager::SetGrant(R::HealthBits, [](eng::World& w) {
    if (UniversalHealthManger::Instance) UniversalHealthManger::Instance->AddCount();
    if (auto* screen = ComponentOn<PauseScreen>(w, "LevelCompleted(Clone)")) screen->UpdateHealthBars();
  });
  PluginCallBackManager::SetGrant(R::SkipActivity, [](eng::World&) {
    if (GameManagerScript::instance) GameManagerScript::instance->SkipActivityReward();
  });
  PluginCallBackManager::SetGrant(R::FreeBoost, GrantFreeBoost);
  PluginCallBackManager::SetGrant(R::FreeGift, GrantFreeGift);
}

}  // namespace

void RegisterAdsContent(eng::World& world, eng::Resources& resources) {
  AdConstants::ResetForRun();
  AdConstants::Bind(&world);
  AdController::ResetForRun();
  PluginCallBackManager::ResetForRun();
  InstallRewardGrants();
  AnalyticsManager::Bind(&world);
  resources.AddTemplate("Templates/AdController", eng::Template{"AdController", BuildAdController});
  resources.AddTemplate("Templates/NoVideoAlert", eng::Template{"NoVideoAlert", BuildNoVideoAlert});
  eng::SceneBuilder start = world.SceneAt(0);
  world.RegisterScene(0, [start](eng::World& w) {
    if (start) start(w);
    w.CreateObject("VeskDeviceSettings")->AddComponent<VeskDeviceSettings>();
    w.CreateObject("AdloadPlistJsonData")->AddComponent<AdloadPlistJsonData>();
  });
}

void AddRunServices(eng::World& world) {
  if (!VeskAnalysisManager::Instance) world.CreateObject("VeskAnalysisManager")->AddComponent<VeskAnalysisManager>();
  if (!UnicornAnalyticsManager::fbaseInstance)
    world.CreateObject("UnicornAnalyticsManager")->AddComponent<UnicornAnalyticsManager>();
  if (world.activeSceneIndex() != 0 && !AdController::instance &&
      !world.FindComponentByTypeName(AdloadPlistJsonData::kTypeName))
    world.CreateObject("AdloadPlistJsonData")->AddComponent<AdloadPlistJsonData>()->isLocalJson = true;
}
