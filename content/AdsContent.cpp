/*
 * Builds the ad objects in code: a template for the ad service, a template for the no-video
 * dialog, and helpers that add ad behaviour to existing screens. RegisterAdsContent stores the two
 * builders by name and wraps the start scene, so it has to run before anything loads those
 * templates. A finished video reaches the game through the grants installed on
 * PluginCallBackManager, which look up live screens by object name or type and skip the ones that
 * are absent. The test panel, the calling helper and the run services work on objects the caller
 * already has, and the panel loads the dialog template too.
 */
#include "content/AdsContent.h"

#include <string>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/AdListeners.h"
#include "ads/AdloadPlistJsonData.h"
#include "ads/AdsCallingManager.h"
#include "ads/BannerAdsManager.h"
#include "ads/CrossPromoScript.h"
#include "ads/PluginCallBackManager.h"
#include "ads/PluginCallBackTest.h"
#include "ads/TESTING.h"
#include "ads/VeskDeviceSettings.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/UnicornAnalyticsManager.h"
#include "analytics/VeskAnalysisManager.h"
#include "content/FrameTimesReadout.h"
#include "content/GameplayUi.h"
#include "content/Palette.h"
#include "core/GameConstants.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "economy/Wallet.h"
#include "level/GameManagerScript.h"
#include "menu/ActivitySelection.h"
#include "menu/MainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/system/System.h"
#include "platform/ui/Widgets.h"
#include "ui/ActCompleted.h"
#include "ui/BoostTimer.h"
#include "ui/ClaimRewardClicked.h"
#include "ui/DailyRewards.h"
#include "ui/PauseScreen.h"

using eng::GameObject;
using eng::Vec2;

