// The target track and the targets it counts: CompleteTracks, JumpCounter,
// PopCount and EatFruit2.
#include "activities/CompleteTracks.h"
#include "activities/EatFruit2.h"
#include "activities/JumpCounter.h"
#include "activities/PlayerHold.h"
#include "activities/PopCount.h"
#include "core/GameConstants.h"
#include "economy/CoinsCollectFxHeader.h"
#include "economy/UniversalHealthManger.h"
#include "level/CutScenesManager.h"
#include "level/HUDScript.h"
#include "level/Level.h"
#include "level/LevelReach.h"
#include "menu/MenuManagerScript.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace {
void SpendBit() {
  if (UniversalHealthManger* h = UniversalHealthManger::Instance.get()) h->SubtractBit();
}
void TargetStep(const eng::Ref<CompleteTracks>& ct) {
  if (GameManagerScript* gm = LevelController(); gm && ct) gm->ObjectiveUpdate(ct->Steps());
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
  ShowEmptyObjectiveBar();
  GameManagerScript* gm = LevelController();
  if (gm && gm->HUD && gm->HUD->Pop) kick = gm->HUD->Pop->GetComponent<eng::Button>();
  if (gm) currentStamina = gm->currentStamina;
  for (std::size_t i = 1; i < targets.size(); ++i) SetShown(targets[i], false);
  if (!targets.empty()) SetShown(targets[0], true);
  Level* level = gm ? gm->CurrentLevel() : nullptr;
  if (level && level->canPop && kick) {
    kick->onClick.Add(this, [this] { Pop1(); });
    kick->gameObject().SetActive(true);
  }
}

void CompleteTracks::Pop1() {
  if (GameManagerScript* gm = LevelController()) gm->PlayPlayerAnimation("baloon_blast_");
}

void CompleteTracks::CheckWin() {
  ++JumpsCount;
  if (JumpsCount < static_cast<int>(targets.size())) SetShown(targets[static_cast<std::size_t>(JumpsCount)], true);
  if (JumpsCount == maxJumpCount) StartSeq(EndSequence());
}

eng::Seq CompleteTracks::EndSequence() {
  co_await eng::Wait(0.3);
  GameManagerScript* gm = LevelController();
  MenuManagerScript* menu = MenuManagerScript::instance.get();
  eng::Ref<eng::GameObject> pop;
  if (gm && gm->currentPlayer && menu && menu->PopVFX)
    pop = world().Instantiate(*menu->PopVFX, gm->currentPlayer->transform().position(), eng::Quat::Identity());
  PlayClip("pop");
  co_await eng::Wait(1);
  gm = LevelController();
  if (!gm) co_return;
  SetShown(gm->AllControls, false);
  HoldPlayerStill(true);
  if (kick) kick->onClick.RemoveOwner(this);
  gm->OnlevelComplitionBE();
  co_await eng::Wait(2);
  SetShown(pop, false);
  if (GameManagerScript* later = LevelController()) later->OnlevelComplitionFE(ActStatement);
}

// --- JumpCounter -------------------------------------------------------------

bool JumpCounter::RemovesPickups(int statement, int episodeTexts) {
  return statement == 6 || (statement == 8 && episodeTexts == 1);
}

void JumpCounter::OnTriggerEnter(eng::Collider& other) {
  auto* own = gameObject().GetComponent<eng::Collider>();
  if (!other.gameObject().CompareTag("Player") || (own && !own->enabled())) return;
  if (Endvfx) world().Destroy(Endvfx.get());
  if (auto* mesh = gameObject().GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
  HeavyPulse();
  if (CT) CT->CheckWin();
  PlayClip("win");
  if (pickEffect) world().Instantiate(*pickEffect, transform().position(), eng::Quat::Identity());
  ColliderOff(gameObject());
  if (transform().childCount() > 0) world().Destroy(&transform().GetChild(0)->gameObject());
  if (stay && Friendanim) Friendanim->Play(animName);
  SpendBit();
  TargetStep(CT);
  PlayClip("barfill");
  GameManagerScript* gm = LevelController();
  const Level* level = gm ? gm->CurrentLevel() : nullptr;
  if (level && gm && RemovesPickups(level->statmentNumber, gm->EpID)) world().Destroy(&gameObject(), 0.1f);
  if (!DontGiveGems) {
    GameConstants::updateGems(GameConstants::getGems() + 1);
    if (CoinsCollectFxHeader* fx = CoinsCollectFxHeader::Instance.get()) fx->SingleButtonPressed(0);
  }
}

// --- PopCount ------------------------------------------------------------------

void PopCount::OnTriggerEnter(eng::Collider& other) {
  if (poplock || !other.gameObject().CompareTag("Face")) return;
  poplock = true;
  GameManagerScript* gm = LevelController();
  if (gm) {
    SetShown(gm->JumpButton, false);
    gm->pauseLock = false;
  }
  HeavyPulse();
  if (gm) gm->PlayPlayerAnimation(playerHitAnimation);
  Invoke(
      "PopD", [this] { PopD(); }, poptime);
}

void PopCount::PopD() {
  TargetStep(CT);
  PlayClip(sound.size() < 2 ? "eat" : sound);
  if (GameManagerScript* gm = LevelController()) SetShown(gm->JumpButton, true);
  SpendBit();
  if (CT) CT->CheckWin();
  ColliderOff(gameObject());
  SetFirstChildShown(gameObject(), false);
  SetShown(snowMan, false);
  if (Vfx)
    world().Instantiate(*Vfx, transform().position(), eng::Quat::Identity());
  else
    SetShown(popeffect, true);
  PlayClip("barfill");
  world().Destroy(&gameObject(), 0.5f);
}

// --- EatFruit2 -------------------------------------------------------------------

void EatFruit2::OnTriggerEnter(eng::Collider& other) {
  if (player || !other.gameObject().CompareTag("Player")) return;
  player = &other.gameObject();
  if (GameManagerScript* gm = LevelController()) {
    SetShown(gm->AllControls, false);
    gm->PlayPlayerAnimation(onStartAnimation);
  }
  HoldPlayerStill(true);
  StartSeq(Eat());
}

eng::Seq EatFruit2::Eat() {
  co_await eng::Wait(2);
  if (CT) CT->CheckWin();
  GameManagerScript* gm = LevelController();
  if (gm && CT && CT->JumpsCount < CT->maxJumpCount) {
    if (auto* rb = gm->currentPlayer ? gm->currentPlayer->GetComponent<eng::RigidBody>() : nullptr)
      rb->kinematic = false;
    gm->StartPlayerControls();
    HoldPlayerStill(false);
    if (CutScenesManager* cs = CutScenesManager::instance.get()) cs->resetCamera(gm->currentPlayer.get());
  }
  SetShown(fruit, false);
  world().Destroy(&gameObject());
}
