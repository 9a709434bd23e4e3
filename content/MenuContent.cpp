#include "content/MenuContent.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "content/EnergyBar.h"
#include "content/LevelPlan.h"
#include "content/RewardsContent.h"
#include "core/GameMultiLang.h"
#include "core/Initializer.h"
#include "core/RichTextTranslator.h"
#include "core/TextTranslator.h"
#include "core/Vibration.h"
#include "economy/UniversalHealthManger.h"
#include "menu/ActivitySelection.h"
#include "menu/EpisodeSelection.h"
#include "menu/Header.h"
#include "menu/LangDropDown.h"
#include "menu/LoadingBar.h"
#include "menu/MainMenu.h"
#include "menu/MenuManagerScript.h"
#include "menu/Settings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "ui/ActivityPicture.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// --- Building blocks of the panels (canvas units, 1280 x 720) ---------------

constexpr eng::Color kDim{0, 0, 0, 0.6f};
constexpr eng::Color kInvisible{1, 1, 1, 0};

// A rectangle child placed by its centre, relative to the parent's anchor point.
GameObject* Node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* o = parent.world().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

GameObject* Fill(GameObject& parent, const std::string& name) {
  GameObject* o = parent.world().CreateObject(name, &parent.transform());
  o->AddComponent<eng::UIRect>()->Stretch();
  return o;
}

// Sprites are drawn as plain shapes, so each kind of sprite has its colour.
eng::Color Tint(const std::string& sprite) {
  static const std::map<std::string, eng::Color> kTints = {
      {"bg_menu", {0.55f, 0.75f, 0.95f, 1}},       {"bg_loading", {0.22f, 0.16f, 0.4f, 1}},
      {"topbar", {0.25f, 0.18f, 0.45f, 0.9f}},     {"panel", {0.16f, 0.13f, 0.32f, 0.95f}},
      {"button_green", {0.2f, 0.7f, 0.35f, 1}},    {"button_blue", {0.25f, 0.45f, 0.85f, 1}},
      {"button_gold", {0.9f, 0.65f, 0.15f, 1}},    {"button_back", {0.4f, 0.4f, 0.6f, 1}},
      {"button_close", {0.85f, 0.3f, 0.3f, 1}},    {"button_small", {0.5f, 0.35f, 0.7f, 1}},
      {"icon_settings", {0.45f, 0.45f, 0.55f, 1}}, {"hand", {1.0f, 0.85f, 0.6f, 1}},
      {"video_badge", {0.9f, 0.2f, 0.3f, 1}},      {"bar_back", {0.1f, 0.08f, 0.2f, 1}},
      {"bar_fill", {0.35f, 0.85f, 0.45f, 1}},      {"toggle_on", {0.2f, 0.7f, 0.35f, 1}},
      {"toggle_off", {0.5f, 0.5f, 0.5f, 1}},       {"arrow_left", {0.6f, 0.45f, 0.85f, 1}},
      {"arrow_right", {0.6f, 0.45f, 0.85f, 1}},    {"flag_en", {0.2f, 0.3f, 0.7f, 1}},
      {"flag_es", {0.85f, 0.2f, 0.15f, 1}},        {"flag_ar", {0.1f, 0.55f, 0.3f, 1}},
      {"button_activity", {0.3f, 0.3f, 0.6f, 1}},  {"button_activity_hand", {0.45f, 0.4f, 0.75f, 1}},
      {"Episode_0", {0.45f, 0.7f, 0.3f, 1}},       {"Episode_1", {0.15f, 0.45f, 0.25f, 1}},
      {"Episode_2", {0.45f, 0.5f, 0.65f, 1}},
  };
  auto it = kTints.find(sprite);
  return it == kTints.end() ? eng::Color::White() : it->second;
}

eng::Image* Picture(GameObject& o, const std::string& sprite) {
  auto* img = o.AddComponent<eng::Image>();
  img->sprite = sprite;
  img->color = Tint(sprite);
  return img;
}

eng::Image* Picture(GameObject& o, const std::string& sprite, eng::Color color) {
  eng::Image* img = Picture(o, sprite);
  img->color = color;
  return img;
}

