/*
 * Registers the cannonball and muzzle-flash templates and assembles cannons from primitive shapes.
 * AddCannon loads both templates by name and hands them to the Canon component, so
 * RegisterCannonContent must run first. The firing itself is left to that component, which gets
 * its timing and force from the settings.
 */
#include "content/CannonContent.h"
#include "content/Effects.h"
#include "content/Palette.h"

#include "activities/Canon.h"
#include "activities/CanonBall.h"
#include "content/UnicornTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/DestroyAfterDelay.h"

namespace {

using eng::Primitive;

const eng::Color kIron{0.18f, 0.18f, 0.2f, 1};

void BuildCanonBall(eng::GameObject& root) {
  root.tag = "CanonBall";
  // The sphere is 0.5 across, so the collider's radius is half that; change the two together.
  MeshPart(root, "Ball", Primitive::Sphere, {}, {0.5f, 0.5f, 0.5f}, kIron);
  root.AddComponent<eng::SphereCollider>()->radius = 0.25f;
  auto* rb = root.AddComponent<eng::RigidBody>();
  rb->mass = 1;
  root.AddComponent<CanonBall>();
}

void BuildShootVfx(eng::GameObject& root) {
  fx::Sparks(root, {1, 0.75f, 0.3f, 1}, {1, 0.95f, 0.7f, 1}, 0.5f, 24);
  root.AddComponent<DestroyAfterDelay>()->delay = 0.6f;
}

}  // namespace

void RegisterCannonContent(eng::Resources& r) {
  r.AddTemplate("Gameplay/CanonBall", {"CanonBall", BuildCanonBall});
  r.AddTemplate("Gameplay/CanonShootVfx", {"CanonShootVfx", BuildShootVfx});
}

Canon* AddCannon(eng::GameObject& parent, eng::Vec3 at, eng::Vec3 euler, const CannonSettings& settings) {
  eng::World& w = parent.world();
  eng::GameObject* cannon = w.CreateObject("Canon", &parent.transform());
  cannon->transform().SetLocalPosition(at);
  cannon->transform().SetLocalEulerAngles(euler);
  // A cylinder stands upright by default, so the 90-degree roll lays its axis sideways like an
  // axle. The wheel is 0.9 across and centred 0.45 up, which rests its rim on the ground.
  for (float x : {-0.55f, 0.55f})
    MeshPart(*cannon, "Wheel", Primitive::Cylinder, {x, 0.45f, 0}, {0.9f, 0.08f, 0.9f}, palette::kWood, {0, 0, 90});
  MeshPart(*cannon, "Carriage", Primitive::Box, {0, 0.5f, -0.1f}, {0.9f, 0.35f, 1.2f}, palette::kWood);
  // Tipping the upright cylinder by 80 degrees leaves it 10 short of level, the same 10 degrees
  // the muzzle is raised below. Alter one and the shots no longer follow the barrel.
  MeshPart(*cannon, "Barrel", Primitive::Cylinder, {0, 0.9f, 0.3f}, {0.5f, 0.8f, 0.5f}, kIron, {80, 0, 0});
  eng::GameObject* muzzle = w.CreateObject("ShootingSpot", &cannon->transform());
  // Just past the barrel's mouth, tilted up a little like the barrel.
  muzzle->transform().SetLocalPosition({0, 1.05f, 1.2f});
  muzzle->transform().SetLocalEulerAngles({-10, 0, 0});
  auto* canon = cannon->AddComponent<Canon>();
  canon->CanonBall = w.resources().LoadTemplate("Gameplay/CanonBall");
  canon->Shootvfx = w.resources().LoadTemplate("Gameplay/CanonShootVfx");
  canon->FireTimeInterval = settings.FireTimeInterval;
  canon->force = settings.force;
  canon->startTime = settings.startTime;
  canon->ShootingSpot = muzzle;
  return canon;
}
