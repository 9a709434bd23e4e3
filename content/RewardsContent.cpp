/*
 * Builds the panels and widgets through which the player gets timed and video rewards, laying out
 * child objects in code and storing them in the fields of the controller components that run them.
 * RegisterRewardsContent hands over the build functions, which fill the root they are given once a
 * template is used, while the Add functions work at once on a menu or screen that already exists.
 * Presses reach the controllers through lambdas or through eng::NamedCall. Ids, first children and
 * listeners depend on the order in which things are added, so reordering lines can change
 * behaviour.
 */
#include "content/RewardsContent.h"
#include "content/Palette.h"

#include <array>
#include <string>

#include "content/GameplayUi.h"
#include "content/UnicornModel.h"
#include "content/WheelFace.h"
#include "core/GameMultiLang.h"
#include "menu/MainMenu.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "ui/BoostTimer.h"
#include "ui/BoxManager.h"
#include "ui/ClaimRewardClicked.h"
#include "ui/DailyRewards.h"
#include "ui/FreeStufCardManager.h"
#include "ui/FreeStuffManager.h"
#include "ui/PauseScreen.h"
#include "ui/SpinningWheelController.h"
#include "ui/TressureBoxmanager.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

const Color kBack{0.4f, 0.4f, 0.6f, 1};
const Color kWoodDark{0.4f, 0.22f, 0.1f, 1};

// AddDailyReward copies these into ClaimRewardClicked::RewardSprites in this order, so a position
// here is the index there. RegisterRewardsContent registers each name as a sprite from the same
// array.
const std::array<const char*, 6> kGiftSprites = {"DailyGift0", "DailyGift1", "DailyGift2",
                                                 "DailyGift3", "DailyGift4", "DailyGift5"};
const char* const kGiftDone = "DailyGiftDone";

// A small round count at a corner of `parent`.
eng::Text* Badge(GameObject& parent, const char* name, Vec2 at) {
  // The count must stay a direct child of the badge: AddMenuBoost and AddLevelEndBoost get only
  // the text back and go up to its parent when they need the whole badge.
  GameObject& badge = ui::Decoration(parent, name, ui::At({1, 1}, at, {44, 44}), palette::kBadge, "dot")->gameObject();
  return ui::Label(badge, "Count", ui::Fill(), "", 24);
}

// The mark comes back active. The wheel and the free stuff card hide it themselves right after the
// call; AddLevelEndBoost leaves it showing.
GameObject* VideoMark(GameObject& parent) {
  return &ui::Decoration(parent, "AdLabel", ui::At({1, 1}, {-16, -16}, {36, 36}), palette::kBadge, "video_badge")
              ->gameObject();
}

// Starts hidden, so the caller has to keep the returned object in a field from which it can be
// shown.
GameObject* Hint(GameObject& parent, const char* name, const ui::Place& place, const char* key) {
  GameObject& hint = ui::Decoration(parent, name, place, {0.1f, 0.08f, 0.2f, 0.9f})->gameObject();
  ui::TranslatedLabel(hint, "Text", ui::Fill(), key, 20);
  hint.SetActive(false);
  return &hint;
}

// --- Treasure box ---------------------------------------------------------------------

// Lifts the chest's lid while the opening plays.
class LidLift : public eng::StateBehaviour {
 public:
  // `closed` must be the lid's resting position, as each update sets the place from it and not
  // from where the lid is now.
  LidLift(eng::Ref<eng::UIRect> lid, Vec2 closed) : lid_(std::move(lid)), closed_(closed) {}
  void OnUpdate(eng::Animator&, float t) override {
    // The rise is worked out afresh from t, so it does not add up over frames: from a closed
    // height of 125 the lid is at 160 when t is 0.5 and at 195 when t is 1. Beyond 1 the clamp
    // holds it there.
    if (lid_) lid_->anchoredPosition = {closed_.x, closed_.y + 70 * (t < 1 ? t : 1)};
  }

 private:
  eng::Ref<eng::UIRect> lid_;
  Vec2 closed_;
};