eng::Text* Label(GameObject& o, int fontSize, eng::Color color = eng::Color::White()) {
  auto* t = o.AddComponent<eng::Text>();
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// A symbol drawn on an icon button; a symbol reads the same in every language.
void Symbol(eng::Button& button, const char* glyph, int fontSize) {
  eng::GameObject& b = button.gameObject();
  Label(*Node(b, "Symbol", {0, 0}, b.GetComponent<eng::UIRect>()->sizeDelta), fontSize)->text = glyph;
}

// A label whose text is looked up by key in the current language.
eng::Text* Translated(GameObject& parent, const std::string& key, Vec2 pos, Vec2 size, int fontSize,
                      Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* o = Node(parent, "Label", pos, size, anchor);
  o->AddComponent<TextTranslator>()->key = key;
  return Label(*o, fontSize);
}

eng::Button* MakeButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                        std::function<void()> onClick, Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* o = Node(parent, name, pos, size, anchor);
  Picture(*o, sprite);
  auto* b = o->AddComponent<eng::Button>();
  if (onClick) b->onClick.Add(b, std::move(onClick));  // a build-time wire lives with its button
  return b;
}

// A button with a translated caption filling it.
eng::Button* Captioned(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& key,
                       Vec2 pos, Vec2 size, std::function<void()> onClick, Vec2 anchor = {0.5f, 0.5f},
                       int fontSize = 30) {
  eng::Button* b = MakeButton(parent, name, sprite, pos, size, std::move(onClick), anchor);
  Translated(b->gameObject(), key, {0, 0}, size, fontSize);
  return b;
}

// Looping states that draw the eye (the first plays by default), off
// until the code switches the animation on.
void AddAnimation(GameObject& o, std::initializer_list<const char*> states) {
  auto* anim = o.AddComponent<eng::Animator>();
  for (const char* state : states) anim->AddState(state, 0.8f);
  anim->defaultState = *states.begin();
  anim->SetEnabled(false);
}

eng::Canvas* Screen(GameObject& root, int order) {
  auto* c = root.AddComponent<eng::Canvas>();
  c->sortingOrder = order;
  return c;
}

// --- Templates ---------------------------------------------------------------

void BuildTopBar(GameObject& root) {
  Screen(root, 10);
  auto* header = root.AddComponent<Header>();
  GameObject* bar = Node(root, "Bar", {0, -45}, {1280, 90}, {0.5f, 1});
  Picture(*bar, "topbar");

  // Energy and gems are drawn as on every top bar; here the add buttons go
  // through the top bar, which also closes an open settings panel.
  UniversalHealthManger* energy = BuildEnergyBar(*bar);
  GameObject* coins = energy->Coins.get();
  header->gemsTxt1 = coins->transform().Find("Gems")->gameObject().GetComponent<eng::Text>();
  header->GemImage = &coins->transform().Find("GemImage")->gameObject();
  energy->AddEnergy->onClick.RemoveAll();
  energy->AddEnergy->onClick.Add(header, [header] { header->AddHealthClickListener(); });
  energy->AddGems->onClick.RemoveAll();
  energy->AddGems->onClick.Add(header, [header] { header->AddCoinsClickListener(); });

  eng::Button* settingsButton = MakeButton(*bar, "SettingsButton", "icon_settings", {600, 0}, {70, 70},
                                           [header] { header->SettingButtonClickListener(); });
  Symbol(*settingsButton, "\u2699", 44);
  energy->SettingsButton = &settingsButton->gameObject();
  // The test controls open from an unmarked spot in the middle of the bar.
  MakeButton(*bar, "TestButton", "", {0, 0}, {60, 60}, [header] { header->testingbuttonListener(); })
      ->gameObject()
      .GetComponent<eng::Image>()
      ->color = kInvisible;

  // Test controls: they act on whichever panel is open.
  GameObject* tests = Node(root, "TestButtons", {-500, -200}, {260, 260}, {1, 1});
  Picture(*tests, "panel", kDim);
  eng::World& w = root.world();
  Captioned(*tests, "MoreGems", "button_blue", "TEST_GEMS", {0, 80}, {240, 64}, [&w] {
    if (auto* menu = w.FindOfType<MainMenu>()) menu->moregems();
  });
  Captioned(*tests, "ResetGems", "button_blue", "TEST_RESETGEMS", {0, 0}, {240, 64}, [&w] {
    if (auto* menu = w.FindOfType<MainMenu>()) menu->LEVELReset();
  });
  Captioned(*tests, "UnlockLevels", "button_blue", "TEST_UNLOCK", {0, -80}, {240, 64}, [] {
    if (ActivitySelection::instance) ActivitySelection::instance->UnLockAllLevels();
  });
  // The ad test panel joins these controls when the ad layer lands.
  tests->SetActive(false);
  header->testButtons = tests;
}

