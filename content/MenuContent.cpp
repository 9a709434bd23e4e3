// The menu's templates and scenes, in this order: the panels' building
// blocks (canvas units, 1280 x 720), the templates (top bar, main menu,
// panels, settings, loading screen) and the scenes that use them.
#include "content/MenuContent.h"
#include "content/Palette.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>

#include "content/AdsContent.h"
#include "content/EnergyBar.h"
#include "content/GameplayUi.h"
#include "content/LevelPlan.h"
#include "content/RewardsContent.h"
#include "core/GameMultiLang.h"
#include "core/Initializer.h"
#include "core/RichTextTranslator.h"
#include "core/Scenes.h"
#include "core/TextTranslator.h"
#include "core/Vibration.h"
#include "menu/ActivitySelection.h"
#include "menu/EpisodeSelection.h"
#include "menu/Header.h"
#include "menu/LangDropDown.h"
#include "menu/LoadingBar.h"
#include "menu/MainMenu.h"
#include "menu/MenuManagerScript.h"
#include "menu/Settings.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "ui/ActivityPicture.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// --- Building blocks of the panels (canvas units, 1280 x 720) ---------------

constexpr eng::Color kInvisible{1, 1, 1, 0};

// Sprites are drawn as plain shapes, so each kind of sprite has its colour.
eng::Color Tint(const std::string& sprite) {
  // Built once, on the first call, and shared by later ones. A new sprite needs its colour here as
  // well as its size in RegisterSprites.
  static const std::map<std::string, eng::Color> kTints = {
      {"bg_menu", {0.55f, 0.75f, 0.95f, 1}},
      {"bg_loading", {0.22f, 0.16f, 0.4f, 1}},
      {"topbar", {0.25f, 0.18f, 0.45f, 0.9f}},
      {"panel", {0.16f, 0.13f, 0.32f, 0.95f}},
      {"button_green", palette::kGreen},
      {"button_blue", {0.25f, 0.45f, 0.85f, 1}},
      {"button_gold", {0.9f, 0.65f, 0.15f, 1}},
      {"button_back", {0.4f, 0.4f, 0.6f, 1}},
      {"button_close", palette::kClose},
      {"button_small", {0.5f, 0.35f, 0.7f, 1}},
      {"icon_settings", {0.45f, 0.45f, 0.55f, 1}},
      {"hand", {1.0f, 0.85f, 0.6f, 1}},
      {"video_badge", palette::kBadge},
      {"bar_back", palette::kTrack},
      {"bar_fill", palette::kFill},
      {"toggle_on", palette::kGreen},
      {"toggle_off", {0.5f, 0.5f, 0.5f, 1}},
      {"arrow_left", {0.6f, 0.45f, 0.85f, 1}},
      {"arrow_right", {0.6f, 0.45f, 0.85f, 1}},
      {"flag_en", {0.2f, 0.3f, 0.7f, 1}},
      {"flag_es", {0.85f, 0.2f, 0.15f, 1}},
      {"flag_ar", {0.1f, 0.55f, 0.3f, 1}},
      {"button_activity", {0.3f, 0.3f, 0.6f, 1}},
      {"button_activity_hand", {0.45f, 0.4f, 0.75f, 1}},
      {"Episode_0", {0.45f, 0.7f, 0.3f, 1}},
      {"Episode_1", {0.15f, 0.45f, 0.25f, 1}},
      {"Episode_2", {0.45f, 0.5f, 0.65f, 1}},
  };
  // Names the table does not hold, the empty one included, come out white instead of failing; the
  // activity cards' pictures start from that white.
  auto it = kTints.find(sprite);
  return it == kTints.end() ? eng::Color::White() : it->second;
}

// Looping states that draw the eye (the first plays by default), off
// until the code switches the animation on.
void AddAnimation(GameObject& o, std::initializer_list<const char*> states) {
  // The list must not be empty, since its first entry is read as the default state. With {"Pulse"}
  // the only state is also the default, so enabling the animator is enough to start it.
  auto* anim = o.AddComponent<eng::Animator>();
  for (const char* state : states) anim->AddState(state, 0.8f);
  anim->defaultState = *states.begin();
  anim->SetEnabled(false);
}

// --- Templates ---------------------------------------------------------------