// Puts the manager on the root and the animator on the chest, then fills the manager's fields with
// the parts. The button lambdas hold a Ref and test it, so a press does nothing once the manager
// is gone.
void BuildTreasureBox(GameObject& root) {
  ui::MakeCanvas(root, 40);
  root.AddComponent<eng::UIRect>()->Stretch();
  ui::Picture(root, "Dim", ui::Fill(), palette::kDim);
  GameObject& panel = ui::Picture(root, "Panel", ui::Centered({0, 0}, {560, 540}), palette::kCardPanel)->gameObject();
  ui::TranslatedLabel(panel, "Title", ui::At({0.5f, 1}, {0, -45}, {520, 60}), "TREASUREBOX", 40);
  auto* box = root.AddComponent<TressureBoxmanager>();
  eng::Ref<TressureBoxmanager> ref = box;

  GameObject* chest = ui::Rect(panel, "Chest", ui::Centered({0, 40}, {240, 200}));
  // Gem piles wait inside; one shows with the prize.
  for (int i = 0; i < 3; ++i) {
    // The piles are created before the base and the band so that the chest's front covers them.
    // Their place in Gifts follows i, the smallest pile first.
    GameObject* pile = ui::Rect(*chest, ("Gems" + std::to_string(i)).c_str(), ui::At({0.5f, 0}, {0, 125}, {160, 60}));
    // The bound is inclusive, so pile i has i + 2 gems spread evenly from -50 to 50: two at the
    // ends for pile 0, then -50, 0 and 50 for pile 1. Since i + 1 is at least 1, the division
    // never meets zero.
    for (int g = 0; g <= i + 1; ++g)
      ui::Decoration(*pile, "Gem", ui::Centered({-50.0f + 100.0f * g / (i + 1), 8.0f * (g % 2)}, {40, 40}),
                     {0.35f + 0.2f * i, 0.85f, 1, 1}, "gem");
    pile->SetActive(false);
    box->Gifts.emplace_back(pile);
  }
  ui::Decoration(*chest, "Base", ui::At({0.5f, 0}, {0, 55}, {240, 110}), palette::kWood);
  ui::Decoration(*chest, "Band", ui::At({0.5f, 0}, {0, 55}, {240, 16}), palette::kAmber);
  // Used both to place the lid and as LidLift's closed position; if the two differed, the lid
  // would jump when the opening starts.
  const Vec2 lidAt{0, 125};
  eng::Image* lid = ui::Decoration(*chest, "Lid", ui::At({0.5f, 0}, lidAt, {256, 40}), kWoodDark);
  ui::Decoration(lid->gameObject(), "Lock", ui::Centered({0, -18}, {34, 34}), palette::kAmber, "dot");

  auto* anim = chest->AddComponent<eng::Animator>();
  anim->AddState("Closed", 1, true);
  anim->AddState("Open", 0.8f, false);
  // The chest leaves Closed through the Claimed condition alone, and no transition leads back, so
  // it stays open once opened.
  anim->AddTransition({"Closed", "Open", "Claimed", eng::AnimCondition::IfTrue});
  anim->AddEvent("Open", 1.0f, "AnimationCompleteEvent");
  anim->AddBehaviour<LidLift>("Open", lid->gameObject().GetComponent<eng::UIRect>(), lidAt);
  box->AnimChest = anim;
  // BoxManager sits on the same object as the animator and holds the box, which makes it the link
  // from the animation's event to the manager.
  chest->AddComponent<BoxManager>()->TB_Manager = box;

  box->Reward = ui::Label(panel, "Reward", ui::Centered({0, -110}, {300, 60}), "", 48);
  box->OpenButton =
      &ui::TranslatedPush(panel, "Open", ui::At({0.5f, 0}, {0, 70}, {240, 80}), "OPENCHEST", palette::kGreen, [ref] {
         if (ref) ref->OpenChest();
       })->gameObject();
  // Claim has the same place and size as Open, so only one of them can usefully show at a time;
  // the manager is given both objects for that reason.
  eng::Button* claim =
      ui::TranslatedPush(panel, "Claim", ui::At({0.5f, 0}, {0, 70}, {240, 80}), "CLAIM", palette::kAmber, [ref] {
        if (ref) ref->Claim();
      });
  box->Claimbutton = &claim->gameObject();
  // The box is opened by its own button; once open, back claims it.
  ui::BackKey(root, {claim});
  auto* sound = root.AddComponent<eng::AudioSource>();
  sound->clip = "gift";
  // Added disabled and passed on through AS, so that building the panel does not itself start the
  // sound.
  sound->SetEnabled(false);
  box->AS.emplace_back(sound);
}

