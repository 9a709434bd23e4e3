/*
 * Registers the templates of the gem economy and adds to some that other content has already
 * registered. Each builder fills a given root with objects and hands them to the component that
 * runs them, such as Shop, CharacterSelection or ItemPanelManager. Those components address
 * unicorns, items and tabs by number, so the order in which the builders push into their lists is
 * part of the contract. Extend keeps a template's own build and runs the extra step after it,
 * which is how the gem fly and the unicorn's look are put on.
 */
#include "content/EconomyContent.h"
#include "content/Effects.h"
#include "content/Palette.h"

#include <functional>
#include <string>

#include "content/AdsContent.h"
#include "content/CharacterClips.h"
#include "content/GameplayUi.h"
#include "content/ModelFrame.h"
#include "content/UnicornModel.h"
#include "content/UnicornTemplates.h"
#include "core/TextTranslator.h"
#include "menu/CoinsCollectFxHeader.h"
#include "menu/Header.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "ui/CharacterCustomizationListenerPlayerAndAI.h"
#include "ui/CharacterSelection.h"
#include "ui/CharaterCustomization.h"
#include "ui/CustomizationShopListener.h"
#include "ui/ItemPanelManager.h"
#include "ui/LeftoverPrizes.h"
#include "ui/Shop.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

using Items = CharaterCustomization::Items;

// Opaque, because the unicorn screen's FrameTop and FrameBottom use it to hide roster cells that
// scroll out of view.
const Color kSolidPanel{0.12f, 0.1f, 0.25f, 1};
const Color kCell{0.25f, 0.2f, 0.45f, 1};
const Color kBuy{0.3f, 0.8f, 0.4f, 1};
const Color kGem{0.3f, 0.8f, 1, 1};
const Color kMark{1, 0.85f, 0.3f, 1};

// --- The flying gem ----------------------------------------------------------

void BuildCoin(GameObject& root) {
  auto* rect = root.AddComponent<eng::UIRect>();
  rect->sizeDelta = {40, 40};
  auto* img = root.AddComponent<eng::Image>();
  img->sprite = "Gem";
  img->color = kGem;
  // The gem flies over live buttons, so it must not catch the pointer meant for them.
  img->raycastTarget = false;
  fx::Twinkle(root, {0.7f, 0.95f, 1, 1});
}

// --- Offer dialog ------------------------------------------------------------

void BuildOfferDialog(GameObject& root) {
  ui::MakeCanvas(root, 60);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* shop = root.AddComponent<Shop>();
  // The button handlers capture this reference and test it before each call, instead of relying on
  // a bare pointer.
  eng::Ref<Shop> s = shop;
  ui::Picture(root, "Dim", ui::Fill(), palette::kDim);
  GameObject& box = ui::Picture(root, "Dialog", ui::Centered({0, 0}, {720, 420}), palette::kPanel)->gameObject();
  shop->Heading = ui::Label(box, "Heading", ui::At({0.5f, 1}, {0, -70}, {660, 90}), "", 34);
  eng::Button* close = ui::Push(box, "CloseButton", ui::At({1, 1}, {-30, -30}, {50, 50}), "X", palette::kClose, [s] {
    if (s) s->CloseShop();
  });
  shop->CloseButton = &close->gameObject();
  // The next-episode offer has no close button: only its own answer leaves it.
  ui::BackKey(root, {close});

  // Only slots 3, 5 and 11 are filled here. The others stay null, so a loop over Buttons has to
  // test each entry, as the one below does.
  shop->Buttons.assign(12, nullptr);
  GameObject* ep2 = ui::Rect(box, "Ep2Offer", ui::Centered({0, -60}, {660, 200}));
  ui::TranslatedPush(*ep2, "UnlockEp2", ui::Centered({0, 0}, {360, 90}), "IAPBUY100", kBuy,
                     [s] {
                       // The price is an argument of the translated text and comes from
                       // Shop::kEp2Price, so the label follows that constant in each language.
                       if (s) s->UnlockEp2WithGems();
                     },
                     "", 24, {std::to_string(Shop::kEp2Price)});
  shop->Buttons[3] = ep2;

  GameObject* next = ui::Rect(box, "NextEpisodeOffer", ui::Centered({0, -60}, {660, 200}));
  ui::TranslatedPush(*next, "GoToNextEpisode", ui::Centered({0, 0}, {360, 90}), "NEXTEPISODE", kBuy, [s] {
    if (s) s->GoToNextEpisode();
  });
  shop->Buttons[5] = next;

  GameObject* rate = ui::Rect(box, "RateOffer", ui::Centered({0, -60}, {660, 200}));
  ui::TranslatedPush(*rate, "Yes", ui::Centered({-150, 0}, {240, 90}), "RATEYES", kBuy, [s] {
    if (s) s->havingFunYes();
  });
  ui::TranslatedPush(*rate, "No", ui::Centered({150, 0}, {240, 90}), "RATENO", palette::kButton, [s] {
    if (s) s->havingFunNo();
  });
  shop->Buttons[11] = rate;
  // The three offers lie over the same area of the dialog, so they all start hidden and one is
  // meant to be shown at a time.
  for (GameObject* set : shop->Buttons)
    if (set) set->SetActive(false);

  GameObject* party = ui::Rect(root, "Celebration", ui::Fill());
  // Twelve pieces, 60 apart from x -330 to 330, in a repeating fall of three heights. Piece 7
  // lands at (90, 205) with the swatch of category 3, item 3; categories run from 1 to 5 because 0
  // is the roster's tab.
  for (int i = 0; i < 12; ++i)
    ui::Decoration(*party, "Confetti", ui::Centered({-330.0f + 60 * i, 230.0f - 25 * (i % 3)}, {24, 24}),
                   ItemSwatch(1 + i % 5, i % 4));
  party->SetActive(false);
  shop->Celebration = party;
}

