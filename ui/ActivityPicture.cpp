/*
 * Builds an activity's picture out of plain UI shapes and rebuilds it when the sprite name on its
 * image changes. Update compares that name with the last one drawn and passes a new one to
 * Compose, which destroys the old scene, colours the image itself as the sky, lays the ground and
 * calls one painter picked by a part of the name. The painters go through Shape and place things
 * in fractions of the picture, with later shapes lying over earlier ones, so the order of calls is
 * the depth order. The episode is read only while composing, so a change of episode alone redraws
 * nothing.
 */
#include "ui/ActivityPicture.h"

#include <algorithm>
#include <array>

#include "core/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;

// The colours of one episode, matching its activity objects in the level.
struct Landscape {
  // Goes onto the component's own image; the other colours go onto shapes inside it.
  Color sky;
  Color ground;
  Color mat;    // trampoline
  // Also colours the trees of the fallback scenery.
  Color crown;  // apple tree
  // Shared by the magic lake and the water of the sheep rescue.
  Color lake;
  Color rival;
};

// The farm, the forest and the snowy hills.
constexpr std::array<Landscape, 3> kLandscapes = {{
    {{0.6f, 0.82f, 1, 1},
     {0.45f, 0.75f, 0.3f, 1},
     {0.25f, 0.4f, 0.95f, 1},
     {0.2f, 0.6f, 0.25f, 1},
     {0.3f, 0.6f, 0.95f, 1},
     {0.35f, 0.2f, 0.45f, 1}},
    {{0.45f, 0.65f, 0.6f, 1},
     {0.15f, 0.45f, 0.25f, 1},
     {0.9f, 0.35f, 0.6f, 1},
     {0.85f, 0.5f, 0.15f, 1},
     {0.35f, 0.45f, 0.8f, 1},
     {0.2f, 0.25f, 0.45f, 1}},
    {{0.75f, 0.8f, 0.92f, 1},
     {0.92f, 0.95f, 1, 1},
     {0.3f, 0.8f, 0.8f, 1},
     {0.75f, 0.85f, 0.8f, 1},
     {0.55f, 0.75f, 0.95f, 1},
     {0.55f, 0.6f, 0.75f, 1}},
}};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSparkle{0.75f, 0.45f, 1, 1};
constexpr Color kGold{1, 0.85f, 0.3f, 1};
constexpr Color kWood{0.45f, 0.3f, 0.15f, 1};

// One shape of the picture, placed by the fractions of the picture it spans
// so that the same scene fits every frame size. The sprite name picks the
// drawn shape: "dot" is round, "bg" a plain rectangle, anything else rounded.
void Shape(GameObject& parent, const char* sprite, Vec2 from, Vec2 to, Color color) {
  GameObject* o = parent.world().CreateObject(sprite, &parent.transform());
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = from;
  r->anchorMax = to;
  // With the anchors apart, a zero sizeDelta makes the rect exactly the anchor box: {0.2, 0.32} to
  // {0.8, 0.4} covers 60% of the width and 8% of the height in any frame.
  r->sizeDelta = {0, 0};
  auto* img = o->AddComponent<eng::Image>();
  img->sprite = sprite;
  img->color = color;
  // The picture sits on buttons, and a shape that caught raycasts could take the tap meant for the
  // button.
  img->raycastTarget = false;
}

// `at` is the bottom middle of the body, which is 2 * size wide and size high; the head and horn
// reach out to the right. At {0.48, 0.6} with size 0.14 the body spans x 0.34 to 0.62 and the
// horn's tip is at y 0.838.
void Unicorn(GameObject& p, Vec2 at, float size) {
  Shape(p, "dot_body", {at.x - size, at.y}, {at.x + size, at.y + size}, kWhite);
  Shape(p, "dot_head", {at.x + 0.6f * size, at.y + 0.6f * size}, {at.x + 1.2f * size, at.y + 1.3f * size}, kWhite);
  Shape(p, "bg_horn", {at.x + 0.95f * size, at.y + 1.25f * size}, {at.x + 1.05f * size, at.y + 1.7f * size}, kGold);
}