// --- Spinning wheel --------------------------------------------------------------------

struct SectorLook {
  const char* label;  // a number, or a text key for the named prizes
  bool translated;
  Color color;
  const char* picture;  // the prize's picture; null for the sector that gives nothing
};
// In wheel order from 0°, as the prize table places them.
const std::array<SectorLook, SpinningWheelController::kSectors> kSectorLooks = {{
    {"25", false, {0.25f, 0.55f, 0.95f, 1}, "prize_gem"},
    {"ENERGYPRIZE", true, {0.25f, 0.8f, 0.35f, 1}, "prize_energy"},
    {"50", false, {0.6f, 0.35f, 0.9f, 1}, "prize_gem"},
    {"RETRYPRIZE", true, {0.95f, 0.55f, 0.15f, 1}, "prize_retry"},
    {"75", false, {0.95f, 0.8f, 0.15f, 1}, "prize_gem"},
    {"", false, {0.45f, 0.45f, 0.5f, 1}, nullptr},
}};

// Everything that must turn is a child of the disc, while the rim and the pointer are children of
// the parent and stay still. Angles run clockwise from the top: with sectors of 60°, sector 2
// starts at 120, its slice is turned by -120, and its picture and name belong at 150.
void BuildWheelFace(GameObject& parent, SpinningWheelController& wheel) {
  constexpr float kRadius = 210;
  constexpr Vec2 kWheelAt{-180, -70};
  constexpr float kSector = static_cast<float>(SpinningWheelController::kSectorDegrees);
  // The rim is 450 across behind a disc of 420, which leaves a ring 15 wide in view.
  ui::Decoration(parent, "Rim", ui::Centered(kWheelAt, {2 * kRadius + 30, 2 * kRadius + 30}), {0.95f, 0.9f, 0.8f, 1},
                 "wheel");
  GameObject* disc = &ui::Decoration(parent, "Wheel", ui::Centered(kWheelAt, {2 * kRadius, 2 * kRadius}),
                                     {0.2f, 0.15f, 0.35f, 1}, "wheel")
                          ->gameObject();
  auto* face = disc->AddComponent<WheelFace>();
  for (int s = 0; s < SpinningWheelController::kSectors; ++s) {
    const SectorLook& look = kSectorLooks[static_cast<std::size_t>(s)];
    const float start = static_cast<float>(s) * kSector;
    // A slice of the disc from the sector's first edge, clockwise; it turns
    // with the wheel (a positive z turn is counter-clockwise on screen).
    eng::Image* slice =
        ui::Decoration(*disc, "Sector", ui::Centered({0, 0}, {2 * kRadius - 8, 2 * kRadius - 8}), look.color, "wheel");
    slice->type = eng::ImageType::Filled;
    slice->fillMethod = eng::FillMethod::Radial360;
    // Each slice is a whole round picture filled only for its sector's share, a sixth of the
    // circle for 60°.
    slice->SetFillAmount(kSector / 360);
    slice->transform().SetLocalEulerAngles({0, 0, -start});
    // White pegs mark the sector edges.
    eng::Image* peg = ui::Decoration(*disc, "Peg", ui::Centered({0, 0}, {16, 16}), Color::White(), "dot");
    // A mark is a rect with its angle and its distance from the hub. Pegs, pictures and names are
    // all created at the centre and get their places from these entries: pegs at 202, pictures at
    // 148 and names at 75.
    face->marks.push_back({peg->gameObject().GetComponent<eng::UIRect>(), start, kRadius - 8});
    if (look.picture) {
      // Upright when its sector stands under the pointer.
      eng::Image* picture =
          ui::Decoration(*disc, "PrizePicture", ui::Centered({0, 0}, {70, 70}), Color::White(), look.picture);
      picture->transform().SetLocalEulerAngles({0, 0, -(start + kSector / 2)});
      face->marks.push_back({picture->gameObject().GetComponent<eng::UIRect>(), start + kSector / 2, kRadius - 62});
    }
    // The translated names are words, so they get the smaller size to fit a label 110 wide; the
    // plain numbers can be larger.
    eng::Text* name = ui::Label(*disc, "Prize", ui::Centered({0, 0}, {110, 44}), look.label, look.translated ? 18 : 34);
    name->color = Color::White();
    name->bold = true;
    if (look.translated) {
      ui::Translate(name, look.label);
      // Only translated names go in, so an index into RewardText is not a sector number:
      // ENERGYPRIZE is entry 0 although it is sector 1, and RETRYPRIZE is entry 1 although it is
      // sector 3.
      wheel.RewardText.emplace_back(name);
    }
    face->marks.push_back({name->gameObject().GetComponent<eng::UIRect>(), start + kSector / 2, kRadius - 135});
  }
  ui::Decoration(*disc, "Hub", ui::Centered({0, 0}, {70, 70}), palette::kAmber, "dot");
  eng::Text* pointer =
      ui::Label(parent, "Pointer", ui::Centered({kWheelAt.x, kWheelAt.y + kRadius + 20}, {80, 60}), "\u25BC", 56);
  pointer->color = {1, 0.3f, 0.3f, 1};
  wheel.spinningWheel = disc;
  // Has to come after the loop, when every mark has been added.
  face->Arrange();
}