void BuildTopBar(GameObject& root) {
  // Order 10 lies above the 0 of the menu panels and below the 20 of the settings and the 100 of
  // the loading screen, so the bar is drawn over the panels and under those two.
  ui::MakeCanvas(root, 10);
  auto* header = root.AddComponent<Header>();
  // Anchored to the top middle of the screen: with its centre 45 below the edge and a height of
  // 90, the bar's upper side meets the screen's.
  GameObject* bar = ui::Rect(root, "Bar", ui::At({0.5f, 1}, {0, -45}, {1280, 90}));
  ui::Paint(*bar, Tint("topbar"), "topbar");

  // Energy and gems are drawn as on every top bar; here the add buttons go
  // through the top bar, which also closes an open settings panel.
  UniversalHealthManger* energy = BuildEnergyBar(*bar);
  // The gem text and image are looked up by child name and used unchecked, so renaming "Gems" or
  // "GemImage" where the energy bar is built breaks the top bar.
  GameObject* coins = energy->Coins.get();
  header->gemsTxt1 = coins->transform().Find("Gems")->gameObject().GetComponent<eng::Text>();
  header->GemImage = &coins->transform().Find("GemImage")->gameObject();
  // RemoveAll has to come before Add, or a wire the button already carries would run beside the
  // header's. The new wires are tied to the header, not to the buttons.
  energy->AddEnergy->onClick.RemoveAll();
  energy->AddEnergy->onClick.Add(header, [header] { header->AddHealthClickListener(); });
  energy->AddGems->onClick.RemoveAll();
  energy->AddGems->onClick.Add(header, [header] { header->AddCoinsClickListener(); });

  eng::Button* settingsButton = ui::Push(
      *bar, "SettingsButton", ui::Centered({600, 0}, {70, 70}), "", Tint("icon_settings"),
      [header] { header->SettingButtonClickListener(); }, "icon_settings");
  energy->SettingsButton = &settingsButton->gameObject();
  // The test controls open from an unmarked spot in the middle of the bar.
  ui::Push(
      *bar, "TestButton", ui::Centered({0, 0}, {60, 60}), "", Tint(""), [header] { header->testingbuttonListener(); },
      "")
      ->gameObject()
      .GetComponent<eng::Image>()
      ->color = kInvisible;

  // Test controls: they act on whichever panel is open.
  GameObject* tests = ui::Rect(root, "TestButtons", ui::At({1, 1}, {-500, -200}, {260, 260}));
  ui::Paint(*tests, palette::kDim, "panel");
  // The lambdas below run long after this function returns; their capture refers to the world
  // itself, not to a local. They look the panel up at tap time, because it need not exist when the
  // bar is built, and a tap without it does nothing.
  eng::World& w = root.world();
  ui::TranslatedPush(*tests, "MoreGems", ui::Centered({0, 80}, {240, 64}), "TEST_GEMS", Tint("button_blue"),
                     [&w] {
                       if (auto* menu = w.FindOfType<MainMenu>()) menu->moregems();
                     },
                     "button_blue", 30, {std::to_string(MainMenu::kTestGems)});
  ui::TranslatedPush(*tests, "ResetGems", ui::Centered({0, 0}, {240, 64}), "TEST_RESETGEMS", Tint("button_blue"),
                     [&w] {
                       if (auto* menu = w.FindOfType<MainMenu>()) menu->LEVELReset();
                     },
                     "button_blue", 30, {std::to_string(MainMenu::kTestGems)});
  ui::TranslatedPush(
      *tests, "UnlockLevels", ui::Centered({0, -80}, {240, 64}), "TEST_UNLOCK", Tint("button_blue"),
      [&w] {
        if (auto* panel = w.Get<ActivitySelection>()) panel->UnLockAllLevels();
      },
      "button_blue", 30);
  AddAdTestPanel(*tests);
  // Open, the panel is the first thing the back key closes.
  ui::BackKey(*tests)->onBack.Add(header, [header] { header->testingbuttonListener(); });
  // Hidden once its children are in place. The unmarked button and the panel's back key both call
  // testingbuttonListener, and the header reaches the panel through testButtons.
  tests->SetActive(false);
  header->testButtons = tests;
}