// --- Unicorn screen ----------------------------------------------------------

// The preview unicorn of the screen, with a camera of its own.
struct Preview {
  eng::MeshRenderer* body = nullptr;
  eng::Animator* anim = nullptr;
  // Indexed by category number, the same number BuildItemPanel uses for its price and type.
  std::vector<CustomizationShopListener::Items> items;
};

Preview BuildPreview(GameObject& root) {
  eng::World& w = root.world();
  GameObject* cam = w.CreateObject("PreviewCamera", &root.transform());
  cam->transform().SetLocalPosition({0, 1.5f, -6});
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->depth = 5;
  GameObject* model = w.CreateObject("PreviewUnicorn", &root.transform());
  model->transform().SetLocalPosition({1.6f, 0, 0});
  model->transform().SetLocalEulerAngles({0, 220, 0});
  Preview p;
  p.body = BuildPlainUnicorn(*model).coat;
  p.anim = model->AddComponent<eng::Animator>();
  p.anim->AddState("idle", 2);
  // Plays once and hands over to idle, so the preview does not stay in the trample.
  p.anim->AddState("trample1", 0.8f, false).next = "idle";
  p.anim->defaultState = "idle";
  // Clips go to states the animator already has, so this call must follow the AddState calls.
  AnimateStates(*p.anim);
  p.items = AddLookItems(*model);
  auto* dressing = model->AddComponent<CustomizationShopListener>();
  // The listener here and, through the returned Preview, the item panels get the same item lists,
  // so both act on the objects this one model wears.
  dressing->ItemsObjects = p.items;
  return p;
}

// One tab button along the top; `tab` is the panel it opens.
void TabButton(GameObject& bar, int tab, CharaterCustomization* frame, CharacterSelection* roster) {
  const std::string name = CharaterCustomization::ItemName(static_cast<Items>(tab));
  eng::Button* b =
      ui::Push(bar, "Tab" + name, ui::At({0, 0.5f}, {60.0f + 104 * tab, 0}, {96, 56}), name, palette::kButton, nullptr);
  // One click reaches two listeners: the frame opens the panel and the roster gets the same tab
  // number. The number travels as text because the calls are made by name.
  b->onClick.Add(frame, eng::NamedCall(*frame, "OpenPanel", std::to_string(tab)));
  b->onClick.Add(roster, eng::NamedCall(*roster, "buttonClicked", std::to_string(tab)));
  ui::Translate(b, CharaterCustomization::TabKey(static_cast<Items>(tab)));
  // The caller makes the tabs from 0 upwards, so an entry's index in HeaderButtons is its tab
  // number.
  roster->HeaderButtons.push_back(b->gameObject().GetComponent<eng::Image>());
}