// A panel that takes the main menu's place: its background and title,
// clear of the top bar.
void FullScreenPanel(GameObject& root, const char* titleKey) {
  ui::MakeCanvas(root, 0);
  root.AddComponent<eng::UIRect>()->Stretch();
  ui::Picture(root, "Background", ui::Fill(), {0.55f, 0.75f, 0.95f, 1}, "bg_menu");
  ui::TranslatedLabel(root, "Title", ui::At({0.5f, 1}, {0, -135}, {700, 70}), titleKey, 52);
}

void BuildSpinningWheel(GameObject& root) {
  FullScreenPanel(root, "WHEEL");
  auto* wheel = root.AddComponent<SpinningWheelController>();
  eng::Ref<SpinningWheelController> ref = wheel;
  // These names must match the ones AddClips registers; the audio source added below gets no clip
  // of its own here.
  wheel->audioClips = {"wheelspin", "wheelprize", "wheelenergy"};
  root.AddComponent<eng::AudioSource>();
  BuildWheelFace(root, *wheel);

  // The spin button; its first child is the price cover shown while a spin costs gems.
  eng::Image* spin = ui::Picture(root, "Spin", ui::Centered({330, 60}, {300, 110}), Color::White(), "Spinner");
  GameObject& spinObject = spin->gameObject();
  // Must be the first thing added to the button. A child created earlier, such as the caption,
  // would take the place in which the cover is expected.
  GameObject& cover = ui::Decoration(spinObject, "Price", ui::Fill(), {0.3f, 0.3f, 0.35f, 0.85f})->gameObject();
  // The price shown comes from the controller's own constant, so the label cannot drift from it
  // when the constant changes.
  ui::Translate(ui::Label(cover, "Cost", ui::At({0.5f, 0}, {0, 22}, {280, 36}), "", 28), "SPINCOST",
                {std::to_string(SpinningWheelController::kSpinPrice)});
  // Above the button: how long until the next spin is free.
  wheel->FreeSpinIn = ui::Label(cover, "Wait", ui::At({0.5f, 1}, {0, 22}, {300, 32}), "", 24);
  cover.SetActive(false);
  spinObject.AddComponent<eng::Button>()->onClick.Add(wheel, [wheel] { wheel->Spin(); });
  ui::TranslatedLabel(spinObject, "Caption", ui::At({0.5f, 0.5f}, {0, 12}, {280, 60}), "SPIN", 44);
  wheel->spinBtn = &spinObject;

  GameObject* spins = ui::Rect(root, "RemainingSpins", ui::Centered({330, -20}, {300, 40}));
  // Two fields whose names differ by one letter: RemaininSpins takes the text, RemainingSpins the
  // object around it.
  wheel->RemaininSpins = ui::Label(*spins, "Count", ui::Fill(), "", 28);
  wheel->RemainingSpins = spins;

  eng::Button* video =
      ui::TranslatedPush(root, "WatchVideo", ui::Centered({330, -100}, {300, 90}), "SPINVIDEO", palette::kGreen, [ref] {
        if (ref) ref->WatchVideoAdsClicked();
      });
  wheel->watchAdbtn = &video->gameObject();
  wheel->adLable = VideoMark(video->gameObject());
  wheel->adLable->SetActive(false);
  // The video button, its mark and the price cover all start hidden, so a freshly built panel
  // offers a plain spin until the controller shows one of them.
  video->gameObject().SetActive(false);

  wheel->backBtn = ui::TranslatedPush(root, "Back", ui::At({0, 1}, {130, -140}, {180, 70}), "BACK", kBack, [ref] {
    if (ref) ref->BackBtn();
  });
  // Mid-turn the back button is locked, and so is the key.
  ui::BackKey(root, {wheel->backBtn.get()});

  // The prize panel over the wheel.
  GameObject& prize = ui::Picture(root, "PrizePanel", ui::Fill(), palette::kDim)->gameObject();
  GameObject& card = ui::Picture(prize, "Card", ui::Centered({0, 0}, {520, 420}), palette::kCardPanel)->gameObject();
  ui::TranslatedLabel(card, "Title", ui::At({0.5f, 1}, {0, -45}, {480, 60}), "YOUWON", 40);
  // The order is gem, retry, energy, which is not the order of the sectors, where energy comes
  // before retry. An index into this list therefore stands for a kind of prize, not for a place on
  // the wheel.
  wheel->rewardImages = {"prize_gem", "prize_retry", "prize_energy"};
  wheel->rewardImage =
      ui::Decoration(card, "PrizeImage", ui::Centered({0, 40}, {120, 120}), Color::White(), "prize_gem");
  wheel->rewardText = ui::Label(card, "PrizeText", ui::Centered({0, -60}, {480, 60}), "", 40);
  // This back key is attached to the prize panel and tied to Collect, apart from the one on the
  // root that is tied to Back.
  ui::BackKey(prize, {ui::TranslatedPush(card, "Collect", ui::At({0.5f, 0}, {0, 60}, {240, 80}), "COLLECT",
                                         palette::kAmber, [ref] {
                                           if (ref) ref->CloseDialogueBox();
                                         })});
  wheel->dialogueBox = &prize;
}