// Builds the main menu and wires its buttons to MainMenu. The component is added before the
// buttons because their lambdas capture its pointer. Objects the menu needs later, such as the
// hand, the boost offer and the gift offer, are stored in its fields as they are made. The daily
// reward and the boost are attached last, as they take the finished menu and the stable button.
void BuildMainMenu(GameObject& root) {
  ui::MakeCanvas(root, 0);
  auto* menu = root.AddComponent<MainMenu>();
  ui::BackKey(root)->onBack.Add(menu, [menu] { menu->Quit(); });
  // The menu paces its own interstitial (none on the first menu of a run).
  AddAdsCalling(root, true);
  ui::Paint(*ui::Rect(root, "Background", ui::Fill()), Tint("bg_menu"), "bg_menu");
  GameObject* title = ui::Rect(root, "Title", ui::Centered({0, 200}, {800, 120}));
  // The title gets its words from a RichTextTranslator, so it is written empty and does not go
  // through ui::Translate, which would add a TextTranslator instead.
  title->AddComponent<RichTextTranslator>()->key = "GAMETITLE";
  ui::Write(*title, "", 72);

  eng::Button* play = ui::TranslatedPush(
      root, "Play", ui::Centered({0, 40}, {360, 120}), "PLAY", Tint("button_green"), [menu] { menu->Play(); },
      "button_green", 48);
  // A child of the Play button, so it moves and hides with it. Its picture is no raycast target,
  // which keeps it from catching a tap meant for Play.
  GameObject* hand = ui::Rect(play->gameObject(), "Hand", ui::Centered({220, 0}, {90, 90}));
  ui::Paint(*hand, Tint("hand"), "hand");
  hand->GetComponent<eng::Image>()->raycastTarget = false;
  hand->SetActive(false);
  menu->Hand = hand;

  ui::TranslatedPush(
      root, "Episodes", ui::Centered({0, -90}, {300, 90}), "EPISODES", Tint("button_blue"),
      [menu] { menu->CallEpisodeSelection(); }, "button_blue", 30);
  // Pushed without a click handler. The button is passed to AddMenuBoost at the end of this
  // function, so it has to be made before that call.
  eng::Button* stable = ui::TranslatedPush(root, "Horse Stable", ui::Centered({-420, -90}, {260, 90}), "STABLE",
                                           Tint("button_blue"), nullptr, "button_blue", 30);
  ui::TranslatedPush(
      root, "FreeStuff", ui::Centered({420, -90}, {260, 90}), "FREESTUFF", Tint("button_blue"),
      [menu] { menu->FreeStuffListener(); }, "button_blue", 30);
  ui::TranslatedPush(
      root, "Wheel", ui::Centered({-420, -200}, {260, 90}), "WHEEL", Tint("button_blue"),
      [menu] { menu->SpinningWheelClicked(); }, "button_blue", 30);
  ui::TranslatedPush(
      root, "Shop", ui::Centered({420, -200}, {260, 90}), "SHOP", Tint("button_blue"), [menu] { menu->openshop(); },
      "button_blue", 30);
  ui::TranslatedPush(
      root, "Settings", ui::Centered({0, -200}, {300, 90}), "SETTINGS", Tint("button_blue"),
      [menu] { menu->opensettings(); }, "button_blue", 30);
  ui::TranslatedPush(
      root, "MoreGames", ui::Centered({-540, -310}, {180, 70}), "MOREGAMES", Tint("button_small"),
      [menu] { menu->moreGamesButtonClicked(); }, "button_small", 24);
  // The number in the caption is filled from kUnlockAllPrice, so the words follow the constant
  // when the price changes.
  menu->UnlockAllLevels =
      &ui::TranslatedPush(root, "UnlockAll", ui::Centered({540, -310}, {180, 70}), "UNLOCKALL100", Tint("button_gold"),
                          [menu] { menu->unlockall(); }, "button_gold", 22, {std::to_string(MainMenu::kUnlockAllPrice)})
           ->gameObject();

  // The boost's video offer; the stable button carries the boost timer.
  GameObject* boost = ui::Rect(root, "BoostButton", ui::Centered({-500, 150}, {200, 160}));
  ui::Paint(*boost, Tint("panel"), "panel");
  // The boost's picture; the video offer covers it while a boost costs a video.
  ui::Decoration(*boost, "BoostIcon", ui::Centered({0, -30}, {76, 76}), eng::Color::White(), "icon_boost");
  ui::Translate(ui::Label(*boost, "Label", ui::Centered({0, 50}, {190, 50}), "", 26), "BOOST");
  eng::Button* boostVideo = ui::TranslatedPush(
      *boost, "WatchAdForBoost", ui::Centered({0, -30}, {180, 70}), "WATCHVIDEO", Tint("button_green"),
      [menu] { menu->WatchAdFor_Boost(); }, "button_green", 22);
  // As a child of the video button, the badge disappears whenever the button does, while AdLabel
  // lets the menu switch the badge alone. It starts hidden.
  GameObject* adLabel = ui::Rect(boostVideo->gameObject(), "AdLabel", ui::Centered({80, 30}, {44, 44}));
  ui::Paint(*adLabel, Tint("video_badge"), "video_badge");
  adLabel->SetActive(false);
  menu->BoostButton = boost;
  menu->WatchAdForBoost = &boostVideo->gameObject();
  menu->AdLabel = adLabel;

  GameObject* gifts = &ui::TranslatedPush(
                           root, "WatchAdForGifts", ui::Centered({500, 25}, {220, 70}), "GIFTVIDEO",
                           Tint("button_green"), [menu] { menu->WatchAdFor_Gift(); }, "button_green", 24)
                           ->gameObject();
  // Starts hidden, and the menu keeps the object in WatchAdForGifts, so nothing in this builder
  // makes the offer appear.
  gifts->SetActive(false);
  menu->WatchAdForGifts = gifts;
  AddDailyReward(root, *menu);
  AddMenuBoost(*stable, *menu);
}