// Builds the scrolling grid and fills the roster's parallel lists in the same pass. Entry i of
// each list belongs to unicorn i, so every turn of the loop must push exactly one entry to each;
// skipping one would shift all later unicorns.
void BuildRosterPanel(GameObject& panel, CharacterSelection* roster) {
  GameObject* view = ui::Rect(panel, "Bar", ui::Centered({0, 0}, {560, 420}));
  ui::Picture(*view, "Frame", ui::Fill(), {0, 0, 0, 0.2f});
  auto* strip = view->AddComponent<eng::ScrollStrip>();
  strip->horizontal = false;
  strip->vertical = true;
  // Three unicorns a row, two rows in view: the top shows the first six,
  // the bottom the last six.
  constexpr int kColumns = 3;
  constexpr float kRow = 200, kColumn = 560.0f / kColumns;
  // Rounds up, so that a partly filled last row still gets its height: 13 unicorns would make 5
  // rows and a content 1000 high.
  constexpr int kRows = (kRosterSize + kColumns - 1) / kColumns;
  GameObject* content = ui::Rect(*view, "Content", ui::At({0, 1}, {0, 0}, {560, kRow * kRows}));
  auto* contentRect = content->GetComponent<eng::UIRect>();
  // With the pivot at the top left the content hangs down from the top of the view, which is why
  // the cells' y offsets are negative.
  contentRect->pivot = {0, 1};
  strip->content = contentRect;
  roster->bar = strip;

  for (int i = 0; i < kRosterSize; ++i) {
    const RosterUnicorn& u = kRoster[static_cast<std::size_t>(i)];
    const int column = i % kColumns, row = i / kColumns;
    // The centre of the cell. Unicorn 4 is in column 1, row 1, so it stands at about x 280, y
    // -300.
    const Vec2 at{kColumn * (static_cast<float>(column) + 0.5f), -kRow * static_cast<float>(row) - kRow / 2};
    eng::Button* cell = ui::Push(*content, "Unicorn" + std::to_string(i), ui::At({0, 1}, at, {175, 185}), "", kCell,
                                 [roster, i] { roster->ChangeSkin(i); });
    GameObject& c = cell->gameObject();
    ui::Decoration(c, "Swatch", ui::Centered({0, 25}, {110, 110}), u.swatch, "Unicorn" + std::to_string(i));
    GameObject* mark = &ui::Decoration(c, "Selected", ui::At({1, 1}, {-20, -20}, {26, 26}), kMark)->gameObject();
    roster->SelectedButtons.push_back(mark);
    roster->Unlocked.push_back(ui::Label(c, "State", ui::At({0.5f, 0}, {0, 28}, {165, 40}), "", 20));
    GameObject* tag = ui::Rect(c, "PriceTag", ui::At({0.5f, 0}, {0, 28}, {165, 40}));
    ui::Decoration(*tag, "Gem", ui::At({0, 0.5f}, {35, 0}, {30, 30}), kGem, "Gem");
    roster->pricesText.push_back(ui::Label(*tag, "Price", ui::At({0, 0.5f}, {100, 0}, {100, 36}), "", 24));
    roster->Gems.push_back(tag);
    // BuySkin takes no index, unlike ChangeSkin above, so the roster itself has to know which
    // unicorn is being bought.
    eng::Button* buy = ui::TranslatedPush(c, "Buy", ui::At({0.5f, 0}, {0, 28}, {155, 44}), "BUY", kBuy,
                                          [roster] { roster->BuySkin(); });
    // The button shares the foot of the cell with the state label and the price tag, so it starts
    // hidden.
    buy->gameObject().SetActive(false);
    roster->Buys.push_back(&buy->gameObject());
    roster->prices.push_back(u.price);
    roster->skins.push_back(u.skin);
    roster->skinColors.push_back(u.swatch);
  }
}

