/*
 * Plays the eating scene once, reporting the success at the start and showing the win only after
 * the animations.
 */
#include "activities/EatFruit.h"

#include "level/LevelReach.h"
#include "platform/engine/World.h"
#include "platform/kits/CharacterKit.h"
#include "platform/physics/Collider.h"

void EatFruit::OnTriggerEnter(eng::Collider& other) {
  // Once only: a second entry would save the success again.
  if (eaten_ || !other.gameObject().CompareTag("Player")) return;
  eaten_ = true;
  // Kept in a Ref because Eat needs it 1.5 s later, when the object may be gone.
  player = &other.gameObject();
  StartSeq(Eat());
}

eng::Seq EatFruit::Eat() {
  HostRef host = ActivityHost::Of(world());
  host->OnlevelComplitionBE();
  host->StopPlayerControls();
  host->PlayPlayerAnimation(onStartAnimation);
  PlayClip(world(), "eat");
  co_await eng::Wait(1.5);
  SetShown(fruit, false);
  // Health is optional: a player without CharHealth still completes the level.
  if (auto* h = player ? player->GetComponent<eng::CharHealth>() : nullptr) h->Add(static_cast<float>(health));
  host->PlayPlayerAnimation(onEndAnimation);
  co_await eng::Wait(3);
  host->OnlevelComplitionFE(winStatement);
}