// Builds the loading screen on order 100, the highest among the templates here, so it covers the
// others. LoadingBar is handed the two parts that change, the fill image and the percentage text;
// the rest stays as built.
void BuildLoadingScreen(GameObject& root) {
  ui::MakeCanvas(root, 100);
  ui::BackKey(root);  // the next scene is on its way; nothing under it may act
  auto* loading = root.AddComponent<LoadingBar>();
  ui::Paint(*ui::Rect(root, "Background", ui::Fill()), Tint("bg_loading"), "bg_loading");
  ui::Translate(ui::Label(root, "Label", ui::Centered({0, 80}, {600, 80}), "", 48), "LOADING");
  GameObject* back = ui::Rect(root, "Bar", ui::Centered({0, -40}, {800, 40}));
  ui::Paint(*back, Tint("bar_back"), "bar_back");
  // The fill stretches over the whole bar, and progress shows through the image's fill amount, not
  // through the rect's width: at 0.5, half of the 800 units are painted. That is why the image
  // must be of the filled, horizontal kind.
  GameObject* fill = ui::Rect(*back, "Fill", ui::Fill());
  eng::Image* img = ui::Paint(*fill, Tint("bar_fill"), "bar_fill");
  img->type = eng::ImageType::Filled;
  img->fillMethod = eng::FillMethod::Horizontal;
  loading->slider = img;
  // Built with "0" as its argument, so the first text shown already reads as zero percent instead
  // of an unfilled place.
  eng::Text* progress = ui::Translate(
      ui::Write(*ui::Rect(root, "Progress", ui::Centered({0, -100}, {200, 50})), "", 32), "PERCENT", {"0"});
  loading->progressText = progress;
}

// Builds the settings panel: three on/off rows, a language row and a close button. The Settings
// component is added before the rows because their wires call it. The full-screen dim is painted
// before the panel, so it lies behind the panel and over the screen below.
void BuildSettings(GameObject& root) {
  ui::MakeCanvas(root, 20);
  root.tag = "UUI";  // the shell's shop closes it
  auto* settings = root.AddComponent<Settings>();
  AddAdsCalling(root, true);
  ui::Paint(*ui::Rect(root, "Dim", ui::Fill()), palette::kDim);
  GameObject* panel = ui::Rect(root, "Panel", ui::Centered({0, 0}, {760, 600}));
  ui::Paint(*panel, Tint("panel"), "panel");
  ui::Translate(ui::Label(*panel, "Label", ui::Centered({0, 250}, {600, 70}), "", 44), "SETTINGS");

  // Each switch is a pair of indicator buttons in one place; tapping the
  // shown one flips the switch.
  auto pair = [&](const char* key, const char* icon, float y, const char* onName, const char* offName) {
    // Lays out one row at height y. Both indicators are built active on the same place at x 170;
    // which of them shows is left to Settings, which receives the two objects below.
    ui::Decoration(*panel, "Icon", ui::Centered({-320, y}, {56, 56}), eng::Color::White(), icon);
    ui::Translate(ui::Label(*panel, "Label", ui::Centered({-180, y}, {300, 60}), "", 30), key);
    GameObject* on = &ui::TranslatedPush(*panel, onName, ui::Centered({170, y}, {140, 60}), "ON", Tint("toggle_on"),
                                         nullptr, "toggle_on", 30)
                          ->gameObject();
    GameObject* off = &ui::TranslatedPush(*panel, offName, ui::Centered({170, y}, {140, 60}), "OFF", Tint("toggle_off"),
                                          nullptr, "toggle_off", 30)
                           ->gameObject();
    return std::pair{on, off};
  };
  // The operation is given by name, so a misspelt one is not caught by the compiler. The wire is
  // tied to the indicator button that carries it.
  auto onClick = [settings](GameObject* o, const char* op) {
    auto* b = o->GetComponent<eng::Button>();
    b->onClick.Add(b, eng::NamedCall(*settings, op));
  };

  auto [soundon, soundoff] = pair("SOUND", "icon_sound", 150, "soundon", "soundoff");
  onClick(soundon, "OffSound");
  onClick(soundoff, "OnSound");
  auto [musicon, musicff] = pair("MUSIC", "icon_music", 60, "musicon", "musicff");
  onClick(musicon, "OnSBGound");
  onClick(musicff, "OffBGSound");
  auto [vibon, viboff] = pair("VIBRATION", "icon_vibration", -30, "Vibon", "Viboff");
  onClick(vibon, "OnVib");
  onClick(viboff, "OffVib");
  settings->soundon = soundon;
  settings->soundoff = soundoff;
  settings->musicon = musicon;
  settings->musicff = musicff;
  settings->Vibon = vibon;
  settings->Viboff = viboff;
  eng::Button* close = ui::Push(*panel, "Back", ui::Centered({350, 270}, {70, 70}), "", Tint("button_close"),
                                eng::NamedCall(*settings, "backtomainmenu"), "button_close");
  // The back key taps the close button, so both ways out run the same operation.
  ui::BackKey(root, {close});

  GameObject* langRow = ui::Rect(*panel, "Language", ui::Centered({0, -140}, {700, 100}));
  auto* selector = langRow->AddComponent<LangDropDown>();
  ui::Translate(ui::Label(*langRow, "Label", ui::Centered({-250, 0}, {200, 60}), "", 28), "LANGUAGE");
  ui::Push(
      *langRow, "LangPrev", ui::Centered({-110, 0}, {70, 70}), "", Tint("arrow_left"),
      [selector] { selector->LangChange(-1); }, "arrow_left");
  ui::Push(
      *langRow, "LangNext", ui::Centered({250, 0}, {70, 70}), "", Tint("arrow_right"),
      [selector] { selector->LangChange(1); }, "arrow_right");
  GameObject* flag = ui::Rect(*langRow, "Flag", ui::Centered({-40, 0}, {60, 40}));
  selector->currentFlags = ui::Paint(*flag, Tint("flag_en"), "flag_en");
  // The lists lang and myLangs run in step, in the order of kLanguages: for i = 1 the object is
  // "Lang1" and its key "LANGNAME1". The names all stand on one spot, so only one of them can be
  // readable at a time.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    GameObject* name = ui::Rect(*langRow, "Lang" + std::to_string(i), ui::Centered({90, 0}, {220, 60}));
    name->AddComponent<TextTranslator>()->key = "LANGNAME" + std::to_string(i);
    ui::Write(*name, "", 28);
    selector->lang.push_back(name);
    selector->myLangs.emplace_back(kLanguages[i]);
  }
  // These flags are written out by hand, while the names and MaxLangs follow kLanguages. A
  // language added there also needs a flag here at the same position, with its colour in Tint and
  // its size in RegisterSprites.
  selector->flags = {"flag_en", "flag_es", "flag_ar"};
  selector->MaxLangs = static_cast<int>(kLanguages.size());
  // The arrows call LangChange with -1 or 1 and nothing else; ApplyLanguageChanges runs only from
  // this button.
  ui::TranslatedPush(
      *panel, "ApplyLanguage", ui::Centered({0, -240}, {260, 70}), "APPLY", Tint("button_green"),
      [selector] { selector->ApplyLanguageChanges(); }, "button_green", 30);
}