// --- Free stuff --------------------------------------------------------------------------

void BuildFreeStuffCard(GameObject& root) {
  // The same size as the grid cells in BuildFreeStuff; change both together, since the children
  // are placed from the card's corners and edges.
  root.AddComponent<eng::UIRect>()->sizeDelta = {340, 230};
  root.AddComponent<eng::Image>()->color = palette::kCardPanel;
  auto* card = root.AddComponent<FreeStufCardManager>();
  // The whole card is one button. The video and claim strips below are mere decorations without
  // listeners, so a press on either ends in the same handler, which has to tell the two cases
  // apart.
  root.AddComponent<eng::Button>()->onClick.Add(card, [card] { card->CardClikedListner(); });
  card->CardAttributes.Icon = ui::Decoration(root, "Icon", ui::At({0, 1}, {70, -70}, {90, 90}), Color::White());
  card->CardAttributes.Detials = ui::Label(root, "Details", ui::At({1, 1}, {-110, -70}, {210, 90}), "", 26);
  // Despite its name this is the text that shows the progress, not a number.
  card->CardAttributes.NumberOfVideosToWatch =
      ui::Label(root, "Progress", ui::At({0.5f, 0}, {0, 95}, {300, 36}), "", 28);
  GameObject& video =
      ui::Decoration(root, "VideoBase", ui::At({0.5f, 0}, {0, 40}, {300, 56}), palette::kGreen)->gameObject();
  ui::TranslatedLabel(video, "Caption", ui::Fill(), "WATCHVIDEO", 24);
  card->AdLabel = VideoMark(video);
  card->AdLabel->SetActive(false);
  card->VideoBase = &video;
  GameObject& claim =
      ui::Decoration(root, "Claim", ui::At({0.5f, 0}, {0, 40}, {300, 56}), palette::kAmber)->gameObject();
  ui::TranslatedLabel(claim, "Caption", ui::Fill(), "CLAIM", 26);
  // The claim strip lies exactly over the video strip, so it is hidden at first and a new card
  // shows its video offer.
  claim.SetActive(false);
  card->Claim = &claim;
}

