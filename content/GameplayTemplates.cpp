/*
 * Builds the gameplay screens and small interface pieces in code and registers them as templates
 * under the paths they are loaded by. Each screen builder makes a canvas, adds the screen's
 * script, then creates the widgets and stores them in the script's fields, while button clicks
 * call back into that script. The canvas numbers set what covers what: HUD 1, objective panel 10,
 * health shop 50, fade 150, loading screen 200. BuildFadePanel is the exception to the templates,
 * as the scene calls it directly.
 */
#include "content/GameplayTemplates.h"
#include "content/Palette.h"

#include "activities/Speedometer.h"
#include "content/AdsContent.h"
#include "content/EnergyBar.h"
#include "content/GameplayUi.h"
#include "content/GaugeDial.h"
#include "core/FadePanel.h"
#include "level/HUDScript.h"
#include "level/ObjectiveScript.h"
#include "menu/Header.h"
#include "menu/UniversalHealthManger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/kits/TouchControls.h"
#include "platform/text/RtlText.h"
#include "player/DestroyAfterDelay.h"
#include "ui/ActivityPicture.h"
#include "ui/HealthShopListener.h"

namespace {

const eng::Color kPlay{0.3f, 0.8f, 0.4f, 1};

// A tutorial hint: its words on a dark band, readable over a bright field.
eng::GameObject* Hint(eng::GameObject& parent, const std::string& name, const ui::Place& place,
                      const std::string& key) {
  eng::Image* band = ui::Picture(parent, name, place, palette::kHintBand, "hint_band");
  // The hint must not catch touches, or it would block the controls that lie beneath it.
  band->raycastTarget = false;
  ui::Translate(ui::Label(band->gameObject(), "Words", ui::Fill(), "", 24), key)->color = palette::kHint;
  // Starts hidden. The band is what the caller gets, so switching it on or off takes the words
  // along.
  band->gameObject().SetActive(false);
  return &band->gameObject();
}

// One number on the gauge's dial; the gauge copies it eleven times.
void BuildSpeedLabel(eng::GameObject& root) {
  auto* r = root.AddComponent<eng::UIRect>();
  // Anchored to the dial's bottom centre, the same point the needle is anchored to, so both are
  // placed from one origin.
  r->anchorMin = r->anchorMax = {0.5f, 0};
  r->sizeDelta = {40, 30};
  ui::Label(root, "speedText", ui::Fill(), "0", 18);
}

// The half dial with its needle, label template and the press button.
// Activities show and hide the dial and the button themselves, so the
// holder stays shown; its label is the charge percentage.
void BuildGauge(eng::GameObject& hudRoot, HUDScript& hud) {
  eng::World& w = hudRoot.world();
  eng::GameObject* holder = ui::Rect(hudRoot, "taptapspeedometer", ui::At({0.5f, 0}, {0, 200}, {360, 320}));
  eng::GameObject& dial =
      ui::Picture(*holder, "Gauge", ui::Centered({0, 40}, {320, 170}), palette::kPanel, "Dial")->gameObject();
  // The good window around upright, 72 to 108 degrees.
  ui::Picture(dial, "Glow", ui::At({0.5f, 0}, {0, 95}, {80, 110}), {1, 0.9f, 0.4f, 0.35f});
  // Looked up when the HUD is spawned, not when templates are registered, so the order of
  // registration doesn't matter to it.
  if (const eng::Template* label = w.resources().LoadTemplate("Gameplay/speedLabelTemplate"))
    w.Spawn(*label, &dial.transform());
  // A rect of no size at the dial's bottom centre, so turning it swings its dots about that point.
  eng::GameObject* needle = ui::Rect(dial, "needle", ui::At({0.5f, 0}, {0, 0}, {0, 0}));
  for (int i = 0; i < 6; ++i)
    ui::Picture(*needle, "Dot", ui::At({0.5f, 0.5f}, {0, 0}, {14, 14}), {0.95f, 0.2f, 0.2f, 1})->raycastTarget = false;
  // Added once the label and needle exist, so the dial's components find their children in place
  // from the start.
  dial.AddComponent<GaugeDial>();
  hud.speedometer = dial.AddComponent<Speedometer>();
  dial.SetActive(false);
  // The button gets an empty click action here; whoever uses the gauge reaches it through the
  // HUD's field.
  hud.speedometerButton =
      ui::Translate(ui::Push(*holder, "GaugeButton", ui::At({0.5f, 0}, {0, 45}, {220, 80}), "TAP!", kPlay, {}), "TAP");
  hud.speedometerButton->gameObject().AddComponent<GaugeButtonHint>();
  hud.speedometerButton->gameObject().SetActive(false);
  hud.Speedometertxt = ui::Label(*holder, "Speedometertxt", ui::At({0.5f, 1}, {0, -20}, {200, 36}), "", 24);
  hud.taptapspeedometer = holder;
}

// The order of creation is also the drawing order, so backs come before their bars and the hints
// come after the controls they explain. Pieces that belong to one situation, such as the duel's
// pause, the objective bar and the speed slider, are built here but switched off, and stay
// reachable through the script's fields.
void BuildHud(eng::GameObject& root) {
  ui::MakeCanvas(root, 1);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* hud = root.AddComponent<HUDScript>();
  // The callbacks hold this reference and test it before use, so a click that arrives after the
  // script is gone does nothing.
  eng::Ref<HUDScript> h = hud;

  // First, so the look pad behind the buttons lies under every other piece.
  eng::GameObject* controls = ui::Rect(root, "AllControls", ui::Fill());
  hud->AllControls = controls;
  eng::TouchControls touch = eng::BuildTouchControls(*controls);
  hud->JoyStick = &touch.joystick->gameObject();
  // The HUD's jump is the level controller's: trampoline or second-rig jump.
  touch.jump->gameObject().GetComponent<eng::TouchKeyButton>()->SetEnabled(false);
  touch.jump->onClick.Add(h, [h] {
    if (h) h->jumpcall();
  });
  hud->Jump = &touch.jump->gameObject();
  hud->Pop = &touch.action->gameObject();
  hud->Pop->SetActive(false);

  // Anchored to both top corners: the header is as wide as the screen and 80 high, with its middle
  // 40 below the top edge.
  eng::GameObject* header = ui::Rect(root, "Header_", {{0, 1}, {1, 1}, {0, -40}, {0, 80}});
  UniversalHealthManger* energy = BuildEnergyBar(*header);
  hud->Header_ = header;
  // The gem count reads like every top bar's.
  auto* top = header->AddComponent<Header>();
  // The two child names used here must match the ones BuildEnergyBar gives, since the results are
  // used straight away.
  hud->Gems = energy->Coins->transform().Find("Gems")->gameObject().GetComponent<eng::Text>();
  top->gemsTxt1 = hud->Gems.get();
  top->GemImage = &energy->Coins->transform().Find("GemImage")->gameObject();

  eng::GameObject* stats = ui::Rect(root, "Stats_", ui::At({0, 1}, {170, -130}, {300, 80}));
  hud->Stats_ = stats;
  hud->Avatar = &ui::Picture(*stats, "Avatar", ui::At({0, 0.5f}, {30, 0}, {50, 50}), eng::Color::White(), "Unicorn0")
                     ->gameObject();
  // Same place and size as the bar that follows, so the part of the bar that has emptied shows
  // this back.
  ui::Picture(*stats, "HealthBack", ui::At({0, 0.5f}, {170, 15}, {220, 18}), palette::kBarBack);
  hud->HealthBar = ui::FillBar(*stats, "HealthBar", ui::At({0, 0.5f}, {170, 15}, {220, 18}), {0.9f, 0.25f, 0.3f, 1}, 1);
  ui::Picture(*stats, "StaminaBack", ui::At({0, 0.5f}, {170, -15}, {220, 18}), palette::kBarBack);
  hud->StaminaBar =
      ui::FillBar(*stats, "StaminaBar", ui::At({0, 0.5f}, {170, -15}, {220, 18}), {0.95f, 0.8f, 0.2f, 1}, 1);

  hud->MiniMap =
      &ui::Picture(root, "MiniMap", ui::At({1, 1}, {-100, -180}, {160, 160}), {0.3f, 0.55f, 0.3f, 0.8f}, "Map")
           ->gameObject();
  hud->MiniMap->AddComponent<eng::MiniMap>();
  hud->RightPause = &ui::Push(
                         root, "RightPause", ui::At({1, 1}, {-40, -40}, {60, 60}), "", palette::kButton,
                         [h] {
                           if (h) h->pausecall();
                         },
                         "icon_pause")
                         ->gameObject();
  // The duel's pause: it sits in the gap between the rival's and the player's panels.
  hud->CenterPause = &ui::Push(
                          root, "CenterPause", ui::At({0.5f, 1}, {0, -125}, {50, 50}), "", palette::kButton,
                          [h] {
                            if (h) h->pausecall();
                          },
                          "icon_pause")
                          ->gameObject();
  // Hidden from the start, so the HUD opens with the corner pause alone.
  hud->CenterPause->SetActive(false);
  // In a level the back key is the pause button that shows; with neither
  // shown (the level is over) it does nothing.
  ui::BackKey(root, {hud->RightPause->GetComponent<eng::Button>(), hud->CenterPause->GetComponent<eng::Button>()});

  eng::GameObject& objective =
      ui::Picture(root, "ObjectiveBG", ui::At({0.5f, 1}, {0, -110}, {420, 40}), palette::kBarBack)->gameObject();
  hud->ObjectiveBG = &objective;
  // The bar is 340 wide in a panel of 420, which leaves 40 at each end, exactly the width of the
  // two act numbers.
  hud->Objectivebar = ui::FillBar(objective, "Objectivebar", ui::Centered({0, 0}, {340, 24}), {0.4f, 0.9f, 1, 1}, 0);
  hud->StartActNumber = ui::Label(objective, "StartActNumber", ui::At({0, 0.5f}, {20, 0}, {40, 40}), "1", 26);
  hud->EndActNumber = ui::Label(objective, "EndActNumber", ui::At({1, 0.5f}, {-20, 0}, {40, 40}), "2", 26);
  objective.SetActive(false);

  BuildGauge(root, *hud);

  hud->joysticktut = Hint(root, "joysticktut", ui::At({0, 0}, {140, 300}, {240, 40}), "HINTWALK");
  hud->jumptut = Hint(root, "jumptut", ui::At({1, 0}, {-170, 250}, {300, 40}), "HINTJUMP");
  hud->MiniMaptut = Hint(root, "MiniMaptut", ui::At({1, 1}, {-140, -280}, {240, 40}), "HINTMAP");
  // Low beside the press button it speaks of: the middle of the screen,
  // above and beside the gauge, is where the activities frame their scene.
  hud->Kicktut = Hint(root, "Kicktut", ui::At({0.5f, 0}, {380, 85}, {400, 40}), "HINTKICK");

  eng::GameObject& speed = *ui::Rect(root, "slider", ui::At({1, 0.5f}, {-40, 0}, {40, 240}));
  auto* slider = speed.AddComponent<eng::Slider>();
  // The range goes in first, so the starting value of 6, its midpoint, already lies inside it.
  slider->minValue = 2;
  slider->maxValue = 10;
  // Set silently and before the listener is added, so building the HUD doesn't change the player's
  // speed.
  slider->SetValueWithoutNotify(6);
  slider->onValueChanged.Add(h, [h](float v) {
    if (h) h->PlayerSpeed(v);
  });
  ui::Picture(speed, "Track", ui::Fill(), palette::kBarBack);
  hud->slider = slider;
  speed.SetActive(false);
}

// The story and picture sit inside the panel, while the buttons and the pointer are children of
// the root, made later so that they lie over it. Skip is shown from the start; Play, the video tag
// and the pointer wait until they are switched on.
void BuildObjectivePanel(eng::GameObject& root) {
  ui::MakeCanvas(root, 10);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* panel = root.AddComponent<ObjectiveScript>();
  eng::Ref<ObjectiveScript> p = panel;
  eng::GameObject& back = ui::Picture(root, "Panel", ui::Centered({0, 0}, {760, 460}), palette::kPanel)->gameObject();
  panel->ObjectiveRender =
      ui::Picture(back, "ObjectiveRender", ui::At({0, 0.5f}, {170, 40}, {260, 260}), eng::Color::White());
  panel->ObjectiveRender->gameObject().AddComponent<ActivityPicture>();
  eng::Text* story = ui::Label(back, "Story", ui::At({1, 0.5f}, {-230, 60}, {420, 260}), "", 26);
  // Text starts at the top left and grows downward, so short and long stories begin at the same
  // height.
  story->alignment = eng::TextAnchor::UpperLeft;
  story->gameObject().AddComponent<eng::RtlText>();
  panel->Story = story;
  panel->PlayButton = &ui::Translate(ui::Push(root, "PlayButton", ui::Centered({120, -170}, {220, 80}), "PLAY", kPlay,
                                              [p] {
                                                if (p) p->ActStart();
                                              }),
                                     "PLAY")
                           ->gameObject();
  panel->PlayButton->SetActive(false);
  eng::Button* skip =
      ui::Push(root, "SkipButton", ui::Centered({-150, -170}, {220, 80}), "SKIP", palette::kButton, [p] {
        if (p) p->SkipActivity();
      });
  ui::Translate(skip, "SKIP");
  // The video tag is a child of this button, so hiding the button hides the tag too.
  panel->SkipButton = &skip->gameObject();
  panel->AdLabel =
      &ui::Translate(ui::Label(skip->gameObject(), "AdLabel", ui::At({1, 1}, {-35, 14}, {70, 26}), "video", 16),
                     "VIDEO")
           ->gameObject();
  panel->AdLabel->SetActive(false);
  // Centred under the Play button: the button's lower edge is at -210 and the hint's upper edge at
  // -220, a gap of 10.
  panel->Pointer = Hint(root, "Pointer", ui::Centered({120, -240}, {200, 40}), "TAPPLAY");
}

void BuildFallbackLoadingScreen(eng::GameObject& root) {
  ui::MakeCanvas(root, 200);
  root.AddComponent<eng::UIRect>()->Stretch();
  // No button is passed, so the back key has nothing to press while the game loads.
  ui::BackKey(root);
  ui::Picture(root, "Backdrop", ui::Fill(), {0.08f, 0.05f, 0.18f, 1});
  // Plain text without a translation key, so this screen doesn't depend on the text table.
  ui::Label(root, "Loading", ui::Centered({0, 0}, {400, 60}), "Loading...", 40);
}

// Both dialogs are built in the same place and left active, and the listener holds each of them so
// that it can show one at a time. The tabs and the close button lie outside both dialogs and stay
// usable whichever is shown.
void BuildHealthShop(eng::GameObject& root) {
  ui::MakeCanvas(root, 50);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* shop = root.AddComponent<HealthShopListener>();
  eng::Ref<HealthShopListener> s = shop;
  // Unlike the hints, it stays a raycast target, so taps beside the dialog end here and don't
  // reach the HUD below.
  ui::Picture(root, "Backdrop", ui::Fill(), {0, 0, 0, 0.6f});
  eng::GameObject& box = ui::Picture(root, "Dialog", ui::Centered({0, 0}, {700, 460}), palette::kPanel)->gameObject();
  eng::Button* energyTab =
      ui::Push(box, "EnergyTab", ui::At({0.5f, 1}, {-120, -40}, {220, 60}), "ENERGY", palette::kButton, [s] {
        if (s) s->EnergyButtonClicked();
      });
  eng::Button* gemsTab =
      ui::Push(box, "GemsTab", ui::At({0.5f, 1}, {120, -40}, {220, 60}), "GEMS", palette::kButton, [s] {
        if (s) s->DimondsButtonClicked();
      });
  ui::Translate(energyTab, "SHOPENERGY");
  ui::Translate(gemsTab, "SHOPGEMS");
  // The listener gets the tabs' images rather than the buttons, as their clicks are already wired
  // above.
  shop->EnergyButton = energyTab->gameObject().GetComponent<eng::Image>();
  shop->DimondsButton = gemsTab->gameObject().GetComponent<eng::Image>();

  eng::GameObject* energy = ui::Rect(box, "EnergyDialog", ui::Centered({0, -30}, {640, 320}));
  ui::Translate(ui::Label(*energy, "Text", ui::Centered({0, 60}, {600, 60}), "", 28), "WATCHENERGY");
  eng::Button* energyVideo =
      ui::Push(*energy, "WatchForEnergy", ui::Centered({0, -50}, {260, 80}), "WATCH", kPlay, [s] {
        if (s) s->WatchAdForhealth();
      });
  ui::Translate(energyVideo, "WATCH");
  shop->EnergyAdsLabel =
      &ui::Translate(ui::Label(energyVideo->gameObject(), "AdLabel", ui::At({1, 1}, {-35, 14}, {70, 26}), "video", 16),
                     "VIDEO")
           ->gameObject();
  // A child of the energy dialog, so it can't show while the gems dialog is the open one.
  shop->Tutorial = Hint(*energy, "Tutorial", ui::Centered({0, -120}, {300, 40}), "TAPWATCH");
  shop->EnergyDialog = energy;

  eng::GameObject* gems = ui::Rect(box, "DimondsDialog", ui::Centered({0, -30}, {640, 320}));
  // The amount is put into the translated sentence from the constant, so changing the constant
  // changes the text in each language.
  ui::Translate(ui::Label(*gems, "Text", ui::Centered({0, 60}, {600, 60}), "", 28), "WATCHGEMS",
                {std::to_string(kGemsForAVideo)});
  eng::Button* gemVideo = ui::Push(*gems, "WatchForGems", ui::Centered({0, -50}, {260, 80}), "WATCH", kPlay, [s] {
    if (s) s->RewardedWatchForDimonds();
  });
  ui::Translate(gemVideo, "WATCH");
  shop->GemsAdsLabel =
      &ui::Translate(ui::Label(gemVideo->gameObject(), "AdLabel", ui::At({1, 1}, {-35, 14}, {70, 26}), "video", 16),
                     "VIDEO")
           ->gameObject();
  shop->DimondsDialog = gems;

  // The back key is given the X itself, so both ways out run CloseDialoge.
  ui::BackKey(root, {ui::Push(box, "Close", ui::At({1, 1}, {-30, -30}, {50, 50}), "X", palette::kClose, [s] {
                if (s) s->CloseDialoge();
              })});
}

// The pop where an energy bit was spent.
void BuildBitPop(eng::GameObject& root) {
  auto* r = root.AddComponent<eng::UIRect>();
  r->sizeDelta = {48, 48};
  auto* img = root.AddComponent<eng::Image>();
  img->color = {1, 1, 0.6f, 0.9f};
  // The pop lies over the bar and must not take taps meant for it.
  img->raycastTarget = false;
  // It removes itself after half a second, so whoever spawns it needn't keep track of it.
  root.AddComponent<DestroyAfterDelay>()->delay = 0.5f;
}

// Whichever version was registered earlier stays, so the menu content has to be registered before
// this one. The template is taken by value: moved in when the path is free, dropped when it isn't.
void AddIfMissing(eng::Resources& r, const std::string& path, eng::Template t) {
  // The menu shell's own version wins where it brings one.
  if (!r.LoadTemplate(path)) r.AddTemplate(path, std::move(t));
}

}  // namespace

