#include "activities/StartFight.h"

#include "activities/Battle.h"
#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void StartFight::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The volume lives on for 4 s; the player walking through it again while
  // the intro places the fighters must not start a second duel.
  SetEnabled(false);
  SetShown(EvilScreenHealth, true);
  HostRef host = ActivityHost::Of(world());
  host->Show(HudPiece::Minimap, false);
  host->LockControls(*this);
  host->Show(HudPiece::PauseButton, false);
  host->Show(HudPiece::BattlePauseButton, true);
  if (battle) battle->StartBattle();
  world().Destroy(&gameObject(), 4);
}
