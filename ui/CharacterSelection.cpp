/*
 * Drives the unicorn roster: a tap previews a unicorn, ownership decides whether that tap also
 * selects it, and a purchase owns and selects it in one go. Ownership and selection live in
 * GameConstants and are read back at each layout, while `current` holds the unicorn under preview,
 * the one a purchase acts on. Starting spends a bit, waits in a coroutine and then loads the
 * gameplay scene. `starting` and `levelLoading` mark how far that got, so a destroyed screen knows
 * whether to refund.
 */
#include "ui/CharacterSelection.h"

#include "analytics/UnicornAnalyticsManager.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Pieces.h"
#include "core/Scenes.h"
#include "core/Session.h"
#include "core/SoundManager.h"
#include "economy/Wallet.h"
#include "menu/MenuManagerScript.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "ui/CharaterCustomization.h"
#include "ui/ItemPanelManager.h"

namespace {
// `key` names the state's text in the language table.
void ShowLabel(eng::Text* label, bool on, const char* key = nullptr) {
  if (!label) return;
  label->gameObject().SetActive(on);
  // Without a key the text stays as it was and only the visibility changes.
  if (key) label->text = GameMultiLang::GetDisplayText(label->world(), key);
}
void PlayRosterSound(eng::World& world, const std::string& clip) {
  if (auto* sound = world.Get<SoundManager>()) sound->PlaySound(clip);
}
void SetDonk(eng::World& world) {
  if (auto* energy = world.Get<UniversalHealthManger>()) energy->SetDonk();
}
}  // namespace

HB_OPS(CharacterSelection) {
  ops.Add("ChangeSkin", &CharacterSelection::ChangeSkin);
  ops.Add("BuySkin", &CharacterSelection::BuySkin);
  ops.Add("LetsStart", &CharacterSelection::LetsStart);
  ops.Add("LetsBack", &CharacterSelection::LetsBack);
  ops.Add("buttonClicked", &CharacterSelection::buttonClicked);
  ops.Add("UnlockAllItems", &CharacterSelection::UnlockAllItems);
}

bool CharacterSelection::IsOwned(int unicorn) {
  return GameConstants::getConstant(GameConstants::SkinKey(unicorn)) == 1;
}

int CharacterSelection::SelectedUnicorn(int size) {
  const int selected = GameConstants::getConstant(GameConstants::CharacterLock);
  return selected >= 0 && selected < size ? selected : 0;
}

void CharacterSelection::Start() {
  Session::Of(world()).FromLC = false;
  if (GameConstants::getCurrentTut() != 0) {
    if (Tut) Tut->gameObject().SetActive(true);
    SetShown(Pointer, false);
  } else {
    if (StartLevel)
      if (auto* pulse = StartLevel->gameObject().GetComponent<eng::Animator>()) pulse->SetEnabled(true);
    if (Tut) Tut->gameObject().SetActive(false);
    SetShown(Pointer, true);
  }
  // Granted before the layout reads ownership, so the unicorn that SelectedUnicorn falls back to
  // is an owned one.
  if (GameConstants::getConstant(GameConstants::SkinKey(0)) == 0)
    GameConstants::updateConstant(GameConstants::SkinKey(0), 1);
  current = SelectedUnicorn(RosterSize());
  ShowSelectedBody();
  LayoutRoster();
  // Unicorns 0 to 3 open the list at its top, 4 and up at its bottom.
  if (bar) bar->SetVerticalNormalizedPosition(SelectedUnicorn(RosterSize()) < 4 ? 1.0f : 0.0f);
}

// Texture and colour are bounds-checked apart, so a list too short for this unicorn leaves that
// part of the old look in place.
void CharacterSelection::SetBody(int unicorn) {
  if (!body || unicorn < 0) return;
  const auto i = static_cast<std::size_t>(unicorn);
  if (i < skins.size()) body->SetTexture(0, skins[i]);
  if (i < skinColors.size()) body->color = skinColors[i];
}

void CharacterSelection::ShowSelectedBody() { SetBody(SelectedUnicorn(RosterSize())); }

// Redraws the entries from the stored keys. The selected entry shows SELECTED without its
// ownership being asked; the others show a label when owned and their Gems object when not. The
// buy buttons are left to ChangeSkin and BuySkin.
void CharacterSelection::LayoutRoster() {
  const int selected = SelectedUnicorn(RosterSize());
  for (int i = 0; i < RosterSize(); ++i) {
    if (i == selected) {
      SetShown(At(SelectedButtons, i), true);
      ShowLabel(At(Unlocked, i), true, "SELECTED");
      SetShown(StartGameLock, false);
      SetShown(At(Gems, i), false);
    } else {
      SetShown(At(SelectedButtons, i), false);
      const bool owned = IsOwned(i);
      if (owned)
        ShowLabel(At(Unlocked, i), true, "UNLOCKED");
      else
        ShowLabel(At(Unlocked, i), false);
      SetShown(At(Gems, i), !owned);
    }
    if (i < static_cast<int>(prices.size()))
      if (eng::Text* price = At(pricesText, i)) price->text = std::to_string(prices[static_cast<std::size_t>(i)]);
  }
}

