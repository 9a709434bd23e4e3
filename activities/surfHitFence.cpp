/*
 * Handles the unicorn's crash into a fence: it finds the board through the player's parents, stops
 * its agent, charges the energy bit, plays the hit and leaves the restart to the board.
 */
#include "activities/surfHitFence.h"

#include "activities/SurfBoard.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"

void surfHitFence::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  StuckPlayer = &other.gameObject();
  // The board is expected two levels above the player; if either level is missing, `board` stays
  // null and the hit still plays.
  eng::Transform* stand = StuckPlayer->transform().parent();
  eng::Transform* boardT = stand ? stand->parent() : nullptr;
  SurfBoard* board = boardT ? boardT->gameObject().GetComponent<SurfBoard>() : nullptr;
  if (board && board->agent) board->agent->speed = 0;
  ActivityHost::Of(world())->SpendEnergyBit();
  SoundManager* sound = world().Get<SoundManager>();
  if (sound) sound->StopBGSound("surf");
  if (auto* anim = StuckPlayer->GetComponentInChildren<eng::Animator>()) anim->Play("GetHit");
  if (HitVFX) world().Instantiate(*HitVFX, StuckPlayer->transform().position(), std::nullopt);
  if (sound) sound->PlaySound("hit");
  if (board) board->ContinueSurfCaller();
  gameObject().SetActive(false);
}