void BuildMainMenu(GameObject& root) {
  Screen(root, 0);
  auto* menu = root.AddComponent<MainMenu>();
  Picture(*Fill(root, "Background"), "bg_menu");
  GameObject* title = Node(root, "Title", {0, 200}, {800, 120});
  title->AddComponent<RichTextTranslator>()->key = "GAMETITLE";
  Label(*title, 72);

  eng::Button* play = Captioned(
      root, "Play", "button_green", "PLAY", {0, 40}, {360, 120}, [menu] { menu->Play(); }, {0.5f, 0.5f}, 48);
  GameObject* hand = Node(play->gameObject(), "Hand", {220, 0}, {90, 90});
  Picture(*hand, "hand");
  hand->GetComponent<eng::Image>()->raycastTarget = false;
  hand->SetActive(false);
  menu->Hand = hand;

  Captioned(root, "Episodes", "button_blue", "EPISODES", {0, -90}, {300, 90}, [menu] { menu->CallEpisodeSelection(); });
  eng::Button* stable = Captioned(root, "Horse Stable", "button_blue", "STABLE", {-420, -90}, {260, 90}, nullptr);
  Captioned(root, "FreeStuff", "button_blue", "FREESTUFF", {420, -90}, {260, 90},
            [menu] { menu->FreeStuffListener(); });
  Captioned(root, "Wheel", "button_blue", "WHEEL", {-420, -200}, {260, 90}, [menu] { menu->SpinningWheelClicked(); });
  Captioned(root, "Shop", "button_blue", "SHOP", {420, -200}, {260, 90}, [menu] { menu->openshop(); });
  Captioned(root, "Settings", "button_blue", "SETTINGS", {0, -200}, {300, 90}, [menu] { menu->opensettings(); });
  Captioned(
      root, "MoreGames", "button_small", "MOREGAMES", {-540, -310}, {180, 70},
      [menu] { menu->moreGamesButtonClicked(); }, {0.5f, 0.5f}, 24);
  menu->UnlockAllLevels = &Captioned(
                               root, "UnlockAll", "button_gold", "UNLOCKALL100", {540, -310}, {180, 70},
                               [menu] { menu->unlockall(); }, {0.5f, 0.5f}, 22)
                               ->gameObject();

  // The boost's video offer; the stable button carries the boost timer.
  GameObject* boost = Node(root, "BoostButton", {-500, 150}, {200, 160});
  Picture(*boost, "panel");
  Translated(*boost, "BOOST", {0, 50}, {190, 50}, 26);
  eng::Button* boostVideo = Captioned(
      *boost, "WatchAdForBoost", "button_green", "WATCHVIDEO", {0, -30}, {180, 70},
      [menu] { menu->WatchAdFor_Boost(); }, {0.5f, 0.5f}, 22);
  GameObject* adLabel = Node(boostVideo->gameObject(), "AdLabel", {80, 30}, {44, 44});
  Picture(*adLabel, "video_badge");
  adLabel->SetActive(false);
  menu->BoostButton = boost;
  menu->WatchAdForBoost = &boostVideo->gameObject();
  menu->AdLabel = adLabel;

  GameObject* gifts = &Captioned(
                           root, "WatchAdForGifts", "button_green", "GIFTVIDEO", {500, 25}, {220, 70},
                           [menu] { menu->WatchAdFor_Gift(); }, {0.5f, 0.5f}, 24)
                           ->gameObject();
  gifts->SetActive(false);
  menu->WatchAdForGifts = gifts;
  AddDailyReward(root, *menu);
  AddMenuBoost(*stable, *menu);
}