// Previews unicorn `a` and selects it only if it is owned. Tapping an unowned 3 changes the body
// and `current` and shows Buys[3], while the stored selection and its marks stay as they were.
void CharacterSelection::ChangeSkin(int a) {
  if (a < 0 || a >= RosterSize()) return;
  SetBody(a);
  // The effect removes itself.
  if (vfx) world().Instantiate(*vfx, body ? body->transform().position() : transform().position());
  if (anim) anim->Play("trample1");
  PlayRosterSound(world(), "happyhorsevoice ");
  current = a;
  const bool owned = IsOwned(a);
  if (owned) {
    for (int i = 0; i < RosterSize(); ++i) {
      SetShown(At(SelectedButtons, i), i == a);
      // The label's own active state is passed back in, so a label hidden for an unowned unicorn
      // stays hidden although its text is set too.
      if (eng::Text* label = At(Unlocked, i))
        ShowLabel(label, label->gameObject().activeSelf(), i == a ? "SELECTED" : "UNLOCKED");
    }
    SelectUnicorn(a);
  }
  for (int i = 0; i < static_cast<int>(Buys.size()); ++i) SetShown(Buys[static_cast<std::size_t>(i)], i == a && !owned);
}

void CharacterSelection::SelectUnicorn(int unicorn) {
  GameConstants::updateConstant(GameConstants::CharacterLock, unicorn);
  SetDonk(world());
}

void CharacterSelection::BuySkin() {
  if (current < 0 || current >= RosterSize() || current >= static_cast<int>(prices.size())) return;
  if (IsOwned(current)) return;  // never paid for twice
  // The payment is the last check: when it fails, nothing has been stored yet.
  if (!Wallet::Of(world()).SpendGems(prices[static_cast<std::size_t>(current)], WalletCause::Purchase)) return;
  // Both keys are written before LayoutRoster reads them, so the bought unicorn comes out as
  // SELECTED.
  GameConstants::updateConstant(GameConstants::CharacterLock, current);
  GameConstants::updateConstant(GameConstants::SkinKey(current), 1);
  SetShown(At(Buys, current), false);
  SetShown(At(Gems, current), false);
  ShowLabel(At(Unlocked, current), true);
  if (auto* analytics = world().Get<UnicornAnalyticsManager>()) analytics->FromGemsPurchased("Skins", current);
  PlayRosterSound(world(), "gift");
  LayoutRoster();
  if (auto* analytics = world().Get<UnicornAnalyticsManager>())
    analytics->UnlockUnicorns("GEMS", std::to_string(current));
  SetDonk(world());
}

void CharacterSelection::LetsStart() {
  Wallet& wallet = Wallet::Of(world());
  // Spending while empty opens the health shop; play does not start.
  if (!wallet.CanPlay()) {
    wallet.SpendBit();
    return;
  }
  // Keeps a second call during a running start from spending another bit.
  if (starting) return;
  wallet.SpendBit();
  starting = true;
  if (StartLevel) StartLevel->interactable = false;
  if (Tut) Tut->interactable = false;
  StartSeq(StarGamePlay());
}

// Runs once the bit is spent: half a second, the loading screen, then another 0.2 seconds until
// LetsSwitch. The body goes back to the stored selection, since an unowned unicorn may still be
// under preview.
eng::Seq CharacterSelection::StarGamePlay() {
  co_await eng::Wait(0.5);
  if (auto* shell = world().Get<MenuManagerScript>()) shell->ShowLoadingScreen();
  Invoke(
      "LetsSwitch", [this] { LetsSwitch(); }, 0.2f);
  ShowSelectedBody();
}

void CharacterSelection::LetsSwitch() {
  PlayRosterSound(world(), "win");
  // From here on the screen's destruction belongs to the switch to gameplay, so OnDestroy must no
  // longer refund.
  levelLoading = true;
  world().LoadSceneAsync(scenes::kGameplay);
}

// Only a screen destroyed in the roughly 0.7 seconds between spending and loading gets its bit
// back; before a start nothing was spent.
void CharacterSelection::OnDestroy() {
  if (!starting || levelLoading) return;
  Wallet::Of(world()).AddBit(WalletCause::Refund);
}

void CharacterSelection::LetsBack() {
  // The bit is spent: the level goes ahead.
  if (starting) return;
  if (const eng::Template* panel = MenuManagerScript::TemplateFor(world(), "ActivitySelection_"))
    world().Instantiate(*panel);
  // The unicorn screen is the root this roster tab sits in.
  world().Destroy(&transform().root().gameObject());
}

// A `tab` outside the list puts the Normal sprite on all the buttons.
void CharacterSelection::buttonClicked(int tab) {
  for (int i = 0; i < static_cast<int>(HeaderButtons.size()); ++i)
    if (eng::Image* image = HeaderButtons[static_cast<std::size_t>(i)]) image->sprite = i == tab ? Selected : Normal;
}

// Marks the items as owned without changing what is selected.
void CharacterSelection::UnlockAllItems() {
  for (auto* tab : world().FindAllOfType<ItemPanelManager>(true)) {
    // The roster keeps unicorn ownership under its own keys, so Skins has no items to unlock here.
    if (tab->ItemType == CharaterCustomization::Items::Skins) continue;
    const std::string category = CharaterCustomization::ItemName(tab->ItemType);
    for (int n = 0; n < tab->ItemCount(); ++n) CharaterCustomization::PurchasedItem(category, n);
  }
}
