#include "core/LevelTurn.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/MenuManagerScript.h"
#include "platform/engine/World.h"

eng::Seq PaceLevelTurn(eng::World& world) {
  // A stored count outside 0..2 (an old or damaged save) counts as the
  // prompt's turn, so the pacing never stops for good.
  const int turn = std::clamp(GameConstants::getConstant("levelTurn") + 1, 1, 3);
  GameConstants::updateConstant("levelTurn", turn);
  if (turn == 1) {
    // Ad service (not built yet): ad state OnGameOver (0), then act on it.
    co_return;
  }
  if (turn == 2) {
    // Ad service (not built yet): ad state OnHalfSummaryMenu (6), then act on it.
    co_return;
  }
  GameConstants::updateConstant("levelTurn", 0);
  if (GameConstants::getConstant("NOT_INTRESTED") != 0) co_return;
  // The rating prompt is the offer dialog in mode RateDonkey. The game
  // pauses only once the dialog is really open; without it there would be
  // nothing to restore the time scale.
  const eng::Template* dialog = MenuManagerScript::TemplateFor(world, "IAPDialog");
  if (!dialog) co_return;
  if (MenuManagerScript* shell = MenuManagerScript::instance.get()) shell->iAPMode = IAPMode::RateDonkey;
  world.Instantiate(*dialog);
  world.time().SetTimeScale(0);
  co_await eng::Wait(1);
}