// Builds one category's tab. The category number is cast to Items and also indexes kItemPrices and
// the preview's items, so these three must keep the same order. As in the roster, the manager's
// lists are parallel: entry n of each belongs to item n.
void BuildItemPanel(GameObject& panel, int category, const Preview& preview, ItemPanelManager* tab) {
  tab->ItemType = static_cast<Items>(category);
  tab->price = kItemPrices[static_cast<std::size_t>(category)];
  tab->PlayerAnim = preview.anim;
  tab->ItemObjects = preview.items[static_cast<std::size_t>(category)].Objects;
  // Three items a row.
  constexpr int kColumns = 3;
  for (int n = 0; n < kItemsPerCategory; ++n) {
    // Columns sit at x -195, 0 and 195; the first three items go in the upper row, the rest in the
    // lower. Item 4 gets (0, -105). There is room for six: a seventh would land on top of item 3.
    const Vec2 at{195.0f * static_cast<float>(n % kColumns - 1), n < kColumns ? 105.0f : -105.0f};
    eng::Button* cell = ui::Push(panel, "Item" + std::to_string(n), ui::Centered(at, {185, 190}), "", kCell,
                                 [tab, n] { tab->ItemClickListener(n); });
    GameObject& c = cell->gameObject();
    ui::Decoration(c, "Swatch", ui::Centered({0, 25}, {100, 100}), ItemSwatch(category, n));
    tab->SelectedItem.push_back(
        &ui::Decoration(c, "Selected", ui::At({1, 1}, {-20, -20}, {26, 26}), kMark)->gameObject());
    tab->CoinsObject.push_back(
        &ui::Decoration(c, "Gem", ui::At({0, 0}, {35, 30}, {30, 30}), kGem, "Gem")->gameObject());
    // Sized for the longest state ("DESBLOQUEADO") to fit the cell.
    eng::Text* price = ui::Label(c, "Price", ui::At({0.5f, 0}, {10, 30}, {160, 40}), "", 20);
    // The translator sits on the price label itself, so one text serves both for the price and for
    // the unlocked state.
    auto* translator = price->gameObject().AddComponent<TextTranslator>();
    translator->key = "UNLOCKED";
    translator->SetEnabled(false);  // enabled once the item is owned
    tab->ItemPrice.push_back(price);
    // Buy calls the same handler with the same n as the cell, so telling a choice from a purchase
    // is left to the manager.
    eng::Button* buy = ui::TranslatedPush(c, "Buy", ui::At({0.5f, 0}, {0, 30}, {155, 44}), "BUY", kBuy,
                                          [tab, n] { tab->ItemClickListener(n); });
    buy->gameObject().SetActive(false);
    tab->Buy.push_back(&buy->gameObject());
  }
}

