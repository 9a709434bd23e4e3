// A fighter of the battle, and the player character's general rig piece:
// carry points, respawn spot, decorations and the name of the losing
// animation that other activities play on the player.
//
// In a battle each fighter fires its projectile from `magicSpot`; the
// attack animations call BigMagic / SmallMagic at the moment of release.
// A projectile that lands costs the victim health; a hit on the player
// also costs one energy bit.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Image;
struct Template;
}  // namespace eng

class Stats : public eng::Component {
  HB_COMPONENT(Stats)

 public:
  // Carry points and decorations used by other activities.
  eng::Ref<eng::GameObject> BackBoneSacks;
  eng::Ref<eng::GameObject> BackBone;
  eng::Ref<eng::GameObject> Mounth;
  eng::Ref<eng::GameObject> TrailEffect;  // may be empty
  std::vector<eng::Ref<eng::GameObject>> Hooves;
  eng::Ref<eng::GameObject> LifeGuard;

  // Animation state names.
  std::string smallattack = "SmallAttack";
  std::string heavyattack = "HeavyAttack";
  std::string winStyle = "Win";
  std::string HitStyle = "Hit";
  std::string LoseStyle = "Lose";

  eng::Ref<eng::GameObject> SnowTrail;  // may be empty
  eng::Ref<eng::Image> HealthBg;
  eng::Ref<eng::Image> Health;

  float hit = 0;  // damage of the last projectile that landed
  float maxHealth = 100;
  float currentHealth = 100;
  float attackPower = 0;  // needle angle of the player's last attack
  const eng::Template* magicAttack = nullptr;
  eng::Ref<eng::GameObject> magicSpot;
  float magicForce = 400;

  eng::Vec3 SpawnPos;
  eng::Quat SpawnRot;
  bool Fall = false;

  void Start() override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionExit(const eng::Collision& c) override;

  void StartAttack();
  void Attack(float attackpower);
  void BigAttackAnimation();
  void smallAttackAnimation();
  void BigMagic();
  void SmallMagic();
  void GetHit(float damage);
  void WhoWon();
  void WinAction();
  void EquipHooves();
  void RespawnAfterTime();
  void RespawnPlayer();
  // Back at SpawnPos and SpawnRot, standing still.
  void PutBack();

 private:
  void Fire(float damage, bool atSpot);
  void PlayOwn(const std::string& state);
  eng::Seq PlayerBar(eng::Ref<eng::Image> bar, float current, float max);
};