void BuildLoadingScreen(GameObject& root) {
  Screen(root, 100);
  auto* loading = root.AddComponent<LoadingBar>();
  Picture(*Fill(root, "Background"), "bg_loading");
  Translated(root, "LOADING", {0, 80}, {600, 80}, 48);
  GameObject* back = Node(root, "Bar", {0, -40}, {800, 40});
  Picture(*back, "bar_back");
  GameObject* fill = Fill(*back, "Fill");
  eng::Image* img = Picture(*fill, "bar_fill");
  img->type = eng::ImageType::Filled;
  img->fillMethod = eng::FillMethod::Horizontal;
  loading->slider = img;
  eng::Text* progress = Label(*Node(root, "Progress", {0, -100}, {200, 50}), 32);
  progress->text = "0%";
  loading->progressText = progress;
}

void BuildSettings(GameObject& root) {
  Screen(root, 20);
  root.tag = "UUI";  // the shell's shop closes it
  auto* settings = root.AddComponent<Settings>();
  Picture(*Fill(root, "Dim"), "", kDim);
  GameObject* panel = Node(root, "Panel", {0, 0}, {760, 600});
  Picture(*panel, "panel");
  Translated(*panel, "SETTINGS", {0, 250}, {600, 70}, 44);

  // Each switch is a pair of indicator buttons in one place; tapping the
  // shown one flips the switch.
  auto pair = [&](const char* key, float y, const char* onName, const char* offName) {
    Translated(*panel, key, {-180, y}, {300, 60}, 30);
    GameObject* on = &Captioned(*panel, onName, "toggle_on", "ON", {170, y}, {140, 60}, nullptr)->gameObject();
    GameObject* off = &Captioned(*panel, offName, "toggle_off", "OFF", {170, y}, {140, 60}, nullptr)->gameObject();
    return std::pair{on, off};
  };
  auto swapTo = [](GameObject* show, GameObject* hide) {
    hide->SetActive(false);
    show->SetActive(true);
  };
  auto onClick = [](GameObject* o, std::function<void()> fn) {
    auto* b = o->GetComponent<eng::Button>();
    b->onClick.Add(b, std::move(fn));
  };

  auto [soundon, soundoff] = pair("SOUND", 150, "soundon", "soundoff");
  onClick(soundon, [=] {
    settings->OffSound();
    swapTo(soundoff, soundon);
  });
  onClick(soundoff, [=] {
    settings->OnSound();
    swapTo(soundon, soundoff);
  });
  auto [musicon, musicff] = pair("MUSIC", 60, "musicon", "musicff");
  onClick(musicon, [=] {
    settings->OnSBGound();
    swapTo(musicff, musicon);
  });
  onClick(musicff, [=] {
    settings->OffBGSound();
    swapTo(musicon, musicff);
  });
  auto [vibon, viboff] = pair("VIBRATION", -30, "Vibon", "Viboff");
  onClick(vibon, [settings] { settings->OnVib(); });
  onClick(viboff, [settings] { settings->OffVib(); });
  settings->soundon = soundon;
  settings->soundoff = soundoff;
  settings->musicon = musicon;
  settings->musicff = musicff;
  settings->Vibon = vibon;
  settings->Viboff = viboff;
  Symbol(*MakeButton(*panel, "Back", "button_close", {350, 270}, {70, 70}, [settings] { settings->backtomainmenu(); }),
         "\u2715", 36);

  GameObject* langRow = Node(*panel, "Language", {0, -140}, {700, 100});
  auto* selector = langRow->AddComponent<LangDropDown>();
  Translated(*langRow, "LANGUAGE", {-250, 0}, {200, 60}, 28);
  Symbol(*MakeButton(*langRow, "LangPrev", "arrow_left", {-110, 0}, {70, 70}, [selector] { selector->LangChange(-1); }),
         "\u25C0", 32);
  Symbol(*MakeButton(*langRow, "LangNext", "arrow_right", {250, 0}, {70, 70}, [selector] { selector->LangChange(1); }),
         "\u25B6", 32);
  GameObject* flag = Node(*langRow, "Flag", {-40, 0}, {60, 40});
  selector->currentFlags = Picture(*flag, "flag_en");
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    GameObject* name = Node(*langRow, "Lang" + std::to_string(i), {90, 0}, {220, 60});
    name->AddComponent<TextTranslator>()->key = "LANGNAME" + std::to_string(i);
    Label(*name, 28);
    selector->lang.push_back(name);
    selector->myLangs.emplace_back(kLanguages[i]);
  }
  selector->flags = {"flag_en", "flag_es", "flag_ar"};
  selector->MaxLangs = static_cast<int>(kLanguages.size());
  Captioned(*panel, "ApplyLanguage", "button_green", "APPLY", {0, -240}, {260, 70},
            [selector] { selector->ApplyLanguageChanges(); });
}