void Trampoline(GameObject& p, const Landscape& land) {
  Shape(p, "bg_leg", {0.25f, 0.2f}, {0.29f, 0.34f}, {0.15f, 0.15f, 0.18f, 1});
  Shape(p, "bg_leg", {0.71f, 0.2f}, {0.75f, 0.34f}, {0.15f, 0.15f, 0.18f, 1});
  Shape(p, "dot_frame", {0.15f, 0.3f}, {0.85f, 0.42f}, {0.15f, 0.15f, 0.18f, 1});
  // Drawn after the frame and inset by 0.05 at the sides and 0.02 above and below, so the dark rim
  // stays visible.
  Shape(p, "dot_mat", {0.2f, 0.32f}, {0.8f, 0.4f}, land.mat);
  Unicorn(p, {0.48f, 0.6f}, 0.14f);
}

void KickTree(GameObject& p, const Landscape& land) {
  Shape(p, "bg_trunk", {0.55f, 0.2f}, {0.65f, 0.55f}, kWood);
  Shape(p, "dot_crown", {0.36f, 0.45f}, {0.86f, 0.9f}, land.crown);
  // The first three apples lie inside the crown; the last, at {0.3, 0.14}, lies on the ground,
  // which reaches up to 0.35.
  for (Vec2 a : {Vec2{0.45f, 0.6f}, Vec2{0.62f, 0.75f}, Vec2{0.72f, 0.55f}, Vec2{0.3f, 0.14f}})
    Shape(p, "dot_apple", a, {a.x + 0.08f, a.y + 0.08f}, {0.9f, 0.1f, 0.1f, 1});
  Unicorn(p, {0.25f, 0.22f}, 0.12f);
}

void MagicLake(GameObject& p, const Landscape& land) {
  Shape(p, "dot_lake", {0.3f, 0.12f}, {0.95f, 0.34f}, land.lake);
  // The lowest sparkle starts at 0.4, clear of the lake's top edge at 0.34.
  for (Vec2 s : {Vec2{0.45f, 0.5f}, Vec2{0.6f, 0.62f}, Vec2{0.75f, 0.48f}, Vec2{0.55f, 0.4f}})
    Shape(p, "dot_sparkle", s, {s.x + 0.07f, s.y + 0.07f}, kSparkle);
  Unicorn(p, {0.18f, 0.3f}, 0.12f);
}

void Duel(GameObject& p, const Landscape& land) {
  Unicorn(p, {0.2f, 0.3f}, 0.12f);
  Shape(p, "dot_rival", {0.62f, 0.3f}, {0.88f, 0.43f}, land.rival);
  Shape(p, "dot_rivalhead", {0.56f, 0.38f}, {0.68f, 0.52f}, land.rival);
  // The two sparks fill the gap between the unicorn's head, which ends at x 0.344, and the rival's
  // head, which starts at 0.56.
  for (float x : {0.38f, 0.46f}) Shape(p, "dot_magic", {x, 0.45f}, {x + 0.07f, 0.52f}, kSparkle);
}

void Scenery(GameObject& p, const Landscape& land) {
  for (float x : {0.12f, 0.3f, 0.78f}) {
    Shape(p, "bg_trunk", {x + 0.025f, 0.3f}, {x + 0.045f, 0.45f}, kWood);
    // Crown and trunk share the centre x + 0.035. The trunk runs up to 0.45 and the crown starts
    // at 0.42, so drawing the crown second hides the joint.
    Shape(p, "dot_crown", {x - 0.02f, 0.42f}, {x + 0.09f, 0.62f}, land.crown);
  }
  Unicorn(p, {0.52f, 0.3f}, 0.08f);
}

// --- The throwing and trigger activities -----------------------------------------