// The 38 cards in the order of their rewards: gems, energy, unicorns 1 to 8,
// then items 1 to 5 of the horns, bands, hair, tails and wings.
std::vector<FreeStuff> CardDefinitions(eng::World& world) {
  // Each card's words hold its number in the order of the player's language.
  auto text = [&world](const std::string& key, int n) {
    // Looked up once, while the panel is being built, and stored as plain text, unlike the labels
    // made with ui::TranslatedLabel.
    return GameMultiLang::GetDisplayText(world, key, {std::to_string(n)});
  };
  std::vector<FreeStuff> cards;
  auto add = [&cards](std::string details, int videos, std::string icon, std::string pref) {
    // A card's id is its position in the list, so a card inserted in the middle shifts the ids of
    // all that follow, and with them the ranges that kLastUnicorn and kLastItem mark.
    const int id = static_cast<int>(cards.size());
    // pref fills both the second and the last field, so it is copied while the other strings are
    // moved.
    cards.push_back(FreeStuff{id, pref, std::move(details), videos, std::move(icon), pref});
  };
  // Whole-number division sets the price in videos: 10 gems take 2, 35 take 4 and 50 take 6.
  for (int gems : {10, 35, 50})
    add(text("FSGEMS", gems), gems / 10 + 1, "CardJewels", "FreeGems" + std::to_string(gems));
  add(text("FSENERGY", 1), 2, "CardEnergy", "FreeEnergy1");
  add(text("FSENERGY", 3), 5, "CardEnergy", "FreeEnergy3");
  // The picture is numbered n but the words and the key n + 1, so the first card pairs
  // CardUnicorn1 with number 2. The videos rise with n in whole steps: 4 for n up to 2, 5 for 3 to
  // 5, and 6 for 6 to 8.
  for (int n = 1; n <= 8; ++n)
    add(text("FSUNICORN", n + 1), 4 + n / 3, "CardUnicorn" + std::to_string(n),
        FreeStufCardManager::kUnicornKeyPrefix + std::to_string(n + 1));
  // Here the id is counted by the loop but given by add(), and the two agree only if exactly
  // kLastUnicorn + 1 cards come before. Three gem, two energy and eight unicorn cards make 13, so
  // the first item has id 13.
  for (int id = FreeStufCardManager::kLastUnicorn + 1; id <= FreeStufCardManager::kLastItem; ++id) {
    const std::string category = FreeStufCardManager::CategoryOf(id);
    const int item = FreeStufCardManager::ItemOf(id);
    add(text("FS" + category, item), 3, "Item_" + category, category + "_" + std::to_string(item));
  }
  return cards;
}

void BuildFreeStuff(GameObject& root) {
  FullScreenPanel(root, "FREESTUFF");
  auto* panel = root.AddComponent<FreeStuffManager>();
  eng::Ref<FreeStuffManager> ref = panel;
  ui::BackKey(root, {ui::TranslatedPush(root, "Back", ui::At({0, 1}, {130, -140}, {180, 70}), "BACK", kBack, [ref] {
                if (ref) ref->Back();
              })});
  // Three columns of 340 with two gaps of 20 take 1060 of the 1100 width, and two rows of 230 with
  // one gap fill the 480 height, so six cards fit.
  GameObject* cards = ui::Rect(root, "Cards", ui::Centered({0, -80}, {1100, 480}));
  auto* grid = cards->AddComponent<eng::GridGroup>();
  grid->cellSize = {340, 230};
  grid->spacing = {20, 20};
  grid->columns = 3;
  panel->ParentObject = cards;
  // Found by name, so RegisterRewardsContent must have run before this panel is built.
  panel->CardsPrefab = root.world().resources().LoadTemplate("Templates/FreeStuffCard");
  panel->CardsDetails = CardDefinitions(root.world());
  panel->unicornCount = kRosterSize;
  panel->itemsPerCategory = kItemsPerCategory;
}