std::string EpisodeSprite(int e) { return "Episode_" + std::to_string(e); }

void BuildEpisodeSelection(GameObject& root) {
  Screen(root, 0);
  auto* panel = root.AddComponent<EpisodeSelection>();
  Picture(*Fill(root, "Background"), "bg_menu");
  Translated(root, "SELECTEPISODE", {0, 210}, {800, 80}, 48);

  constexpr Vec2 kView{800, 400};
  GameObject* strip = Node(root, "Strip", {0, -20}, kView);
  Picture(*strip, "", kInvisible);
  auto* scroller = strip->AddComponent<eng::ScrollStrip>();
  GameObject* content = Node(*strip, "Content", {0, 0}, {kView.x * kEpisodes, kView.y}, {0, 1});
  content->GetComponent<eng::UIRect>()->pivot = {0, 1};
  scroller->content = content->GetComponent<eng::UIRect>();
  panel->Scroller = scroller;

  for (int e = 0; e < kEpisodes; ++e) {
    GameObject* card = Node(*content, "Episode" + std::to_string(e), {kView.x * (e + 0.5f), -kView.y / 2},
                            {kView.x - 60, kView.y - 20}, {0, 1});
    Picture(*card, EpisodeSprite(e));
    card->AddComponent<ActivityPicture>()->episode = e;
    card->AddComponent<eng::Button>()->onClick.Add(panel, [panel, e] { panel->GoToActivity(e); });
    // A band behind the name keeps it readable on every episode's ground.
    Picture(*Node(*card, "NameBack", {0, -120}, {600, 60}), "", kDim)->raycastTarget = false;
    Translated(*card, "EPNAME" + std::to_string(e), {0, -120}, {600, 60}, 40);
    GameObject* lock = Node(*card, "Lock", {0, 0}, {kView.x - 60, kView.y - 20});
    Picture(*lock, "lock_overlay", kDim);
    // The second episode's lock carries its gem offer; the third opens only
    // by finishing the second.
    Translated(*lock, e == 1 ? "LOCKEDEP2" : "LOCKEDEP", {0, 0}, {600, 120}, 32);
    if (e == 1) lock->AddComponent<eng::Button>()->onClick.Add(panel, [panel] { panel->TryEp2(); });
    panel->Locks.push_back(lock);
  }

  eng::Button* previous =
      MakeButton(root, "Previous", "arrow_left", {-480, -20}, {90, 90}, [panel] { panel->PreviousButtonClicked(); });
  Symbol(*previous, "\u25C0", 40);
  eng::Button* next =
      MakeButton(root, "Next", "arrow_right", {480, -20}, {90, 90}, [panel] { panel->NextButtonClicked(); });
  Symbol(*next, "\u25B6", 40);
  panel->Arrows = {&previous->gameObject(), &next->gameObject()};
  Captioned(root, "Back", "button_back", "BACK", {-520, 210}, {180, 70}, [panel] { panel->BackScreen(); });
  panel->UnlockallEps = &Captioned(
                             root, "UnlockAllEps", "button_gold", "UNLOCKEP50", {0, -280}, {360, 80},
                             [panel] { panel->unlockallEpWithGems(); }, {0.5f, 0.5f}, 26)
                             ->gameObject();
  AddAnimation(*panel->UnlockallEps, {"Pulse"});

  // First play-through: the hint stands in for the strip and leads to episode 0.
  eng::Button* tut = Captioned(
      root, "EpTut", "button_green", "EPTUT", {0, -20}, {600, 160}, [panel] { panel->GoToActivity(0); }, {0.5f, 0.5f},
      30);
  // On the corner, clear of the words.
  GameObject* tutHand = Node(tut->gameObject(), "Hand", {300, -80}, {90, 90});
  Picture(*tutHand, "hand")->raycastTarget = false;
  tut->gameObject().SetActive(false);
  panel->EpTut = &tut->gameObject();
}