constexpr Color kRed{0.9f, 0.15f, 0.15f, 1};
constexpr Color kGrey{0.55f, 0.52f, 0.5f, 1};
constexpr Color kRock{0.6f, 0.6f, 0.62f, 1};

// Uses fixed colours; the episode still shows in the sky and ground that Compose lays.
void CatchGame(GameObject& p, const Landscape&) {
  Unicorn(p, {0.2f, 0.3f}, 0.12f);
  Unicorn(p, {0.72f, 0.3f}, 0.12f);
  Shape(p, "dot_ball", {0.48f, 0.7f}, {0.56f, 0.78f}, {1, 0.45f, 0.2f, 1});
}

void FarmThrow(GameObject& p, const Landscape&) {
  // Each x is the left edge of a plot 0.22 wide, and the crops stand on its top edge at 0.22.
  for (float x : {0.45f, 0.72f}) {
    Shape(p, "bg_field", {x, 0.1f}, {x + 0.22f, 0.22f}, {0.45f, 0.3f, 0.18f, 1});
    Shape(p, "bg_crop", {x + 0.04f, 0.22f}, {x + 0.07f, 0.3f}, kGold);
    Shape(p, "bg_crop", {x + 0.14f, 0.22f}, {x + 0.17f, 0.3f}, kGold);
  }
  Shape(p, "dot_sack", {0.35f, 0.55f}, {0.45f, 0.68f}, {0.75f, 0.62f, 0.4f, 1});
  Unicorn(p, {0.2f, 0.3f}, 0.12f);
}

void SwipeShoot(GameObject& p, const Landscape&) {
  for (float x : {0.3f, 0.5f, 0.7f}) {
    Shape(p, "dot_target", {x, 0.55f}, {x + 0.14f, 0.75f}, kRed);
    // Inset in the red disc around the same centre, so a red ring remains; drawn first, it would
    // be hidden.
    Shape(p, "dot_target", {x + 0.035f, 0.6f}, {x + 0.105f, 0.7f}, kWhite);
  }
  Shape(p, "dot_ball", {0.45f, 0.15f}, {0.53f, 0.25f}, kWhite);
}

void Well(GameObject& p, const Landscape&) {
  Shape(p, "bg_well", {0.3f, 0.12f}, {0.55f, 0.35f}, kRock);
  Shape(p, "bg_roof", {0.27f, 0.6f}, {0.58f, 0.66f}, {0.7f, 0.25f, 0.2f, 1});
  // The posts span exactly from the wall's top at 0.35 to the roof's underside at 0.6, so moving
  // either means moving them too.
  Shape(p, "bg_post", {0.31f, 0.35f}, {0.33f, 0.6f}, kWood);
  Shape(p, "bg_post", {0.52f, 0.35f}, {0.54f, 0.6f}, kWood);
  Shape(p, "dot_wheel", {0.55f, 0.38f}, {0.68f, 0.56f}, kWood);
  Shape(p, "bg_water", {0.7f, 0.12f}, {0.92f, 0.26f}, {0.25f, 0.55f, 0.95f, 1});
}

void Donkey(GameObject& p, const Landscape&) {
  Shape(p, "dot_body", {0.3f, 0.2f}, {0.65f, 0.4f}, kGrey);
  Shape(p, "dot_head", {0.6f, 0.3f}, {0.78f, 0.45f}, kGrey);
  Shape(p, "bg_ear", {0.64f, 0.44f}, {0.67f, 0.58f}, kGrey);
  Shape(p, "bg_ear", {0.7f, 0.44f}, {0.73f, 0.58f}, kGrey);
  for (float y : {0.6f, 0.7f, 0.8f}) Shape(p, "bg_zzz", {0.82f, y}, {0.87f, y + 0.05f}, kWhite);
}

void SheepRescue(GameObject& p, const Landscape& land) {
  Shape(p, "dot_lake", {0.45f, 0.1f}, {0.95f, 0.32f}, land.lake);
  // Lies wholly within the lake's box and after it in order, so the sheep appears in the water.
  Shape(p, "dot_sheep", {0.62f, 0.18f}, {0.78f, 0.3f}, kWhite);
  Shape(p, "dot_ring", {0.4f, 0.55f}, {0.5f, 0.68f}, kRed);
  Unicorn(p, {0.2f, 0.3f}, 0.12f);
}