void AddClips(eng::ClipCatalog& clips) {
  clips.Add("wheelspin", {1.0f, 700, 700, eng::Wave::Square, 0.0f, 0.05f, 14});
  clips.Add("wheelprize", {0.8f, 660, 1320, eng::Wave::Triangle, 0.01f, 0.35f, 6});
  clips.Add("wheelenergy", {0.8f, 330, 990, eng::Wave::Sine, 0.01f, 0.35f, 8});
}

}  // namespace

// --- Main menu and level end ---------------------------------------------------------------

void AddDailyReward(GameObject& menu, MainMenu& mainMenu) {
  // Created without a handler, because both listeners belong to components that are added to this
  // very button further down.
  eng::Button* button =
      ui::Push(menu, "Daily Reward", ui::Centered({500, 150}, {230, 170}), "", palette::kCardPanel, nullptr);
  GameObject& o = button->gameObject();
  ui::TranslatedLabel(o, "Caption", ui::At({0.5f, 1}, {0, -22}, {220, 36}), "DAILYREWARD", 24);
  eng::Image* preview =
      ui::Decoration(o, "RewardSprite", ui::Centered({0, 4}, {80, 80}), Color::White(), kGiftSprites[0]);
  eng::Text* timer = ui::Label(o, "Timer", ui::At({0.5f, 0}, {0, 24}, {220, 36}), "", 24);
  auto* daily = o.AddComponent<DailyRewards>();
  daily->dailySpinButton = button;
  daily->remainingTime = timer;
  auto* gifts = o.AddComponent<ClaimRewardClicked>();
  gifts->RewardSprite = preview;
  gifts->RewardSprites.assign(kGiftSprites.begin(), kGiftSprites.end());
  gifts->DefaultSprite = kGiftDone;
  // The same text as DailyRewards::remainingTime: two components share it, so a change to what one
  // writes affects the other.
  gifts->TimerText = timer;
  gifts->mainMenu = &mainMenu;
  // Claim is added ahead of the timer's call; keep that order, as both answer the same press. The
  // methods are named by strings, so a rename has to be repeated here by hand.
  button->onClick.Add(gifts, eng::NamedCall(*gifts, "Claim"));
  button->onClick.Add(daily, eng::NamedCall(*daily, "playdailySpinButton"));
}

// Reads BoostButton and WatchAdForBoost from mainMenu while it runs, so the menu must have set
// them before the call.
void AddMenuBoost(eng::Button& stable, MainMenu& mainMenu) {
  GameObject& o = stable.gameObject();
  auto* timer = o.AddComponent<BoostTimer>();
  timer->dailySpinButton = &stable;
  // The wait shows on the boost panel beside its video offer.
  GameObject& panel = mainMenu.BoostButton ? *mainMenu.BoostButton : o;
  // Without a boost panel the label goes on the stable button itself, so the timer has a text
  // either way.
  timer->remainingTime = ui::TranslatedLabel(panel, "Timer", ui::Centered({0, 20}, {190, 30}), "BOOSTREADY", 24);
  timer->RewardRemaining = Badge(o, "RemaingBoosts", {-8, -8});
  timer->RemaingBoosts = &timer->RewardRemaining->transform().parent()->gameObject();
  timer->WatchadButton = mainMenu.WatchAdForBoost;
  timer->Tutorial = Hint(o, "Tutorial", ui::At({0.5f, 1}, {0, 40}, {300, 60}), "BOOSTHINT");
  // Drops whatever listeners the button had, then adds the menu's own call and the timer's. A
  // listener meant to last must be added after AddMenuBoost.
  stable.onClick.RemoveAll();
  stable.onClick.Add(&mainMenu, eng::NamedCall(mainMenu, "HorseStableClicked"));
  stable.onClick.Add(timer, eng::NamedCall(*timer, "playdailySpinButton"));
}