// The scene finds the black image afterwards by the name FadePanel to hand its script to the cut
// scenes, so the name has to stay. The image starts fully opaque and covers the HUD, the objective
// panel and the shop.
void BuildFadePanel(eng::GameObject& root) {
  ui::MakeCanvas(root, 150);
  root.AddComponent<eng::UIRect>()->Stretch();
  eng::Image* black = ui::Picture(root, "FadePanel", ui::Fill(), eng::Color::Black());
  black->gameObject().AddComponent<FadePanel>();
}

// Only names and builder functions are stored here. A builder runs when its template is spawned,
// so one template may load another whatever the order of these lines.
void RegisterGameplayTemplates(eng::Resources& r) {
  r.AddTemplate("Gameplay/speedLabelTemplate", {"speedLabelTemplate", BuildSpeedLabel});
  r.AddTemplate("Gameplay/BitPop", {"BitPop", BuildBitPop});
  r.AddTemplate("Templates/HUD_Main", {"HUD_Main", BuildHud});
  r.AddTemplate("Templates/ObjectivePanel", {"ObjectivePanel", BuildObjectivePanel});
  AddIfMissing(r, "Templates/LoadingScreen", {"LoadingScreen", BuildFallbackLoadingScreen});
  AddIfMissing(r, "Templates/HealthShop", {"Health Shop", BuildHealthShop});
}