namespace {

constexpr int kDialogOrder = 800;  // above the game's screens, below a network's ad

// Callers run this before adding their panel, so the dim layer is the earlier child and the panel
// lies over it. The root is stretched first because the dim fills its parent, not the screen.
GameObject* Screen(GameObject& root, int order) {
  ui::MakeCanvas(root, order);
  root.AddComponent<eng::UIRect>()->Stretch();
  GameObject* dim = ui::Rect(root, "Dim", ui::Fill());
  ui::Paint(*dim, {0, 0, 0, 0.6f});  // takes the taps meant for the screen below
  return dim;
}

void BuildNoVideoAlert(GameObject& root) {
  root.tag = "NoAdsAlert";  // lets a second no-video answer see this one is open
  Screen(root, kDialogOrder);
  GameObject* panel = ui::Rect(root, "Panel", ui::Centered({0, 0}, {620, 340}));
  ui::Paint(*panel, {0.16f, 0.13f, 0.32f, 0.97f}, "panel");
  auto* dialog = root.AddComponent<NoVideoAlertDialogManager>();
  // The dialog component sits on the root, an ancestor of the button, so the raw pointer captured
  // by the click handler lives as long as the button does.
  dialog->description =
      ui::Translate(ui::Label(*panel, "Description", ui::Centered({0, 50}, {560, 160}), "", 30), "NOVIDEO");
  eng::Button* ok = ui::TranslatedPush(*panel, "OK", ui::Centered({0, -100}, {220, 80}), "OK", palette::kGreen, nullptr,
                                       "button_green", 30);
  ok->onClick.Add(dialog, [dialog] { dialog->okButtonClicked(); });
  ui::BackKey(root, {ok});
}

// Three games of ours to promote; their pictures are drawn from shapes.
struct Promo {
  const char* name;
  const char* pitch;
  const char* bundle;
  const char* sprite;
  eng::Color sky, ground, hero;
};
// The sprite string does double duty: it names the picture object and is stored in the promotion's
// entry, with "_icon" appended for the icon name. "cp_starlight" therefore yields
// "cp_starlight_icon". Keep the strings unique, or two pictures share a name.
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

// Later shapes cover earlier ones. The sky spans y -60 to 140 and the ground -120 to -60, so they
// meet at -60 without a gap; move or resize one and the other must follow.
void PromoPicture(GameObject& frame, const Promo& p) {
  ui::Paint(*ui::Rect(frame, "Sky", ui::Centered({0, 40}, {560, 200})), p.sky);
  ui::Paint(*ui::Rect(frame, "Ground", ui::Centered({0, -90}, {560, 60})), p.ground);
  ui::Paint(*ui::Rect(frame, "Sun", ui::Centered({200, 90}, {70, 70})), {1, 0.9f, 0.4f, 1}, "icon_gem");
  ui::Paint(*ui::Rect(frame, "Hero", ui::Centered({-60, -30}, {140, 90})), p.hero, "icon_gem");
  ui::Paint(*ui::Rect(frame, "Head", ui::Centered({20, 20}, {60, 60})), p.hero, "icon_gem");
}

// The script goes on the parent while the visible tree hangs under the separate widget object, so
// switching the widget off leaves the script's own object active.
void BuildCrossPromo(GameObject& parent) {
  GameObject* widget = parent.world().CreateObject("CrossPromo", &parent.transform());
  // At 810 this screen sorts ten above the no-video dialog's 800, so it covers that dialog if both
  // are open.
  Screen(*widget, kDialogOrder + 10);
  auto* cp = parent.AddComponent<CrossPromoScript>();
  cp->cpWidget = widget;
  GameObject* panel = ui::Rect(*widget, "Panel", ui::Centered({0, 0}, {700, 600}));
  ui::Paint(*panel, {0.16f, 0.13f, 0.32f, 0.98f}, "panel");
  GameObject* pictures = ui::Rect(*panel, "Picture", ui::Centered({0, 110}, {560, 260}));
  cp->cpInterstitial = ui::Paint(*pictures, {1, 1, 1, 0.05f});
  // The pictures are stacked at the same spot and left active here. Picture and entry are made in
  // the same pass, so both lists keep the table's order.
  for (const Promo& p : kPromos) {
    GameObject* pic = ui::Rect(*pictures, p.sprite, ui::Centered({0, 0}, {560, 260}));
    PromoPicture(*pic, p);
    cp->allCrossPromotions.push_back({std::string(p.sprite) + "_icon", p.sprite, p.name, p.pitch, p.bundle, p.bundle});
  }
  GameObject* icon = ui::Rect(*panel, "Icon", ui::Centered({-250, -80}, {90, 90}));
  cp->cpIcon = ui::Paint(*icon, {0.9f, 0.5f, 0.7f, 1}, "icon_gem");
  cp->gameName = ui::Write(*ui::Rect(*panel, "GameName", ui::Centered({40, -60}, {460, 50})), "", 34);
  cp->pitchLine = ui::Write(*ui::Rect(*panel, "PitchLine", ui::Centered({40, -110}, {460, 50})), "", 24);
  ui::TranslatedPush(*panel, "Install", ui::Centered({0, -220}, {300, 80}), "INSTALL", palette::kGreen, nullptr,
                     "button_green", 30)
      ->onClick.Add(cp, [cp] { cp->downloadGame(); });
  GameObject* close = ui::Rect(*panel, "CloseAd", ui::Centered({320, 270}, {70, 70}));
  ui::Paint(*close, palette::kClose, "button_close");
  ui::Write(*ui::Rect(*close, "Symbol", ui::Centered({0, 0}, {70, 70})), "X", 36);
  auto* closeButton = close->AddComponent<eng::Button>();
  closeButton->onClick.Add(cp, [cp] { cp->closeAd(); });
  ui::BackKey(*widget, {closeButton});
}

template <class T>
T* ComponentOn(eng::World& world, const std::string& objectName) {
  // The name must match exactly, including the "(Clone)" suffix of instantiated templates. A
  // missing object and a missing component both come back as null, which is why callers test the
  // result once.
  GameObject* o = world.Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

// The stored boost value drops by one even if neither screen is found. After that the main menu
// takes precedence: the level-completed screen is tried only when there is no menu.
void GrantFreeBoost(eng::World& w) {
  GameConstants::SetBoost(SatAdd(GameConstants::GetBoost(), -1));
  if (auto* menu = ComponentOn<MainMenu>(w, "MainMenu(Clone)")) {
    menu->HorseStableClicked();
    // Looked up after the click above, not before, so a stable panel which that click brings up
    // can still be found.
    if (auto* timer = ComponentOn<BoostTimer>(w, "Horse Stable")) timer->playdailySpinButton();
  } else if (auto* screen = ComponentOn<PauseScreen>(w, "LevelCompleted(Clone)")) {
    screen->Boost();
    if (auto* timer = ComponentOn<BoostTimer>(w, "Boost")) timer->playdailySpinButton();
  }
}

// Does nothing without the main menu. With it, the order is claim, refresh the gifts, then start
// the daily timer, and "Daily Reward" is searched for again at the last step instead of reusing a
// pointer from before the refresh.
void GrantFreeGift(eng::World& w) {
  auto* menu = ComponentOn<MainMenu>(w, "MainMenu(Clone)");
  if (!menu) return;
  if (auto* claim = ComponentOn<ClaimRewardClicked>(w, "Daily Reward")) claim->Claim();
  menu->checkGifts();
  if (auto* daily = ComponentOn<DailyRewards>(w, "Daily Reward")) daily->playdailySpinButton();
}

// What each watched video grants; the dispatch holds the rest.
void InstallRewardGrants(PluginCallBackManager& dispatch) {
  using R = PluginCallBackManager::RewardTypes;
  dispatch.SetGrant(R::FromShop, [](eng::World& w) {
    Wallet::Of(w).AddGems(5, WalletCause::Reward);
    // Asked for from the level's reward panel: it shows the doubled reward.
    if (auto* panel = ComponentOn<ActCompleted>(w, "ActCompleted")) panel->Doubled();
  });
  // Pays 10 through the shared constant, whereas the shop grant above has its own literal 5.
  // Changing the constant leaves that one as it is.
  dispatch.SetGrant(R::FreeGems, [](eng::World& w) { Wallet::Of(w).AddGems(kGemsForAVideo, WalletCause::Reward); });
  // The panel is fetched when the reward arrives, not when the video is requested. If it has gone
  // by then, nothing is unlocked and no stale pointer is used; the level grants below follow the
  // same rule.
  dispatch.SetGrant(R::FromLevel, [](eng::World& w) {
    if (auto* panel = w.Get<ActivitySelection>()) panel->unlocknext();
  });
  dispatch.SetGrant(R::FromUnicorn, [](eng::World& w) {
    if (auto* level = w.Get<GameManagerScript>()) level->UnlockUnicornAward();
  });
  dispatch.SetGrant(R::HealthBits, [](eng::World& w) { Wallet::Of(w).AddUnit(WalletCause::Reward); });
  dispatch.SetGrant(R::SkipActivity, [](eng::World& w) {
    if (auto* level = w.Get<GameManagerScript>()) level->SkipActivityReward();
  });
  dispatch.SetGrant(R::FreeBoost, GrantFreeBoost);
  dispatch.SetGrant(R::FreeGift, GrantFreeGift);
}

void BuildAdController(GameObject& root) {
  // Adapters first: the service finds them on its own object when it wakes.
  // The banner sits below the game, clear of the top bar's buttons.
  root.AddComponent<FacebookAdListener>()->adPosition = FacebookAdListener::AdPosition::BOTTOM;
  root.AddComponent<UnityAdListener>();
  root.AddComponent<AdmobAdListener>();
  root.AddComponent<IronSourceAdListener>();
  root.AddComponent<ApplovinAdListener>();
  // The grants go in as soon as the dispatch exists, ahead of the ad service, so no reward can
  // come from the service before its handler is set.
  InstallRewardGrants(*root.AddComponent<PluginCallBackManager>());
  BuildCrossPromo(root);
  auto* service = root.AddComponent<AdController>();
  service->sequentialAds = true;
}

// --- The developer panel's banner markers ------------------------------------

constexpr eng::Color kBannerOutline{1, 0.2f, 0.8f, 1};
constexpr float kBannerOutlineEdge = 3;
constexpr float kBannerHeight = 50;

// A hidden, tap-through outline with its name inside.
GameObject* BannerOutline(GameObject& layer, const std::string& name, const ui::Place& place) {
  GameObject* box = ui::Rect(layer, name, place);
  const float e = kBannerOutlineEdge;
  // Each place reads: lower anchor, upper anchor, offset, size. The anchors stretch a strip along
  // its side, so its size there is 0, and shifting it inward by half its thickness keeps it inside
  // the box: with e = 3 the top strip covers 0 to 3 units below the edge.
  ui::Decoration(*box, "Top", {{0, 1}, {1, 1}, {0, -e / 2}, {0, e}}, kBannerOutline);
  ui::Decoration(*box, "Bottom", {{0, 0}, {1, 0}, {0, e / 2}, {0, e}}, kBannerOutline);
  ui::Decoration(*box, "Left", {{0, 0}, {0, 1}, {e / 2, 0}, {e, 0}}, kBannerOutline);
  ui::Decoration(*box, "Right", {{1, 0}, {1, 1}, {-e / 2, 0}, {e, 0}}, kBannerOutline);
  ui::Label(*box, "Name", ui::Fill(), name, 20)->color = kBannerOutline;
  box->SetActive(false);
  return box;
}

// Where each banner of the networks' sizes sits (LEFT 320 wide, CENTER 370,
// SMART the whole width) and the three native ad slots.
BannerAdsManager* BuildBannerMarkers(GameObject& panel, GameObject& layerParent) {
  // The outlines hang from the layer while their manager sits on the panel, because the panel is
  // far smaller than the screen they mark.
  GameObject* layer = ui::Rect(layerParent, "BannerMarkers", ui::Fill());
  auto* banners = panel.AddComponent<BannerAdsManager>();
  // Offsets are measured to a box's centre, so half the height, 25, puts a banner flush with the
  // screen edge: negative from the top, positive from the bottom. The corner banners use 160
  // sideways, half of 320, for the same reason.
  const float h = kBannerHeight, up = -kBannerHeight / 2, down = kBannerHeight / 2;
  banners->top = BannerOutline(*layer, "top", ui::At({0.5f, 1}, {0, up}, {370, h}));
  banners->bottom = BannerOutline(*layer, "bottom", ui::At({0.5f, 0}, {0, down}, {370, h}));
  banners->topLeft = BannerOutline(*layer, "topLeft", ui::At({0, 1}, {160, up}, {320, h}));
  banners->topRight = BannerOutline(*layer, "topRight", ui::At({1, 1}, {-160, up}, {320, h}));
  banners->bottomLeft = BannerOutline(*layer, "bottomLeft", ui::At({0, 0}, {160, down}, {320, h}));
  banners->bottomRight = BannerOutline(*layer, "bottomRight", ui::At({1, 0}, {-160, down}, {320, h}));
  banners->topSmart = BannerOutline(*layer, "topSmart", {{0, 1}, {1, 1}, {0, up}, {0, h}});
  banners->bottomSmart = BannerOutline(*layer, "bottomSmart", {{0, 0}, {1, 0}, {0, down}, {0, h}});
  // The inner edges of the top and bottom banner bands.
  banners->isTop = BannerOutline(*layer, "isTop", {{0, 1}, {1, 1}, {0, -h}, {0, kBannerOutlineEdge}});
  banners->isBottom = BannerOutline(*layer, "isBottom", {{0, 0}, {1, 0}, {0, h}, {0, kBannerOutlineEdge}});
  // A 300-wide slot centred 170 from the side covers 20 to 320, leaving a margin of 20.
  banners->nativeLeft = BannerOutline(*layer, "nativeLeft", ui::At({0, 0.5f}, {170, 0}, {300, 250}));
  banners->nativeCenter = BannerOutline(*layer, "nativeCenter", ui::Centered({0, 0}, {300, 250}));
  banners->nativeRight = BannerOutline(*layer, "nativeRight", ui::At({1, 0.5f}, {-170, 0}, {300, 250}));
  return banners;
}

}  // namespace

void RegisterAdsContent(eng::World& world, eng::Resources& resources) {
  resources.AddTemplate("Templates/AdController", eng::Template{"AdController", BuildAdController});
  resources.AddTemplate("Templates/NoVideoAlert", eng::Template{"NoVideoAlert", BuildNoVideoAlert});
  // The existing builder is read before the new registration takes its place, then called from
  // inside the wrapper. Register the start scene's own content before this runs, or the wrapper
  // has nothing to call; an empty builder is skipped.
  eng::SceneBuilder start = world.SceneAt(0);
  world.RegisterScene(scenes::kStart, [start](eng::World& w) {
    if (start) start(w);
    w.CreateObject("VeskDeviceSettings")->AddComponent<VeskDeviceSettings>();
    w.CreateObject("AdloadPlistJsonData")->AddComponent<AdloadPlistJsonData>();
  });
}

void AddAdTestPanel(GameObject& testButtons) {
  eng::World& w = testButtons.world();
  // Leaves before creating anything, so an ordinary run carries neither the panel nor the hidden
  // markers.
  if (eng::SystemOf(w).Setting("dev") != "1") return;
  GameObject* panel = ui::Rect(testButtons, "TESTING", ui::Centered({-420, -160}, {560, 600}));
  ui::Paint(*panel, {0.1f, 0.1f, 0.2f, 0.95f}, "panel");
  auto* t = panel->AddComponent<TESTING>();
  // The markers cover the whole screen, so they hang from the canvas.
  eng::Transform* canvas = testButtons.transform().parent();
  // When the test controls have no parent, the markers fall back to hanging from the controls
  // themselves.
  BannerAdsManager* banners = BuildBannerMarkers(*panel, canvas ? canvas->gameObject() : testButtons);
  using Op = void (TESTING::*)();
  // The labels are also the object names, and some differ from the method they call:
  // BannerPriority runs OtherBannerShow and BannerType runs OtherBannerHide.
  const std::pair<const char*, Op> buttons[] = {
      {"GameOver", &TESTING::OnGameOverState},
      {"MainMenu", &TESTING::OnMainMenuState},
      {"Pause", &TESTING::OnPauseMenuState},
      {"BecomeActive", &TESTING::OnBecomeActiveState},
      {"HalfSummary", &TESTING::HalfSummaryState},
      {"Rewarded", &TESTING::OnRewardedState},
      {"MoreGames", &TESTING::MoreGames},
      {"CrossPromo", &TESTING::showCrossPromotion},
      {"BannerShow", &TESTING::AdmobBannerShow},
      {"BannerHide", &TESTING::AdmobBannerHide},
      {"BannerPriority", &TESTING::OtherBannerShow},
      {"BannerType", &TESTING::OtherBannerHide},
      {"RateMenu", &TESTING::promptRateMenu},
      {"LevelStart", &TESTING::sendLevelAnalyticsOnStart},
      {"LevelEnd", &TESTING::sendLevelAnalyticsOnEnd},
      {"NextScene", &TESTING::nextScene},
      {"BackScene", &TESTING::backScene},
      {"ShiftScene", &TESTING::shiftScene},
  };
  constexpr float kTopRow = 272, kRowStep = 46;  // room for the reward and frame-time lines below
  int i = 0;
  // Fills two columns, left then right, and advances the shared counter, so call order is the
  // layout. The sixth button has i = 5: row 2, right column, y = 272 - 92 = 180.
  const auto place = [&](const char* name) {
    const int row = i / 2;
    const Vec2 pos{i % 2 == 0 ? -135.0f : 135.0f, kTopRow - kRowStep * static_cast<float>(row)};
    ++i;
    return ui::Push(*panel, name, ui::Centered(pos, {260, 42}), name, {0.25f, 0.45f, 0.85f, 1}, nullptr, "button_blue");
  };
  // The method pointer is copied under a new name because a lambda could not capture a structured
  // binding directly before C++20.
  for (const auto& [name, op] : buttons) place(name)->onClick.Add(t, [t, fn = op] { (t->*fn)(); });
  // The slot pointers refer to string literals, so the handlers can keep them after this loop
  // ends.
  for (const char* slot : {"Left", "Center", "Right"})
    place((std::string("Native") + slot).c_str())->onClick.Add(banners, [banners, slot] {
      banners->showNativeAdOnEditor(slot);
    });
  place("NativeHide")->onClick.Add(banners, [banners] { banners->hideNativeAd(); });

  // Counts the rewards the ad service grants while the panel is open.
  const int rewardRowIndex = (i + 1) / 2;  // the row after the last button's
  // With 18 table buttons and 4 native ones, i is 22 and the row index 11, giving y = 272 - 506 =
  // -234, with the frame-time line at -274. The panel ends at -300, so one more button would push
  // that line to -320, outside it.
  const float rewardRow = kTopRow - kRowStep * static_cast<float>(rewardRowIndex);
  eng::Text* rewardLine = ui::Label(*panel, "RewardLine", ui::Centered({0, rewardRow}, {530, 40}), "", 24);
  auto* hook = rewardLine->gameObject().AddComponent<PluginCallBackTest>();
  hook->reward = rewardLine;
  // Relies on RegisterAdsContent having stored this template already.
  hook->noVideoDialog = w.resources().LoadTemplate("Templates/NoVideoAlert");

  // The recent frames' times, for measuring a screen or level by eye.
  eng::Text* frames = ui::Label(*panel, "FrameTimes", ui::Centered({0, rewardRow - 40}, {530, 36}), "", 20);
  panel->AddComponent<FrameTimesReadout>()->line = frames;
}

void AddAdsCalling(GameObject& screen, bool showBanner, std::optional<AdConstants::States> moment) {
  auto* calling = screen.AddComponent<AdsCallingManager>();
  calling->showBanner = showBanner;
  // Without a moment the request is switched off and currentState keeps the component's own
  // default.
  calling->showAd = moment.has_value();
  if (moment) calling->currentState = *moment;
}

void AddRunServices(eng::World& world) {
  // Each service is created only if the world lacks it, so calling this again for a later scene
  // adds no duplicates.
  if (!world.Get<VeskAnalysisManager>()) world.CreateObject("VeskAnalysisManager")->AddComponent<VeskAnalysisManager>();
  if (!world.Get<UnicornAnalyticsManager>())
    world.CreateObject("UnicornAnalyticsManager")->AddComponent<UnicornAnalyticsManager>();
  // The start scene is left out because its builder makes a loader itself. Looking for the loader
  // as well as the service prevents a second one while the first has not yet produced the service.
  if (world.activeSceneIndex() != scenes::kStart && !world.Get<AdController>() &&
      !world.FindComponentByTypeName(AdloadPlistJsonData::kTypeName))
    world.CreateObject("AdloadPlistJsonData")->AddComponent<AdloadPlistJsonData>()->isLocalJson = true;
}
