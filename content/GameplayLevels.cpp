#include "content/GameplayLevels.h"

#include <cmath>
#include <string>

#include "activities/GaugePressActivity.h"
#include "content/LevelPlan.h"
#include "content/Palette.h"
#include "content/UnicornTemplates.h"
#include "core/WaterControls.h"
#include "level/GameManagerScript.h"
#include "level/Level.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "player/MoveWithFloor.h"
#include "player/vPickupItem2.h"

namespace {

using eng::Primitive;

constexpr float kRingRadius = 45;

void BuildGaugePress(eng::GameObject& root) { root.AddComponent<GaugePressActivity>(); }

// The scenery that tells the player what the slot's activity is about.
void BuildProp(eng::GameObject& parent, const std::string& type) {
  // These names are matched against the plan's activity names; one that matches none of them gets
  // the plain arena disc.
  if (type == "Act5") {
    MeshPart(parent, "Trampoline", Primitive::Cylinder, {0, 0.3f, 0}, {3, 0.08f, 3}, {0.3f, 0.4f, 0.9f, 1})
        ->AddComponent<MoveWithFloor>();
  } else if (type == "kicktree") {
    MeshPart(parent, "Trunk", Primitive::Cylinder, {0, 1.5f, 0}, {0.6f, 1.5f, 0.6f}, palette::kTrunk);
    MeshPart(parent, "Crown", Primitive::Sphere, {0, 4, 0}, {3, 2.5f, 3}, {0.2f, 0.6f, 0.25f, 1});
  } else if (type == "Act3") {
    eng::GameObject* lake =
        MeshPart(parent, "Lake", Primitive::Cylinder, {0, 0.02f, 2}, {6, 0.02f, 4}, {0.3f, 0.6f, 0.95f, 1});
    // The splash is a child of the flattened lake, so its height is scaled down with it: 20 times
    // 0.02 puts it 0.4 above the water.
    eng::GameObject* splash =
        MeshPart(*lake, "WaterSplash", Primitive::Sphere, {0, 20, 0}, {0.1f, 20, 0.1f}, {0.8f, 0.9f, 1, 0.7f});
    lake->AddComponent<WaterControls>()->WaterSplash = splash;
  } else {
    MeshPart(parent, "Arena", Primitive::Cylinder, {0, 0.02f, 0}, {7, 0.02f, 7}, {0.8f, 0.7f, 0.5f, 1});
  }
}

// A gem between two levels that the player can run through.
void Pickup(eng::World& w, eng::GameObject& parent, eng::Vec3 at) {
  eng::GameObject* gem = w.CreateObject("GemPickup", &parent.transform());
  gem->transform().SetPosition(at + eng::Vec3{0, 1, 0});
  MeshPart(*gem, "Gem", Primitive::Sphere, {0, 0, 0}, {0.5f, 0.7f, 0.5f}, {0.3f, 0.85f, 1, 1});
  auto* zone = gem->AddComponent<eng::SphereCollider>();
  // A trigger, so the player runs through the gem instead of bumping into it. With its centre 1
  // above the spot, the zone reaches from 0.3 to 1.7.
  zone->isTrigger = true;
  zone->radius = 0.7f;
  gem->AddComponent<eng::AudioSource>();
  gem->AddComponent<vPickupItem2>();
}

// An empty object that only carries a pose. Being a child of its level, it goes away with the
// level.
eng::GameObject* Marker(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec3 at, eng::Quat turn) {
  eng::GameObject* o = w.CreateObject(name, &parent.transform());
  o->transform().SetPosition(at);
  o->transform().SetRotation(turn);
  return o;
}

}  // namespace

void RegisterActivityTemplates(eng::World& world) {
  world.resources().AddTemplate("Gameplay/Activity/GaugePress", {"GaugePressActivity", BuildGaugePress});
}

void BuildLevels(eng::World& w, GameManagerScript& gm, int episode) {
  const eng::Template* standIn = w.resources().LoadTemplate("Gameplay/Activity/GaugePress");
  const eng::Template* cutScene = w.resources().LoadTemplate("Gameplay/OpeningCutScene");
  eng::GameObject* all = w.CreateObject("Levels");
  // Emptied first, so building again doesn't append to an earlier episode's levels.
  gm.levels.clear();
  for (int i = 0; i < 18; ++i) {
    const LevelSlot& slot = PlanSlot(episode, i);
    // The levels stand on a ring, each facing along it.
    const float a = static_cast<float>(i) / 18.0f * 2 * eng::kPi;
    // The first level stands at (0, 0, 45) with a yaw of 90 degrees. The second is 20 degrees on,
    // at about (15.4, 0, 42.3) with a yaw of 110, so the facing stays at a right angle to the line
    // from the centre.
    const eng::Vec3 spot{kRingRadius * std::sin(a), 0, kRingRadius * std::cos(a)};
    const eng::Quat facing = eng::Quat::Euler(0, a * eng::kRad2Deg + 90, 0);
    const eng::Vec3 ahead = facing * eng::Vec3::Forward();

    eng::GameObject* levelObj = w.CreateObject("Level " + std::to_string(i + 1), &all->transform());
    auto* level = levelObj->AddComponent<Level>();
    level->ActPosition = Marker(w, *levelObj, "ActPosition", spot, facing);
    level->DancePosition = Marker(w, *levelObj, "DancePosition", spot + ahead * 6, facing);
    // Six units beyond the dance spot and 2.5 up, turned back to face the dancer.
    level->CameraDancePosition = Marker(w, *levelObj, "CameraDancePosition", spot + ahead * 12 + eng::Vec3{0, 2.5f, 0},
                                        eng::Quat::LookRotation(-ahead));
    level->ActPics = std::string("Act_") + slot.activity;
    level->canPop = std::string(slot.activity) == "BalloonTrack";
    level->statmentNumber = slot.statement;
    // Every sixth level is played on the second rig, one per episode with
    // the old farm horse, and the first opens with a cut scene.
    level->Cam2 = i % 6 == 5;
    level->chooseoldplayer = i == 9;
    level->HasCutScene = i == 0;
    level->CutScenePrefeb = i == 0 ? cutScene : nullptr;

    // A slot plays its activity's own object, built with its scenery; the
    // gauge-press stand-in stands by a prop for activities not in the game.
    const eng::Template* own = w.resources().LoadTemplate(std::string("Gameplay/Activity/") + slot.activity);
    if (!own) BuildProp(*Marker(w, *levelObj, "Prop", spot + ahead * 6, facing), slot.activity);
    const eng::Template* activity = own ? own : standIn;
    if (activity) {
      eng::GameObject* act = w.Spawn(*activity, &levelObj->transform());
      act->transform().SetPosition(spot + ahead * 6);
      act->transform().SetRotation(facing);
      // Built up front but left inactive, so the activities of other levels don't run while one is
      // being played.
      act->SetActive(false);
      level->ActObject = act;
    }
    // The list index is the level's place in the episode, and the scene takes the front entry as
    // the first level when it places the jump lesson.
    gm.levels.emplace_back(level);
    const float between = (static_cast<float>(i) + 0.5f) / 18.0f * 2 * eng::kPi;
    // Half a step on: the first gem is at 10 degrees, between levels at 0 and 20, and the last at
    // 350, which closes the ring. The gems hang under the common parent, so switching a level off
    // doesn't hide them.
    Pickup(w, *all, {kRingRadius * std::sin(between), 0, kRingRadius * std::cos(between)});
  }
}