// Gives "Episode_1" for e = 1. The result must match a name in the Tint table, or the card is
// painted white.
std::string EpisodeSprite(int e) { return "Episode_" + std::to_string(e); }

// Builds the episode panel: a strip with one card per episode, two arrows, the back button, the
// offer for all episodes and the first-play hint. A card leads to GoToActivity with its own
// number, and its lock lies over it as a child. The panel receives the strip, the locks, the
// arrows and the offers through its fields.
void BuildEpisodeSelection(GameObject& root) {
  ui::MakeCanvas(root, 0);
  auto* panel = root.AddComponent<EpisodeSelection>();
  AddAdsCalling(root, true);
  ui::Paint(*ui::Rect(root, "Background", ui::Fill()), Tint("bg_menu"), "bg_menu");
  ui::Translate(ui::Label(root, "Label", ui::Centered({0, 210}, {800, 80}), "", 48), "SELECTEPISODE");

  // The window is exactly one card's cell wide. With three episodes the content is 3 * 800 = 2400
  // wide, and shifting it by 800 brings the neighbouring card into view.
  constexpr Vec2 kView{800, 400};
  GameObject* strip = ui::Rect(root, "Strip", ui::Centered({0, -20}, kView));
  ui::Paint(*strip, kInvisible);
  auto* scroller = strip->AddComponent<eng::ScrollStrip>();
  GameObject* content = ui::Rect(*strip, "Content", ui::At({0, 1}, {0, 0}, {kView.x * kEpisodes, kView.y}));
  // Anchor and pivot both lie on the top left, so at offset 0 the content's left edge meets the
  // strip's and later cards run off to the right.
  content->GetComponent<eng::UIRect>()->pivot = {0, 1};
  scroller->content = content->GetComponent<eng::UIRect>();
  panel->Scroller = scroller;

  for (int e = 0; e < kEpisodes; ++e) {
    // Centred in its cell: card 1 has its middle at x = 800 * 1.5 = 1200 and 200 below the top.
    // Its size of 740 x 380 leaves 30 free on either side and 10 above and below.
    GameObject* card = ui::Rect(*content, "Episode" + std::to_string(e),
                                ui::At({0, 1}, {kView.x * (e + 0.5f), -kView.y / 2}, {kView.x - 60, kView.y - 20}));
    ui::Paint(*card, Tint(EpisodeSprite(e)), EpisodeSprite(e));
    card->AddComponent<ActivityPicture>()->episode = e;
    // The number is captured by value, since the loop variable is gone by the time the card is
    // tapped.
    card->AddComponent<eng::Button>()->onClick.Add(panel, [panel, e] { panel->GoToActivity(e); });
    // A band behind the name keeps it readable on every episode's ground.
    ui::Paint(*ui::Rect(*card, "NameBack", ui::Centered({0, -120}, {600, 60})), palette::kDim)->raycastTarget = false;
    ui::Translate(ui::Label(*card, "Label", ui::Centered({0, -120}, {600, 60}), "", 40), "EPNAME" + std::to_string(e));
    // Repeats the card's size so that it covers the whole card. Locks is filled in loop order, so
    // entry e belongs to episode e.
    GameObject* lock = ui::Rect(*card, "Lock", ui::Centered({0, 0}, {kView.x - 60, kView.y - 20}));
    ui::Paint(*lock, palette::kDim, "lock_overlay");
    // The second episode's lock carries its gem offer; the third opens only
    // by finishing the second.
    ui::Translate(ui::Label(*lock, "Label", ui::Centered({0, 0}, {600, 120}), "", 32),
                  e == 1 ? "LOCKEDEP2" : "LOCKEDEP");
    if (e == 1) lock->AddComponent<eng::Button>()->onClick.Add(panel, [panel] { panel->TryEp2(); });
    panel->Locks.push_back(lock);
  }

  eng::Button* previous = ui::Push(
      root, "Previous", ui::Centered({-480, -20}, {90, 90}), "", Tint("arrow_left"),
      [panel] { panel->PreviousButtonClicked(); }, "arrow_left");
  eng::Button* next = ui::Push(
      root, "Next", ui::Centered({480, -20}, {90, 90}), "", Tint("arrow_right"),
      [panel] { panel->NextButtonClicked(); }, "arrow_right");
  panel->Arrows = {&previous->gameObject(), &next->gameObject()};
  // The visible button is also the one the back key taps, so both lead to BackScreen.
  ui::BackKey(root, {ui::TranslatedPush(
                        root, "Back", ui::Centered({-520, 210}, {180, 70}), "BACK", Tint("button_back"),
                        [panel] { panel->BackScreen(); }, "button_back", 30)});
  panel->UnlockallEps = &ui::TranslatedPush(root, "UnlockAllEps", ui::Centered({0, -280}, {360, 80}), "UNLOCKEP50",
                                            Tint("button_gold"), [panel] { panel->unlockallEpWithGems(); },
                                            "button_gold", 26, {std::to_string(EpisodeSelection::kEpisodeUnlockPrice)})
                             ->gameObject();
  AddAnimation(*panel->UnlockallEps, {"Pulse"});

  // First play-through: the hint stands in for the strip and leads to episode 0.
  eng::Button* tut = ui::TranslatedPush(
      root, "EpTut", ui::Centered({0, -20}, {600, 160}), "EPTUT", Tint("button_green"),
      [panel] { panel->GoToActivity(0); }, "button_green", 30);
  // On the corner, clear of the words.
  GameObject* tutHand = ui::Rect(tut->gameObject(), "Hand", ui::Centered({300, -80}, {90, 90}));
  ui::Paint(*tutHand, Tint("hand"), "hand")->raycastTarget = false;
  tut->gameObject().SetActive(false);
  panel->EpTut = &tut->gameObject();
}