void BuildUnicornScreen(GameObject& root) {
  ui::MakeCanvas(root, 5);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* frame = root.AddComponent<CharaterCustomization>();
  // The preview comes first because the roster and the item panels take their renderer, animator
  // and item objects from it.
  const Preview preview = BuildPreview(root);

  ui::Decoration(root, "Backdrop", ui::At({0, 0.5f}, {330, -45}, {640, 630}), kSolidPanel);

  // The roster lives on the screen itself: its start button works from
  // every tab, while the roster's own panel may be hidden.
  auto* selection = root.AddComponent<CharacterSelection>();
  AddAdsCalling(root, false);
  GameObject* roster = ui::Rect(root, "Panel0", ui::At({0, 0.5f}, {330, -80}, {600, 440}));
  selection->Normal = "TabNormal";
  selection->Selected = "TabSelected";
  selection->body = preview.body;
  selection->anim = preview.anim;
  BuildRosterPanel(*roster, selection);
  // Panels is indexed by tab number: the roster goes in first as 0, and the loop below adds the
  // categories from 1 in order.
  frame->Panels.push_back(roster);
  // The root stands in for the roster's panel here, since CharacterSelection sits on the root; an
  // item panel carries its own manager.
  frame->SelectedITemsList.push_back(&root);

  for (int c = 1; c < CharaterCustomization::ItemsCount; ++c) {
    GameObject* panel = ui::Rect(root, "Panel" + std::to_string(c), ui::At({0, 0.5f}, {330, -80}, {600, 440}));
    BuildItemPanel(*panel, c, preview, panel->AddComponent<ItemPanelManager>());
    frame->Panels.push_back(panel);
    frame->SelectedITemsList.push_back(panel);
  }

  // Nothing clips a scrolled strip: the frame is drawn over what scrolls
  // out of the view, and the tabs and heading over that.
  ui::Decoration(root, "FrameTop", ui::At({0, 1}, {330, -160}, {640, 140}), kSolidPanel);
  ui::Decoration(root, "FrameBottom", ui::At({0, 0}, {330, 35}, {640, 70}), kSolidPanel);
  frame->HeaderText = ui::Label(root, "HeaderText", ui::At({0, 1}, {330, -185}, {400, 50}), "", 34);
  ui::Push(root, "Previous", ui::At({0, 1}, {80, -185}, {60, 50}), "<", palette::kButton,
           [frame] { frame->Previous(); });
  ui::Push(root, "Next", ui::At({0, 1}, {580, -185}, {60, 50}), ">", palette::kButton, [frame] { frame->Next(); });
  GameObject* tabs = ui::Rect(root, "Tabs", ui::At({0, 1}, {330, -125}, {640, 60}));
  for (int t = 0; t < CharaterCustomization::ItemsCount; ++t) TabButton(*tabs, t, frame, selection);

  // The two start buttons share a place: the first during the first
  // tutorial, which pulses, and the one afterwards on top of it.
  const ui::Place start = ui::At({1, 0}, {-180, 70}, {280, 100});
  eng::Button* first =
      ui::TranslatedPush(root, "StartLevel", start, "START", kBuy, [selection] { selection->LetsStart(); });
  eng::Animator* pulse = first->gameObject().AddComponent<eng::Animator>();
  pulse->AddState("pulse", 1);
  pulse->defaultState = "pulse";
  // Off at first, so the button stands still until the tutorial asks for the pulse.
  pulse->SetEnabled(false);
  selection->StartLevel = first;
  selection->Tut = ui::TranslatedPush(root, "Tut", start, "START", kBuy, [selection] { selection->LetsStart(); });
  selection->Tut->gameObject().SetActive(false);
  // Made after both start buttons and in the same place, so it dims whichever of them is showing.
  selection->StartGameLock = &ui::Decoration(root, "StartGameLock", start, palette::kDim)->gameObject();
  selection->Pointer =
      &ui::Decoration(root, "Pointer", ui::At({1, 0}, {-60, 170}, {80, 80}), eng::Color::White(), "hand")->gameObject();
  ui::BackKey(root, {ui::TranslatedPush(root, "Back", ui::At({1, 0}, {-440, 70}, {180, 70}), "BACK", palette::kButton,
                                        [selection] { selection->LetsBack(); })});
  selection->vfx = root.world().resources().LoadTemplate("Gameplay/Confetti");
}

// --- Dressing the other content's objects --------------------------------------

// Wraps a registered template so `extra` runs after its own build.
void Extend(eng::Resources& r, const std::string& path, std::function<void(GameObject&)> extra) {
  const eng::Template* own = r.LoadTemplate(path);
  // An unregistered path is skipped silently and its extra never runs, so the template must be
  // registered before it is extended.
  if (!own) return;
  // Copies the old build function, because the wrapper is then filed under the same path: looking
  // the path up at build time would find the wrapper and call it again without end. Extending a
  // path twice nests, with the earlier extra running first.
  eng::Template wrapped{own->name, [build = own->build, extra = std::move(extra)](GameObject& root) {
                          if (build) build(root);
                          extra(root);
                        }};
  r.AddTemplate(path, std::move(wrapped));
}