void Track(GameObject& p, bool balloons) {
  Shape(p, "bg_path", {0.42f, 0.04f}, {0.58f, 0.35f}, {0.85f, 0.75f, 0.55f, 1});
  const Color colours[3] = {kRed, {0.3f, 0.6f, 0.95f, 1}, kGold};
  for (int i = 0; i < 3; ++i) {
    // The targets start at x 0.25, 0.47 and 0.69. Balloons hang higher and are taller than wide,
    // each in its own colour; fruit is gold, red, gold.
    const float x = 0.25f + 0.22f * static_cast<float>(i), y = balloons ? 0.55f : 0.4f;
    Shape(p, "dot_target", {x, y}, {x + 0.1f, y + (balloons ? 0.16f : 0.1f)},
          balloons ? colours[i] : (i == 1 ? kRed : kGold));
  }
}

// A case-sensitive search anywhere in the name, so prefixes and episode endings such as those of
// "ActPic_kicktree_E0" do not matter.
bool Names(const std::string& sprite, const char* activity) { return sprite.find(activity) != std::string::npos; }

}  // namespace

void ActivityPicture::Update() {
  auto* img = gameObject().GetComponent<eng::Image>();
  // shown_ is empty until the first composition, so even an empty sprite name is drawn once.
  if (img && (!shown_ || img->sprite != *shown_)) Compose(img->sprite);
}

void ActivityPicture::Compose(const std::string& sprite) {
  shown_ = sprite;
  if (scene_) world().Destroy(scene_.get());
  // A negative episode means the current one. The clamp below then keeps the index in the table:
  // episode 3 would use the last landscape, index 2.
  const int shown = episode < 0 ? GameConstants::CurrentEpisode() : episode;
  const Landscape& land =
      kLandscapes[static_cast<std::size_t>(std::clamp(shown, 0, static_cast<int>(kLandscapes.size()) - 1))];
  // Not checked for null, because Update calls this only after finding the image.
  gameObject().GetComponent<eng::Image>()->color = land.sky;

  GameObject* scene = world().CreateObject("Scene", &transform());
  scene->AddComponent<eng::UIRect>()->Stretch();
  // Behind whatever the picture carries: a name, a lock.
  scene->transform().SetAsFirstSibling();
  // The shapes are children of this object, so the next Compose can clear the whole picture with
  // one Destroy.
  scene_ = scene;
  Shape(*scene, "bg_ground", {0.04f, 0.04f}, {0.96f, 0.35f}, land.ground);
  // The first match wins and an unknown name falls through to Scenery. "DonkeyWell" and
  // "SleepyDonkey" share a word, so they are tested in full.
  if (Names(sprite, "Act5"))
    Trampoline(*scene, land);
  else if (Names(sprite, "kicktree"))
    KickTree(*scene, land);
  else if (Names(sprite, "Act3"))
    MagicLake(*scene, land);
  else if (Names(sprite, "Battle"))
    Duel(*scene, land);
  else if (Names(sprite, "CatchCatch"))
    CatchGame(*scene, land);
  else if (Names(sprite, "FarmThrow"))
    FarmThrow(*scene, land);
  else if (Names(sprite, "SwipeShoot"))
    SwipeShoot(*scene, land);
  else if (Names(sprite, "DonkeyWell"))
    Well(*scene, land);
  else if (Names(sprite, "SleepyDonkey"))
    Donkey(*scene, land);
  else if (Names(sprite, "SheepRescue"))
    SheepRescue(*scene, land);
  else if (Names(sprite, "FruitTrack") || Names(sprite, "BalloonTrack"))
    Track(*scene, Names(sprite, "BalloonTrack"));
  else
    Scenery(*scene, land);
}
