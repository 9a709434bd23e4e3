// The target track and the targets it counts: CompleteTracks, JumpCounter,
// PopCount and EatFruit2.
#include "activities/CompleteTracks.h"
#include "activities/EatFruit2.h"
#include "activities/JumpCounter.h"
#include "activities/PlayerHold.h"
#include "activities/PopCount.h"
#include "economy/Wallet.h"
#include "level/Level.h"
#include "level/LevelReach.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace {
void SpendBit(eng::World& world) { ActivityHost::Of(world)->SpendEnergyBit(); }
// A target without a track moves no objective step.
void TargetStep(eng::World& world, const eng::Ref<CompleteTracks>& ct) {
  if (ct) ActivityHost::Of(world)->ObjectiveUpdate(ct->Steps());
}
void SetFirstChildShown(eng::GameObject& o, bool on) {
  if (o.transform().childCount() > 0) o.transform().GetChild(0)->gameObject().SetActive(on);
}
void ColliderOff(eng::GameObject& o) {
  if (auto* c = o.GetComponent<eng::Collider>()) c->SetEnabled(false);
}
}  // namespace

// --- CompleteTracks ------------------------------------------------------------

void CompleteTracks::Start() {
  ShowEmptyObjectiveBar(world());
  HostRef host = ActivityHost::Of(world());
  kick = host->PopButton();
  if (host) currentStamina = host->Stamina();
  // One target shows at a time: the first here, each later one from CheckWin.
  for (std::size_t i = 1; i < targets.size(); ++i) SetShown(targets[i], false);
  if (!targets.empty()) SetShown(targets[0], true);
  Level* level = host->CurrentLevel();
  // The button gets its listener and appears only on levels that allow popping.
  if (level && level->canPop && kick) {
    kick->onClick.Add(this, [this] { Pop1(); });
    kick->gameObject().SetActive(true);
  }
}

// Plays the animation and counts nothing; progress goes through CheckWin, called by the targets.
void CompleteTracks::Pop1() { ActivityHost::Of(world())->PlayPlayerAnimation("baloon_blast_"); }

HB_OPS(CompleteTracks) { ops.Add("Reached", &CompleteTracks::Reached); }

void CompleteTracks::CheckWin() {
  ++JumpsCount;
  // The raised count is also the index of the next target. With 3 targets and `maxJumpCount` 3,
  // the first two hits show targets 1 and 2, and the third shows none and starts the ending.
  if (JumpsCount < static_cast<int>(targets.size())) SetShown(targets[static_cast<std::size_t>(JumpsCount)], true);
  // Tested for equality, so hits beyond the maximum do not start the ending again. `maxJumpCount`
  // is separate from the number of targets.
  if (JumpsCount == maxJumpCount) StartSeq(EndSequence());
}

eng::Seq CompleteTracks::EndSequence() {
  co_await eng::Wait(0.3);
  HostRef host = ActivityHost::Of(world());
  MenuManagerScript* menu = world().Get<MenuManagerScript>();
  eng::Ref<eng::GameObject> pop;
  if (eng::GameObject* player = host->Player(); player && menu && menu->PopVFX)
    pop = world().Instantiate(*menu->PopVFX, player->transform().position(), eng::Quat::Identity());
  PlayClip(world(), "pop");
  co_await eng::Wait(1);
  // The host is held across the waits, so it is checked again before use.
  if (!host) co_return;
  host->StopPlayerControls();
  HoldPlayerStill(world(), true);
  // Removes this track's listener and leaves those of other owners in place.
  if (kick) kick->onClick.RemoveOwner(this);
  host->OnlevelComplitionBE();
  co_await eng::Wait(2);
  SetShown(pop, false);
  host->OnlevelComplitionFE(ActStatement);
}

// --- JumpCounter -------------------------------------------------------------

bool JumpCounter::RemovesPickups(int statement, int episodeTexts) {
  // Statement 6 qualifies whatever the second value is; 8 qualifies with 1 but not with 2.
  return statement == 6 || (statement == 8 && episodeTexts == 1);
}

