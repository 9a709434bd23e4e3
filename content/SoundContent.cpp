/*
 * Defines the game's clips in two tables, effects and tracks, and feeds both to two places.
 * RegisterClips gives the catalogue each name with its recipe, and AddSoundManager gives the
 * manager the same names with volume and pitch. Since both read the same rows, a new row reaches
 * the catalogue and the manager together.
 */
#include "content/SoundContent.h"

#include "core/SoundManager.h"
#include "platform/audio/ClipCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using eng::ClipRecipe;
using eng::Wave;

// One row serves both functions: `recipe` goes to the catalogue, while `volume`, `pitch` and
// `music` go to the sound manager.
struct ClipDef {
  const char* name;
  ClipRecipe recipe;
  float volume;
  float pitch;
  bool music = false;  // tracks only: plays on across scenes
};

// Effects: short and bright; the click is the shortest.
const ClipDef kEffects[] = {
    {"happyhorsevoice ", {0.6f, 520, 260, Wave::Square, 0.02f, 0.25f, 9}, 0.7f, 1},
    {"barfill", {0.25f, 300, 900, Wave::Triangle, 0.01f, 0.05f, 0}, 0.6f, 1},
    {"win", {0.7f, 523, 1046, Wave::Triangle, 0.01f, 0.3f, 0}, 0.8f, 1},
    {"win2", {0.8f, 659, 1318, Wave::Triangle, 0.01f, 0.35f, 0}, 0.8f, 1},
    {"win3", {0.9f, 784, 1568, Wave::Triangle, 0.01f, 0.4f, 0}, 0.8f, 1},
    {"hit", {0.18f, 180, 60, Wave::Noise, 0.0f, 0.12f, 0}, 0.8f, 1},
    {"gift", {0.5f, 880, 1760, Wave::Sine, 0.01f, 0.25f, 12}, 0.7f, 1},
    {"pop", {0.08f, 900, 400, Wave::Sine, 0.0f, 0.05f, 0}, 0.7f, 1},
    {"Annoy", {0.4f, 220, 180, Wave::Square, 0.02f, 0.15f, 6}, 0.6f, 1},
    {"jumpy", {0.3f, 250, 750, Wave::Sine, 0.01f, 0.1f, 0}, 0.7f, 1},
    {"StickHit", {0.12f, 400, 150, Wave::Noise, 0.0f, 0.08f, 0}, 0.8f, 1},
    {"watersplash", {0.5f, 600, 200, Wave::Noise, 0.01f, 0.35f, 0}, 0.6f, 1},
    {"singlecoin", {0.15f, 1319, 1760, Wave::Square, 0.0f, 0.1f, 0}, 0.5f, 1},
    {"sandswish", {0.35f, 300, 120, Wave::Noise, 0.05f, 0.2f, 0}, 0.5f, 1},
    {"lvlcomplete", {1.2f, 392, 1568, Wave::Triangle, 0.02f, 0.5f, 5}, 0.8f, 1},
    {"magic", {0.6f, 660, 1320, Wave::Sine, 0.02f, 0.3f, 7}, 0.7f, 1},
    {"eat", {0.3f, 200, 160, Wave::Noise, 0.01f, 0.1f, 14}, 0.6f, 1},
    {"caw", {0.45f, 700, 500, Wave::Square, 0.02f, 0.2f, 18}, 0.5f, 1},
    {"buttonsound", {0.06f, 1000, 800, Wave::Sine, 0.0f, 0.04f, 0}, 0.6f, 1},
    {"Cultivator", {1.5f, 90, 110, Wave::Noise, 0.1f, 0.3f, 20}, 0.4f, 1},
};

// Background tracks: long, soft, looped.
const ClipDef kTracks[] = {
    {"menumusic", {8.0f, 262, 262, Wave::Triangle, 0.3f, 0.3f, 2}, 0.4f, 1, true},
    {"gameplay", {8.0f, 330, 330, Wave::Triangle, 0.3f, 0.3f, 3}, 0.4f, 1, true},
    {"dance1", {6.0f, 392, 392, Wave::Square, 0.1f, 0.2f, 4}, 0.4f, 1},
    {"surf", {6.0f, 220, 260, Wave::Noise, 0.5f, 0.5f, 0.5f}, 0.3f, 1},
    {"water", {6.0f, 180, 200, Wave::Noise, 0.5f, 0.5f, 0.3f}, 0.3f, 1},
    {"waterfall", {6.0f, 140, 140, Wave::Noise, 0.5f, 0.5f, 0.2f}, 0.35f, 1},
    {"wheel", {3.0f, 500, 500, Wave::Square, 0.05f, 0.05f, 10}, 0.4f, 1},
    {"Cultivator", {4.0f, 90, 110, Wave::Noise, 0.1f, 0.3f, 20}, 0.4f, 1},
};

}  // namespace

void RegisterClips(eng::ClipCatalog& clips) {
  // Tracks and effects that share a name ("Cultivator") share one clip.
  for (auto& d : kTracks) clips.Add(d.name, d.recipe);
  // "Cultivator" is added a second time here, with a recipe that starts with 1.5 where the track's
  // starts with 4.0. Keep the order of the two loops, as swapping them would change which recipe
  // the catalogue is given first.
  for (auto& d : kEffects) clips.Add(d.name, d.recipe);
}

void AddSoundManager(eng::World& world) {
  eng::GameObject* o = world.CreateObject("SoundManager");
  auto* sm = o->AddComponent<SoundManager>();
  // The name is passed twice, so an entry and the clip it refers to are spelled alike. `music` is
  // left out here, as it applies to tracks.
  for (auto& d : kEffects) sm->sounds.push_back(Sound{d.name, d.name, {}, d.volume, d.pitch});
  for (auto& d : kTracks) sm->BGsounds.push_back(Sound{d.name, d.name, {}, d.volume, d.pitch, d.music});
  // Has to match a name in kEffects letter for letter; the compiler does not check it.
  sm->buttonString = "buttonsound";
}