// The gem fly over the gem counter of a template: the top bar's, and in a
// level the HUD's, which stands in for the top bar until the level is done.
void AddGemFly(GameObject& root, const eng::Template* coin) {
  auto* counter = root.GetComponentInChildren<Header>(true);
  // Without a Header that has both its gem text and its gem image the fly has nowhere to land, so
  // the template is left as it was.
  if (!counter || !counter->gemsTxt1 || !counter->GemImage) return;
  GameObject* layer = ui::Rect(root, "GemFly", ui::Fill());
  auto* fx = layer->AddComponent<CoinsCollectFxHeader>();
  fx->Panel = &root;
  fx->parent = layer;
  fx->Gems = counter->gemsTxt1;
  fx->destination = counter->GemImage;
  fx->RealOrigin = ui::Rect(*layer, "GemOrigin", ui::Centered({0, -60}, {40, 40}));
  // Flights start from RealOrigin at first; the two fields are separate, so origin can be pointed
  // elsewhere without losing the original place.
  fx->origin = fx->RealOrigin;
  fx->Fall = ui::Rect(*layer, "GemFall", ui::At({0.5f, 0}, {0, 40}, {40, 40}));
  fx->coin = coin;
  // Ties the counter to the fly built over it, so each template's counter has its own layer and
  // target.
  counter->fly = fx;
}

void AddTopBarGemFly(GameObject& root, const eng::Template* coin) {
  AddGemFly(root, coin);
  // Prizes a killed run left unpaid are paid, with their fly, by the next
  // top bar that shows.
  root.AddComponent<LeftoverPrizes>();
}

// The gameplay unicorn wears the stored look; a rival a random one.
void Dress(GameObject& root, int layer) {
  root.layer = layer;
  auto* dressing = root.AddComponent<CharacterCustomizationListenerPlayerAndAI>();
  // The items and the coat are looked up on a finished model, so the unicorn must already stand
  // under root. BuildRivalUnicorn builds it first, and Extend runs the player template's own build
  // before this.
  dressing->ItemsObjects = AddLookItems(root);
  dressing->S_Renderer = CoatOf(root);
  // Both lists are filled in step and in roster order, so one index names a skin and its swatch,
  // and matches the index used on the unicorn screen.
  for (const RosterUnicorn& u : kRoster) {
    dressing->Tousers.emplace_back(u.skin);
    dressing->TouserColors.push_back(u.swatch);
  }
}

// A rival's model: no rig of its own (the activity that races it brings
// one), the rivals' layer and a random look.
void BuildRivalUnicorn(GameObject& root) {
  root.tag = "Enemy";
  BuildPlainUnicorn(root);
  Dress(root, CharacterCustomizationListenerPlayerAndAI::RivalLayer);
}

}  // namespace

// Call this after the top bar, HUD, level-complete and gameplay unicorn templates are registered,
// since Extend passes over a path it cannot find.
void RegisterEconomyContent(eng::Resources& r) {
  r.AddTemplate("Economy/coin", {"coin", BuildCoin});
  // The wrappers below capture this pointer, so the coin has to be registered before they are
  // made.
  const eng::Template* coin = r.LoadTemplate("Economy/coin");
  r.AddTemplate("Templates/IAPDialog", {"IAPDialog", BuildOfferDialog});
  r.AddTemplate("Templates/ChracterSelection", {"ChracterSelection", BuildUnicornScreen});
  // The names and the size match the swatches BuildRosterPanel draws, "Unicorn0" for the first
  // cell and so on.
  for (int i = 0; i < kRosterSize; ++i) r.AddSprite("Unicorn" + std::to_string(i), {110, 110});

  Extend(r, "Templates/TopBar", [coin](GameObject& root) { AddTopBarGemFly(root, coin); });
  Extend(r, "Templates/HUD_Main", [coin](GameObject& root) { AddGemFly(root, coin); });
  // The level-complete screen covers the HUD's counter with its own; while
  // it is up, gems granted there (the treasure box, the double-gems video)
  // fly to and count up on that one.
  Extend(r, "Templates/ActivityCompleted", [coin](GameObject& root) { AddGemFly(root, coin); });
  r.AddTemplate("Gameplay/RivalUnicorn", {"RivalUnicorn", BuildRivalUnicorn});
  Extend(r, "Gameplay/Unicorn",
         [](GameObject& root) { Dress(root, CharacterCustomizationListenerPlayerAndAI::PlayerLayer); });
}