void JumpCounter::OnTriggerEnter(eng::Collider& other) {
  auto* own = gameObject().GetComponent<eng::Collider>();
  // The object's own collider doubles as the "already taken" mark: it is switched off below, so a
  // later entry stops here and the target counts once.
  if (!other.gameObject().CompareTag("Player") || (own && !own->enabled())) return;
  if (Endvfx) world().Destroy(Endvfx.get());
  if (auto* mesh = gameObject().GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
  HeavyPulse(world());
  if (CT) CT->CheckWin();
  PlayClip(world(), "win");
  if (pickEffect) world().Instantiate(*pickEffect, transform().position(), eng::Quat::Identity());
  ColliderOff(gameObject());
  if (transform().childCount() > 0) world().Destroy(&transform().GetChild(0)->gameObject());
  if (stay && Friendanim) Friendanim->Play(animName);
  SpendBit(world());
  TargetStep(world(), CT);
  PlayClip(world(), "barfill");
  HostRef host = ActivityHost::Of(world());
  const Level* level = host->CurrentLevel();
  // On other levels the object stays in the scene, with its mesh hidden and its collider off.
  if (level && RemovesPickups(level->statmentNumber, host->EpID())) world().Destroy(&gameObject(), 0.1f);
  if (!DontGiveGems) Wallet::Of(world()).AddGems(1, WalletCause::Pickup);
}

// --- PopCount ------------------------------------------------------------------

void PopCount::OnTriggerEnter(eng::Collider& other) {
  if (poplock || !other.gameObject().CompareTag("Face")) return;
  // Locked at once, because the scoring waits `poptime` and the face could enter again meanwhile.
  poplock = true;
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::JumpButton, false);
  host->ReleaseControls();
  HeavyPulse(world());
  host->PlayPlayerAnimation(playerHitAnimation);
  Invoke(
      "PopD", [this] { PopD(); }, poptime);
}

void PopCount::PopD() {
  TargetStep(world(), CT);
  // A sound name shorter than two characters counts as not set and falls back to "eat".
  PlayClip(world(), sound.size() < 2 ? "eat" : sound);
  ActivityHost::Of(world())->Show(HudPiece::JumpButton, true);
  SpendBit(world());
  if (CT) CT->CheckWin();
  ColliderOff(gameObject());
  SetFirstChildShown(gameObject(), false);
  SetShown(snowMan, false);
  // The template is preferred; the scene object `popeffect` is shown only when there is none.
  if (Vfx)
    world().Instantiate(*Vfx, transform().position(), eng::Quat::Identity());
  else
    SetShown(popeffect, true);
  PlayClip(world(), "barfill");
  // The short delay keeps the object for half a second; with its collider off it is not hit again.
  world().Destroy(&gameObject(), 0.5f);
}

// --- EatFruit2 -------------------------------------------------------------------

void EatFruit2::OnTriggerEnter(eng::Collider& other) {
  // `player` doubles as the lock: once set, further entries are ignored, so the fruit is eaten
  // once.
  if (player || !other.gameObject().CompareTag("Player")) return;
  player = &other.gameObject();
  HostRef host = ActivityHost::Of(world());
  host->StopPlayerControls();
  host->PlayPlayerAnimation(onStartAnimation);
  HoldPlayerStill(world(), true);
  StartSeq(Eat());
}

eng::Seq EatFruit2::Eat() {
  co_await eng::Wait(2);
  if (CT) CT->CheckWin();
  HostRef host = ActivityHost::Of(world());
  // CheckWin has already counted this fruit. With a maximum of 3, the second fruit gives 2 and
  // returns control, while the third gives 3 and leaves the player held for the track's ending.
  if (host && CT && CT->JumpsCount < CT->maxJumpCount) {
    eng::GameObject* rider = host->Player();
    // Undoes the hold piece by piece: physics, controls, then the camera.
    if (auto* rb = rider ? rider->GetComponent<eng::RigidBody>() : nullptr) rb->kinematic = false;
    host->StartPlayerControls();
    HoldPlayerStill(world(), false);
    ActivityHost::Of(world())->CameraFollow(rider);
  }
  SetShown(fruit, false);
  // Comes last because the sequence runs on this object's component.
  world().Destroy(&gameObject());
}