// Built from activity and episode but not from the index, so slots that repeat an activity within
// an episode share one picture. "Battle" in episode 0 gives "ActPic_Battle_E0".
std::string ActivitySprite(const LevelSlot& s) {
  return std::string("ActPic_") + s.activity + "_E" + std::to_string(s.episode);
}

// The episode whose activities the panel shows.
int ShownEpisode() { return GameConstants::CurrentEpisode(); }

// An activity card's number and picture; the picture composes its scene
// from the sprite the panel gives it.
eng::Image* CardFace(GameObject& card, int i) {
  // Indexes start at 0 but the cards count from 1, so activity 0 shows "1".
  ui::Write(*ui::Rect(card, "Number", ui::Centered({-80, 155}, {50, 50})), "", 30)->text = std::to_string(i + 1);
  eng::Image* pic = ui::Paint(*ui::Rect(card, "Pic", ui::Centered({0, 30}, {200, 190})), Tint(""));
  // Leaves taps to the card's button. The picture is returned so that the caller can hide it or
  // give it a sprite.
  pic->raycastTarget = false;
  pic->gameObject().AddComponent<ActivityPicture>();
  return pic;
}

// Builds the activity panel for the episode that is current at that moment; the cards' names and
// actions do not follow a later change of episode. For each activity it puts two buttons on one
// spot, the ordinary card and the hand's, and appends their parts to the panel's lists. The
// ordinary card is left without name and sprite, while the hand's is complete.
void BuildActivitySelection(GameObject& root) {
  ui::MakeCanvas(root, 0);
  auto* panel = root.AddComponent<ActivitySelection>();
  ui::Paint(*ui::Rect(root, "Background", ui::Fill()), Tint("bg_menu"), "bg_menu");
  ui::Translate(ui::Label(root, "Label", ui::Centered({0, 210}, {800, 80}), "", 48), "SELECTACTIVITY");

  for (const LevelSlot& s : kLevelPlan) {
    // The lists count episodes from 1 and the plan from 0, so episode 0 goes to Ep1ButtonStats.
    // They are filled for all episodes, not just the shown one, and in plan order, so entry i is
    // activity i. An episode after the third would land in Ep3ButtonStats as well.
    auto& stats = s.episode == 0   ? panel->Ep1ButtonStats
                  : s.episode == 1 ? panel->Ep2ButtonStats
                                   : panel->Ep3ButtonStats;
    stats.push_back(ActivityButtonStats{ActivitySprite(s), 0, s.name});
  }

  // At 240 units per cell, a window of 1180 shows not quite five cards. With 18 activities the
  // content is 18 * 240 + 20 = 4340 wide, the extra 20 being the margin that shifts the first
  // cell.
  constexpr Vec2 kView{1180, 400};
  constexpr float kCell = 240;
  GameObject* strip = ui::Rect(root, "Strip", ui::Centered({0, -10}, kView));
  ui::Paint(*strip, kInvisible);
  auto* bar = strip->AddComponent<eng::ScrollStrip>();
  bar->horizontal = false;  // until the strip has scrolled itself to the newest activity
  GameObject* content =
      ui::Rect(*strip, "Content", ui::At({0, 1}, {0, 0}, {kCell * GameConstants::MaxActs + 20, kView.y}));
  content->GetComponent<eng::UIRect>()->pivot = {0, 1};
  bar->content = content->GetComponent<eng::UIRect>();
  panel->bar = bar;

  // The plan is one flat table, so an episode's slots start at episode * MaxActs: entry 18 for
  // episode 1. Unlike PlanSlot, this does no clamping and relies on CurrentEpisode being within
  // the table.
  const LevelSlot* episode = &kLevelPlan[static_cast<std::size_t>(ShownEpisode()) * GameConstants::MaxActs];
  for (int i = 0; i < GameConstants::MaxActs; ++i) {
    const LevelSlot& slot = episode[i];
    // Middle of cell i: 20 + 240 * 0.5 = 140 for the first card, which at 220 wide spans 30 to
    // 250. The next one starts at 270, leaving a gap of 20.
    const Vec2 at{20 + kCell * (i + 0.5f), -kView.y / 2};
    eng::Button* level = ui::Push(
        *content, "Level" + std::to_string(i), ui::At({0, 1}, at, {220, 360}), "", Tint("button_activity"),
        [panel, i] { panel->StartLevel(i); }, "button_activity");
    GameObject& lv = level->gameObject();
    // "Nothing" stands first and so becomes the default; enabling the animator alone does not
    // start "unlocklevel".
    AddAnimation(lv, {"Nothing", "unlocklevel"});
    eng::Image* pic = CardFace(lv, i);
    // Hidden and still without a sprite. The name below is empty too; the panel reaches both
    // through levelPics and unlocks.
    pic->gameObject().SetActive(false);
    eng::Text* name = ui::Write(*ui::Rect(lv, "Name", ui::Centered({0, -120}, {210, 90})), "", 24);
    GameObject* lock = ui::Rect(lv, "Lock", ui::Centered({0, 0}, {220, 360}));
    ui::Paint(*lock, palette::kDim, "lock_overlay");
    // The call carries no index, unlike StartLevel, so every badge makes the same request and the
    // panel has to know which activity it is for.
    GameObject* badge = &ui::Push(
                             lv, "WatchUnlock", ui::Centered({0, -40}, {180, 80}), "", Tint("button_green"),
                             [panel] { panel->callunlock(); }, "button_green")
                             ->gameObject();
    ui::Translate(ui::Label(*badge, "Label", ui::Centered({20, 0}, {130, 70}), "", 20), "WATCHUNLOCK");
    GameObject* ad = ui::Rect(*badge, "Video", ui::Centered({-65, 0}, {40, 40}));
    ui::Paint(*ad, Tint("video_badge"), "video_badge");
    badge->SetActive(false);

    // The hand's button takes the newest activity's place on the first play-through.
    // It wears the same face, so the player sees what the hand points at.
    GameObject* hand = &ui::Push(
                            *content, "Hand" + std::to_string(i), ui::At({0, 1}, at, {220, 360}), "",
                            Tint("button_activity_hand"), [panel, i] { panel->StartLevel(i); }, "button_activity_hand")
                            ->gameObject();
    // This face gets its sprite at once, straight from the plan. The key that follows has the form
    // NameKey builds: episode 1 with name 2 gives "ACTSELECT12".
    CardFace(*hand, i)->sprite = ActivitySprite(slot);
    ui::Translate(ui::Label(*hand, "Label", ui::Centered({0, -120}, {210, 90}), "", 24),
                  "ACTSELECT" + std::to_string(slot.episode) + std::to_string(slot.name));
    ui::Paint(*ui::Rect(*hand, "Pointer", ui::Centered({65, -40}, {90, 90})), Tint("hand"), "hand")->raycastTarget =
        false;
    hand->SetActive(false);

    // These seven lists run in step: entry i of each belongs to activity i, so a push left out or
    // made twice would shift one against the others. Note that unlocks holds the objects of the
    // name texts.
    panel->levels.push_back(level);
    panel->levelPics.push_back(pic);
    panel->locks.push_back(lock);
    panel->unlocks.push_back(&name->gameObject());
    panel->WatchUnclocks.push_back(badge);
    panel->ADS.push_back(ad);
    panel->Hand.push_back(hand);
  }

  // An unseen sheet with the strip's own place and size, made after it so that it lies over the
  // cards. It is active from the start, and the panel gets it as Stopper.
  GameObject* stopper = ui::Rect(root, "Stopper", ui::Centered({0, -10}, kView));
  ui::Paint(*stopper, kInvisible);
  panel->Stopper = stopper;

  ui::BackKey(root, {ui::TranslatedPush(
                        root, "Back", ui::Centered({-520, 210}, {180, 70}), "BACK", Tint("button_back"),
                        [panel] { panel->BackScreen(); }, "button_back", 30)});
  panel->UnlockAllLevels = &ui::TranslatedPush(root, "UnlockAll", ui::Centered({0, -270}, {360, 80}), "UNLOCKALL50",
                                               Tint("button_gold"), [panel] { panel->unlockall(); }, "button_gold", 26,
                                               {std::to_string(ActivitySelection::kUnlockAllPrice)})
                                ->gameObject();
  AddAnimation(*panel->UnlockAllLevels, {"Pulse"});
}

