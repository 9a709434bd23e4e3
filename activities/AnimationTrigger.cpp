/*
 * Reacts to the first tagged object that enters: it flips that object's animation bool, then
 * switches the trail and the matching sound flag on AutoTrackTarget.
 */
#include "activities/AnimationTrigger.h"

#include "activities/AutoTrackTarget.h"
#include "level/LevelReach.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"

void AnimationTrigger::OnTriggerEnter(eng::Collider& other) {
  // Objects with another tag leave the switch unfired.
  if (!other.gameObject().CompareTag("AnimTrigger") || lovk) return;
  lovk = true;
  if (auto* anim = other.gameObject().GetComponentInChildren<eng::Animator>())
    anim->SetBool(AnimName, !anim->GetBool(AnimName));
  if (!Trails) return;
  if (!Trails->activeSelf()) {
    Invoke(
        "TrailAct", [this] { TrailAct(); }, 1.5f);
  } else {
    Trails->SetActive(false);
    if (SoundManager* s = world().Get<SoundManager>()) s->StopBGSound("Cultivator");
    if (autoTrackTarget) autoTrackTarget->ExtraSound = false;
  }
}

void AnimationTrigger::TrailAct() {
  // The state is read again after the 1.5 s, so this toggles whatever the trail is by then.
  if (Trails) Trails->SetActive(!Trails->activeSelf());
  PlayClip(world(), "Cultivator");
  if (autoTrackTarget) autoTrackTarget->ExtraSound = true;
}