std::string ActivitySprite(const LevelSlot& s) {
  return std::string("ActPic_") + s.activity + "_E" + std::to_string(s.episode);
}

// The episode whose activities the panel shows.
int ShownEpisode() { return GameConstants::CurrentEpisode(); }

// An activity card's number and picture; the picture composes its scene
// from the sprite the panel gives it.
eng::Image* CardFace(GameObject& card, int i) {
  Label(*Node(card, "Number", {-80, 155}, {50, 50}), 30)->text = std::to_string(i + 1);
  eng::Image* pic = Picture(*Node(card, "Pic", {0, 30}, {200, 190}), "");
  pic->raycastTarget = false;
  pic->gameObject().AddComponent<ActivityPicture>();
  return pic;
}

void BuildActivitySelection(GameObject& root) {
  Screen(root, 0);
  auto* panel = root.AddComponent<ActivitySelection>();
  Picture(*Fill(root, "Background"), "bg_menu");
  Translated(root, "SELECTACTIVITY", {0, 210}, {800, 80}, 48);

  for (const LevelSlot& s : kLevelPlan) {
    auto& stats = s.episode == 0   ? panel->Ep1ButtonStats
                  : s.episode == 1 ? panel->Ep2ButtonStats
                                   : panel->Ep3ButtonStats;
    stats.push_back(ActivityButtonStats{ActivitySprite(s), 0, s.name});
  }

  constexpr Vec2 kView{1180, 400};
  constexpr float kCell = 240;
  GameObject* strip = Node(root, "Strip", {0, -10}, kView);
  Picture(*strip, "", kInvisible);
  auto* bar = strip->AddComponent<eng::ScrollStrip>();
  bar->horizontal = false;  // until the strip has scrolled itself to the newest activity
  GameObject* content = Node(*strip, "Content", {0, 0}, {kCell * GameConstants::MaxActs + 20, kView.y}, {0, 1});
  content->GetComponent<eng::UIRect>()->pivot = {0, 1};
  bar->content = content->GetComponent<eng::UIRect>();
  panel->bar = bar;

  const LevelSlot* episode = &kLevelPlan[static_cast<std::size_t>(ShownEpisode() * GameConstants::MaxActs)];
  for (int i = 0; i < GameConstants::MaxActs; ++i) {
    const LevelSlot& slot = episode[i];
    const Vec2 at{20 + kCell * (i + 0.5f), -kView.y / 2};
    eng::Button* level = MakeButton(*content, "Level" + std::to_string(i), "button_activity", at, {220, 360},
                                    [panel, i] { panel->StartLevel(i); }, {0, 1});
    GameObject& lv = level->gameObject();
    AddAnimation(lv, {"Nothing", "unlocklevel"});
    eng::Image* pic = CardFace(lv, i);
    pic->gameObject().SetActive(false);
    eng::Text* name = Label(*Node(lv, "Name", {0, -120}, {210, 90}), 24);
    GameObject* lock = Node(lv, "Lock", {0, 0}, {220, 360});
    Picture(*lock, "lock_overlay", kDim);
    GameObject* badge = &MakeButton(lv, "WatchUnlock", "button_green", {0, -40}, {180, 80}, [panel] {
                           panel->callunlock();
                         })->gameObject();
    Translated(*badge, "WATCHUNLOCK", {20, 0}, {130, 70}, 20);
    GameObject* ad = Node(*badge, "Video", {-65, 0}, {40, 40});
    Picture(*ad, "video_badge");
    badge->SetActive(false);

    // The hand's button takes the newest activity's place on the first play-through.
    // It wears the same face, so the player sees what the hand points at.
    GameObject* hand = &MakeButton(*content, "Hand" + std::to_string(i), "button_activity_hand", at, {220, 360},
                                   [panel, i] { panel->StartLevel(i); }, {0, 1})
                            ->gameObject();
    CardFace(*hand, i)->sprite = ActivitySprite(slot);
    Translated(*hand, "ACTSELECT" + std::to_string(slot.episode) + std::to_string(slot.name), {0, -120}, {210, 90}, 24);
    Picture(*Node(*hand, "Pointer", {65, -40}, {90, 90}), "hand")->raycastTarget = false;
    hand->SetActive(false);

    panel->levels.push_back(level);
    panel->levelPics.push_back(pic);
    panel->locks.push_back(lock);
    panel->unlocks.push_back(&name->gameObject());
    panel->WatchUnclocks.push_back(badge);
    panel->ADS.push_back(ad);
    panel->Hand.push_back(hand);
  }

  GameObject* stopper = Node(root, "Stopper", {0, -10}, kView);
  Picture(*stopper, "", kInvisible);
  panel->Stopper = stopper;

  Captioned(root, "Back", "button_back", "BACK", {-520, 210}, {180, 70}, [panel] { panel->BackScreen(); });
  panel->UnlockAllLevels = &Captioned(
                                root, "UnlockAll", "button_gold", "UNLOCKALL50", {0, -270}, {360, 80},
                                [panel] { panel->unlockall(); }, {0.5f, 0.5f}, 26)
                                ->gameObject();
  AddAnimation(*panel->UnlockAllLevels, {"Pulse"});
}