void AddLevelEndBoost(GameObject& panel, PauseScreen& s, eng::Ref<PauseScreen> ref) {
  GameObject* boost = ui::Rect(panel, "Boost", ui::At({0, 0.5f}, {120, -10}, {200, 170}));
  ui::TranslatedLabel(*boost, "Caption", ui::At({0.5f, 1}, {0, -12}, {200, 28}), "STABLEBOOST", 20);
  // Here the timer sits on the surrounding box, not on the button as in AddMenuBoost, so the
  // button is passed to it through dailySpinButton.
  auto* timer = boost->AddComponent<BoostTimer>();
  eng::Button* go = ui::Push(*boost, "StableBoost", ui::Centered({0, 15}, {180, 56}), "", palette::kAmber, nullptr);
  go->onClick.Add(&s, eng::NamedCall(s, "Boost"));
  go->onClick.Add(timer, eng::NamedCall(*timer, "playdailySpinButton"));
  timer->dailySpinButton = go;
  timer->remainingTime = ui::TranslatedLabel(go->gameObject(), "Timer", ui::Fill(), "BOOSTREADY", 22);
  timer->RewardRemaining = Badge(go->gameObject(), "RemaingBoosts", {-4, -4});
  timer->RemaingBoosts = &timer->RewardRemaining->transform().parent()->gameObject();
  eng::Button* video = ui::TranslatedPush(*boost, "WatchAdForBoost", ui::Centered({0, -50}, {180, 48}), "WATCHVIDEO",
                                          palette::kButton, [ref] {
                                            if (ref) ref->WatchAdFor_Boost();
                                          });
  s.ADLabels.emplace_back(VideoMark(video->gameObject()));
  s.WatchAdForBoost = &video->gameObject();
  // The screen and the timer both hold this one video button, just as they share the hint below.
  timer->WatchadButton = &video->gameObject();
  // Shown when the energy runs out: the stable refills it.
  s.BoostWedgit = Hint(*boost, "BoostWedgit", ui::At({0.5f, 1}, {0, 30}, {260, 56}), "BOOSTHINT");
  timer->Tutorial = s.BoostWedgit;
}

void AddGiftBarEvents(GameObject& filler, GameObject& bar) {
  // A filler without an animator gets no events, but the rest is still set up. With one, its Half
  // and Full states should exist before this call.
  if (auto* anim = filler.GetComponent<eng::Animator>()) {
    anim->AddEvent("Half", 1.0f, "FillHalf");
    anim->AddEvent("Full", 1.0f, "FillCompleted");
  }
  auto* events = filler.AddComponent<BoxManager>();
  GameObject& gift =
      ui::Decoration(bar, "GiftHalf", ui::Centered({0, 30}, {36, 36}), palette::kAmber, "gift_icon")->gameObject();
  gift.SetActive(false);
  // The treasure box uses the same component with TB_Manager set instead; here only Object is
  // filled in.
  events->Object = &gift;
}

// The template keys are what LoadTemplate is asked for, as BuildFreeStuff does for the card. The
// card sprites must keep the names that CardDefinitions puts together.
void RegisterRewardsContent(eng::Resources& r, eng::ClipCatalog& clips) {
  r.AddTemplate("Templates/SpiningWheel", {"SpiningWheel", BuildSpinningWheel});
  r.AddTemplate("Templates/FreeStuff_", {"FreeStuff", BuildFreeStuff});
  r.AddTemplate("Templates/FreeStuffCard", {"FreeStuffCard", BuildFreeStuffCard});
  r.AddTemplate("Templates/TressureBox", {"TressureBox", BuildTreasureBox});
  for (const char* s : kGiftSprites) r.AddSprite(s, {80, 80});
  r.AddSprite(kGiftDone, {80, 80});
  for (const char* s : {"CardJewels", "CardEnergy"}) r.AddSprite(s, {90, 90});
  for (int n = 1; n <= 8; ++n) r.AddSprite("CardUnicorn" + std::to_string(n), {90, 90});
  // Items of one category have five ids in a row and share a picture, so the step of 5 registers
  // each category once: from 13 it visits 13, 18, 23, 28 and 33. It must change along with the
  // number of items per category.
  for (int id = FreeStufCardManager::kLastUnicorn + 1; id <= FreeStufCardManager::kLastItem; id += 5)
    r.AddSprite("Item_" + FreeStufCardManager::CategoryOf(id), {90, 90});
  AddClips(clips);
}
