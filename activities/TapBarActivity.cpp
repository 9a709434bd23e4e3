#include "activities/TapBarActivity.h"

#include "activities/GoodPress.h"
#include "economy/UniversalHealthManger.h"
#include "level/ActivityManager.h"
#include "level/LevelReach.h"

void TapBarActivity::AddBar(float points) {
  if (UniversalHealthManger* energy = UniversalHealthManger::Instance.get()) energy->SubtractBit();
  hunger += points;
  StartSeq(BarAnimation(maxHunger > 0 ? hunger / maxHunger : 1));
  currentStamina -= 20;
  if (ActivityManager* am = ActivityManager::instance.get()) am->StaminaDrain(currentStamina, maxStamina);
  PlayClip("barfill");
}

bool TapBarActivity::NeedleWithin(int degrees) { return NeedleNearUpright(speedometer.get(), degrees); }
