/*
 * On the player's touch, hides the object's renderers, plays the clip and destroys the object
 * after the clip's length, because the audio source sits on that same object.
 */
#include "player/vPickupItem2.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Devices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"

void vPickupItem2::Start() { audioSource = gameObject().GetComponent<eng::AudioSource>(); }

void vPickupItem2::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  for (auto* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>()) r->SetEnabled(false);
  // Stays 0 without an audio source or device, so removal is then not delayed.
  float length = 0;
  if (audioSource) {
    audioSource->PlayOneShot(audioClip);
    if (eng::AudioDevice* audio = world().services().audio) length = audio->ClipLength(audioClip);
  }
  world().Destroy(&gameObject(), length);
}