// --- Scenes --------------------------------------------------------------------

void BuildStartScene(eng::World& world) {
  AddTextTable(world);
  world.CreateObject("Initializer")->AddComponent<Initializer>();
  if (const eng::Template* loading = world.resources().LoadTemplate("Templates/LoadingScreen")) world.Spawn(*loading);
}

void BuildMenuScene(eng::World& world) {
  // The text table first, so every label of the menu finds it loaded.
  AddTextTable(world);

  GameObject* shell = world.CreateObject("MenuManager");
  auto* haptics = shell->AddComponent<Vibration>();
  shell->AddComponent<MenuManagerScript>()->Viberation = haptics;
}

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
  for (int e = 0; e < kEpisodes; ++e) r.AddSprite(EpisodeSprite(e), {740, 380});
  for (const LevelSlot& s : kLevelPlan) r.AddSprite(ActivitySprite(s), {200, 200});
}

void AddTemplate(eng::Resources& r, const char* field, const char* name, void (*build)(GameObject&)) {
  r.AddTemplate(std::string("Templates/") + field, eng::Template{name, build});
}

}  // namespace

void RegisterMenuContent(eng::World& world, eng::Resources& resources) {
  RegisterSprites(resources);
  AddTemplate(resources, "TopBar", "Header", BuildTopBar);
  AddTemplate(resources, "MainMenu_", "MainMenu", BuildMainMenu);
  AddTemplate(resources, "LoadingScreen", "LoadingScreen", BuildLoadingScreen);
  AddTemplate(resources, "Settings_", "Settings", BuildSettings);
  AddTemplate(resources, "EpisodeSelection_", "EpisodeSelection", BuildEpisodeSelection);
  AddTemplate(resources, "ActivitySelection_", "ActivitySelection", BuildActivitySelection);
  world.RegisterScene(0, BuildStartScene);
  world.RegisterScene(1, BuildMenuScene);
}

void AddTextTable(eng::World& world) {
  auto* table = world.CreateObject("GameMultiLang")->AddComponent<GameMultiLang>();
  table->defaultLang = kLanguages[0];
  table->myLangs.assign(kLanguages.begin(), kLanguages.end());
}
