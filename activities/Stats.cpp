#include "activities/Stats.h"

#include "activities/Battle.h"
#include "activities/GoodPress.h"
#include "activities/Projectile.h"
#include "activities/Speedometer.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Ops.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void Stats::Start() {
  HostRef host = ActivityHost::Of(world());
  if (host && gameObject().CompareTag("Player")) Health = host->HealthBar();
  SpawnPos = transform().position();
  SpawnRot = transform().rotation();
  if (!host) return;
  // Later episodes dress the unicorn up from the third activity on.
  if (host->CurrentActivity() > 1 && host->EpisodeNum() > 0) {
    EquipHooves();
    SetShown(TrailEffect, true);
  }
  if (host->EpisodeNum() == 2) SetShown(SnowTrail, true);
}

void Stats::OnCollisionEnter(const eng::Collision& c) {
  eng::GameObject& other = c.gameObject();
  if (!other.CompareTag("DamageProjectile")) return;
  auto* projectile = other.GetComponent<Projectile>();
  hit = projectile ? projectile->damage : 0;
  // While the enemy's attack is under way the victim is the player, who
  // pays for the hit with an energy bit.
  Battle* battle = world().Get<Battle>();
  if (battle && !battle->enemyTurn) ActivityHost::Of(world())->SpendEnergyBit();
  if (projectile) projectile->BlastEffect();
  PlayOwn(HitStyle);
  world().Destroy(&other);
  GetHit(hit);
  HeavyPulse(world());
}

void Stats::OnCollisionExit(const eng::Collision&) { Fall = true; }

void Stats::StartAttack() {
  Battle* battle = world().Get<Battle>();
  if (!battle || !battle->speedometer) return;
  attackPower = battle->speedometer->callstop();
  battle->speedometer->gameObject().SetActive(false);
  if (battle->kickButton) battle->kickButton->gameObject().SetActive(false);
  Attack(attackPower);
  world().log().Info("Attacked");
}

// The needle angle alone picks the animation; the damage follows later from the release event that
// animation fires.
void Stats::Attack(float attackpower) {
  if (IsGoodPress(attackpower))
    BigAttackAnimation();
  else
    smallAttackAnimation();
}

void Stats::BigAttackAnimation() {
  PlayClip(world(), "happyhorsevoice ");
  PlayOwn(heavyattack);
}

void Stats::smallAttackAnimation() {
  PlayClip(world(), "happyhorsevoice ");
  PlayOwn(smallattack);
}

// From a full health of 100, three big shots or five small ones empty a fighter.
void Stats::BigMagic() { Fire(40, true); }
void Stats::SmallMagic() { Fire(20, false); }

void Stats::Fire(float damage, bool atSpot) {
  if (!magicAttack || !magicSpot) return;
  const eng::Transform& spot = magicSpot->transform();
  eng::GameObject* shot = atSpot ? world().Instantiate(*magicAttack, spot.position(), eng::Quat::Identity())
                                 : world().Instantiate(*magicAttack);
  // Parented first, then given the spot's local position: this lands on the spot when the spot is
  // a direct child of the fighter.
  shot->transform().SetParent(&transform());
  shot->transform().SetLocalPosition(spot.localPosition());
  if (auto* p = shot->GetComponent<Projectile>()) p->damage = damage;
  // The spot's forward direction aims the shot, so turning the spot changes the line of fire.
  if (auto* rb = shot->GetComponent<eng::RigidBody>()) rb->AddForce(spot.forward() * magicForce, eng::ForceMode::Force);
}

void Stats::GetHit(float damage) {
  PlayClip(world(), "hit");
  currentHealth -= damage;
  StartSeq(PlayerBar(Health, currentHealth, maxHealth));
  Invoke(
      "WhoWon", [this] { WhoWon(); }, 1);
}

eng::Seq Stats::PlayerBar(eng::Ref<eng::Image> bar, float current, float max) {
  // The drain waits, and the battle may end meanwhile (the level left).
  const eng::Ref<Battle> battle(world().Get<Battle>());
  if (!battle || !bar) co_return;
  // A bar never shows less than empty, so the drain aims at 0 at the lowest.
  const float target = max > 0 && current > 0 ? current / max : 0;
  // Only the enemy's bar drains: the player pays for each hit taken with
  // an energy bit instead, and the turn passes straight back.
  if (battle->enemyTurn) {
    while (bar && bar->fillAmount() > target) {
      bar->SetFillAmount(bar->fillAmount() - time().deltaTime());
      co_await eng::Wait(0.02);
    }
  }
  Battle* still = battle.get();
  if (!Health || !still) co_return;
  if (Health->fillAmount() > 0)
    still->NextMove();
  else
    WhoWon();  // a drain that outlasts the one-second check still ends the battle
}

void Stats::WhoWon() {
  const bool barEmpty = Health && Health->fillAmount() <= 0;
  // The duel never lowers the unicorn's bar, so its health count alone
  // does not beat it: lying down then would cut off the attack it is
  // making, whose shot would never fly.
  if (currentHealth <= 0.05f && (barEmpty || !gameObject().CompareTag("Player"))) PlayOwn("Lie_Down");
  if (barEmpty)
    if (Battle* battle = world().Get<Battle>()) battle->EndBattle();
}

void Stats::WinAction() { ActivityHost::Of(world())->PlayPlayerAnimation(winStyle); }

void Stats::EquipHooves() {
  for (auto& h : Hooves) SetShown(h, true);
}

// The two seconds leave the fall on screen before the player is moved.
void Stats::RespawnAfterTime() {
  Invoke(
      "RespawnPlayer", [this] { RespawnPlayer(); }, 2);
}

void Stats::RespawnPlayer() {
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::JoyStick, true);
  host->Show(HudPiece::JumpButton, true);
  PutBack();
  ActivityHost::Of(world())->SecondRigCameraFollow(&gameObject());
}

void Stats::PutBack() {
  transform().SetPosition(SpawnPos);
  transform().SetRotation(SpawnRot);
  // The speed of the fall must not carry over into the ground.
  if (auto* body = gameObject().GetComponent<eng::RigidBody>()) body->velocity = {};
  Fall = false;
}

// Does nothing on an object without an Animator.
void Stats::PlayOwn(const std::string& state) {
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->Play(state);
}

// The attack animations' release events, and the driver's handles.
HB_OPS(Stats) {
  ops.Add("BigMagic", &Stats::BigMagic);
  ops.Add("SmallMagic", &Stats::SmallMagic);
  ops.Add("StartAttack", &Stats::StartAttack);
  ops.Add("WhoWon", &Stats::WhoWon);
}