// --- Scenes --------------------------------------------------------------------

void BuildStartScene(eng::World& world) {
  // The table must stand before the loading screen is spawned, since that screen carries
  // translated labels.
  AddTextTable(world);
  world.CreateObject("Initializer")->AddComponent<Initializer>();
  // The path has to be the one RegisterMenuContent files the template under. If it is not found,
  // the scene starts without a loading screen.
  if (const eng::Template* loading = world.resources().LoadTemplate("Templates/LoadingScreen")) world.Spawn(*loading);
}

void BuildMenuScene(eng::World& world) {
  // The text table first, so every label of the menu finds it loaded.
  AddTextTable(world);

  // The scene makes no panel itself, only the text table and this shell. Vibration is added first
  // so that its pointer can be handed to the MenuManagerScript.
  GameObject* shell = world.CreateObject("MenuManager");
  auto* haptics = shell->AddComponent<Vibration>();
  shell->AddComponent<MenuManagerScript>()->Viberation = haptics;
}

// Declares each sprite's name and size. A size often equals a rect painted with the sprite, such
// as 1280 x 90 for the top bar, but rects may differ: button_blue is 300 x 90 here and 240 x 64 on
// the test buttons.
void RegisterSprites(eng::Resources& r) {
  const std::pair<const char*, Vec2> sprites[] = {
      {"topbar", {1280, 90}},
      {"icon_settings", {70, 70}},
      {"button_small", {180, 70}},
      {"panel", {760, 600}},
      {"button_blue", {300, 90}},
      {"button_green", {360, 120}},
      {"button_gold", {360, 80}},
      {"button_back", {180, 70}},
      {"button_close", {70, 70}},
      {"bg_menu", {1280, 720}},
      {"bg_loading", {1280, 720}},
      {"hand", {90, 90}},
      {"video_badge", {44, 44}},
      {"bar_back", {800, 40}},
      {"bar_fill", {800, 40}},
      {"toggle_on", {140, 60}},
      {"toggle_off", {140, 60}},
      {"arrow_left", {90, 90}},
      {"arrow_right", {90, 90}},
      {"flag_en", {60, 40}},
      {"flag_es", {60, 40}},
      {"flag_ar", {60, 40}},
      {"lock_overlay", {220, 360}},
      {"button_activity", {220, 360}},
      {"button_activity_hand", {220, 360}},
  };
  for (const auto& [name, size] : sprites) r.AddSprite(name, size);
  // The size is that of an episode card, which BuildEpisodeSelection works out from its view as
  // 800 - 60 by 400 - 20; change the two together.
  for (int e = 0; e < kEpisodes; ++e) r.AddSprite(EpisodeSprite(e), {740, 380});
  // Walks slots, not distinct pictures, so a name can be added more than once: episode 0 has three
  // "Battle" slots. The size is the same each time, so the repeats agree.
  for (const LevelSlot& s : kLevelPlan) r.AddSprite(ActivitySprite(s), {200, 200});
}

// The field forms the path a template is loaded by, while the name goes into the template itself;
// the two may differ, as with "Templates/Settings_" and "Settings".
void AddTemplate(eng::Resources& r, const char* field, const char* name, void (*build)(GameObject&)) {
  r.AddTemplate(std::string("Templates/") + field, eng::Template{name, build});
}

}  // namespace

// Only registers: the builders are handed over as functions, and no object is created here. The
// paths are plain strings, so a changed field, trailing underscore included, must be changed
// wherever the template is loaded.
void RegisterMenuContent(eng::World& world, eng::Resources& resources) {
  RegisterSprites(resources);
  AddTemplate(resources, "TopBar", "Header", BuildTopBar);
  AddTemplate(resources, "MainMenu_", "MainMenu", BuildMainMenu);
  AddTemplate(resources, "LoadingScreen", "LoadingScreen", BuildLoadingScreen);
  AddTemplate(resources, "Settings_", "Settings", BuildSettings);
  AddTemplate(resources, "EpisodeSelection_", "EpisodeSelection", BuildEpisodeSelection);
  AddTemplate(resources, "ActivitySelection_", "ActivitySelection", BuildActivitySelection);
  world.RegisterScene(scenes::kStart, BuildStartScene);
  world.RegisterScene(scenes::kMenu, BuildMenuScene);
}

// Both scenes call this, each making its own table object. The first entry of kLanguages becomes
// the default, and the list is copied from the same array the settings panel builds its names
// from, so the two offer the same languages.
void AddTextTable(eng::World& world) {
  auto* table = world.CreateObject("GameMultiLang")->AddComponent<GameMultiLang>();
  table->defaultLang = kLanguages[0];
  table->myLangs.assign(kLanguages.begin(), kLanguages.end());
}
