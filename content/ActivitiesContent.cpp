// Builders of the gauge and tap-bar activities, in this order: effects,
// the battle, the trampoline, tree kicking, horn magic, and the
// level-end screens with their registration at the end.
#include "content/ActivitiesContent.h"

#include "content/Effects.h"
#include "content/Palette.h"

#include <string>

#include "activities/Act3.h"
#include "activities/Act5.h"
#include "activities/Battle.h"
#include "activities/EatFruit.h"
#include "activities/EnemyMethods.h"
#include "activities/Projectile.h"
#include "activities/StartFight.h"
#include "activities/Stats.h"
#include "activities/kick2tree.h"
#include "activities/kicktree.h"
#include "content/ActivitiesSettings.h"
#include "content/AdsContent.h"
#include "content/CannonContent.h"
#include "content/CharacterClips.h"
#include "content/EnergyBar.h"
#include "content/GameplayUi.h"
#include "content/RewardsContent.h"
#include "content/RivalModel.h"
#include "content/SceneBits.h"
#include "content/ThrowsContent.h"
#include "content/UnicornModel.h"
#include "content/UnicornTemplates.h"
#include "core/GameConstants.h"
#include "level/FailedHint.h"
#include "level/GameManagerScript.h"
#include "menu/Header.h"
#include "menu/MenuManagerScript.h"
#include "menu/UniversalHealthManger.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "player/DestroyAfterDelay.h"
#include "ui/ActCompleted.h"
#include "ui/ActivityPicture.h"
#include "ui/BouncyWords.h"
#include "ui/PauseScreen.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

// Fully opaque; ScreenBase and AddRewardPanel both use it, so the end screens and the reward panel
// share one background.
const Color kScreenPanel{0.12f, 0.1f, 0.25f, 1};
const Color kWarn{0.9f, 0.35f, 0.35f, 1};
const Color kMagic{0.75f, 0.45f, 1, 0.85f};
// One unlock-bar picture per roster unicorn: a skin without one could never
// be earned there.
constexpr int kSkins = kRosterSize;

// The volume that starts an activity. Activity objects face along the
// level's spawn direction with the player 6 m behind their centre, so the
// volume reaches back over the spawn spot.
void StartVolume(GameObject& root) {
  // The box reaches from z -7 to z -1 and 2.5 m to either side, so a player arriving at z -6 is
  // already inside it. It is a trigger so that it detects the player without blocking the way. The
  // volume goes on the same object as the activity component that starts from it.
  auto* box = root.AddComponent<eng::BoxCollider>();
  box->isTrigger = true;
  box->center = {0, 1.5f, -4};
  box->size = {5, 3, 6};
}

// A glowing ring that marks where the activity happens.
GameObject* MarkerRing(GameObject& parent, Vec3 at) {
  // The ring is a child of the given parent and disappears when that parent is turned off. Callers
  // that switch it separately keep the returned pointer in the activity's vfx field.
  return MeshPart(parent, "vfx", Primitive::Cylinder, at, {2.2f, 0.03f, 2.2f}, palette::kMarker);
}

// A quick squash of a scene object around its authored scale.
void Wobble(GameObject& o, Vec3 base, float amount) {
  // The caller passes the resting scale instead of having it read here: a second wobble may begin
  // while the first is still running, and reading the swollen size as the base would make the
  // object grow with each press. The object can also be destroyed before the first tween ends, so
  // the way back checks the reference.
  eng::tween::ScaleTo(o, base * (1 + amount), 0.12f,
                      {.ease = eng::Ease::OutQuad, .onComplete = [ref = eng::Ref<GameObject>(&o), base] {
                         if (ref) eng::tween::ScaleTo(*ref, base, 0.2f, {.ease = eng::Ease::OutBounce});
                       }});
}

// --- Effects -------------------------------------------------------------------

void BuildMagicBall(GameObject& root) {
  // Two concentric spheres, a translucent glow around a white core. The collider's radius of 0.3
  // is half the glow's 0.6 scale, so the hit area follows the glow and not the smaller core.
  // Gravity is off, so the shot does not sink on its way to the target. The explosion is found by
  // its path, which must match the one in RegisterActivitiesContent.
  root.tag = "DamageProjectile";
  MeshPart(root, "Glow", Primitive::Sphere, {}, {0.6f, 0.6f, 0.6f}, kMagic);
  MeshPart(root, "Core", Primitive::Sphere, {}, {0.3f, 0.3f, 0.3f}, {1, 1, 1, 1});
  root.AddComponent<eng::SphereCollider>()->radius = 0.3f;
  auto* rb = root.AddComponent<eng::RigidBody>();
  rb->useGravity = false;
  auto* p = root.AddComponent<Projectile>();
  p->hitExplosion = root.world().resources().LoadTemplate("Battle/HitExplosion");
  // A shot that flies past everything is gone after a while.
  root.AddComponent<DestroyAfterDelay>()->delay = 6;
}

// The burst removes itself, so whoever spawns it need not keep hold of it.
void BuildHitExplosion(GameObject& root) {
  fx::Sparks(root, palette::kGold, kMagic, 0.6f, 40);
  root.AddComponent<DestroyAfterDelay>()->delay = 0.8f;
}

void BuildLevelCompletedVfx(GameObject& root) {
  // Both emitters sit on one child, raised above the root and moved forward, while the timer is on
  // the root. When the timer runs out, the confetti and the sparks go together.
  GameObject* stars = Mark(root, "Stars", {0, 3, 2});
  fx::Confetti(*stars, {palette::kGold, kMagic, {0.4f, 0.9f, 1, 1}}, 90).radius = 3;
  fx::Sparks(*stars, palette::kGold, {1, 1, 1, 1}, 0.5f, 30);
  root.AddComponent<DestroyAfterDelay>()->delay = 3;
}

// --- Battle --------------------------------------------------------------------

GameObject* BuildBattleRival(GameObject& parent, Color coat) {
  // Placed on the far side of the arena and turned half round, so that it looks back toward the
  // player's side. The capsule stands 3.2 high about a centre at 1.5, so it reaches slightly below
  // the ground and leaves no gap at the feet.
  GameObject* rival = Mark(parent, "Rival", {0, 0, 4}, {0, 180, 0});
  rival->tag = "Enemy";
  BuildRival(*rival, coat);
  auto* body = rival->AddComponent<eng::CapsuleCollider>();
  body->center = {0, 1.5f, 0};
  body->radius = 0.9f;
  body->height = 3.2f;
  return rival;
}

// A screen panel with one health bar, hidden until the fight starts.
eng::Image* HealthPanel(GameObject& parent, const char* name, const char* titleKey, eng::Vec2 anchor, Color bar,
                        GameObject*& panelOut) {
  // There are two results because they serve different ends: the returned image is the part whose
  // fill amount shows the health, and panelOut is the whole canvas, which has to be switched on to
  // make the bar visible. The bar is built full. The panel is turned off last, once its contents
  // are in place.
  GameObject* panel = parent.world().CreateObject(name, &parent.transform());
  ui::MakeCanvas(*panel, 2);
  panel->AddComponent<eng::UIRect>()->Stretch();
  GameObject* box = ui::Rect(*panel, "Box", ui::At(anchor, {0, -60}, {360, 70}));
  ui::Picture(*box, "Back", ui::Fill(), palette::kPanel);
  ui::Translate(ui::Label(*box, "Title", ui::At({0.5f, 1}, {0, -18}, {340, 30}), "", 22), titleKey);
  ui::Picture(*box, "BarBack", ui::At({0.5f, 0}, {0, 20}, {320, 18}), palette::kBarBack);
  eng::Image* fill = ui::FillBar(*box, "Bar", ui::At({0.5f, 0}, {0, 20}, {320, 18}), bar, 1);
  panel->SetActive(false);
  panelOut = panel;
  return fill;
}

void BuildBattle(GameObject& root) {
  // The episode is asked for when the builder runs, so one registered template can serve every
  // episode. It picks both the settings and the coat. The coat index wraps at three, so episode
  // index 1 gets the second colour and an index of 3 would start over with the first.
  const int ep = BuildingEpisode();
  const BattleSettings& s = AtLevel(kBattle, ep);
  const Color coats[3] = {{0.35f, 0.2f, 0.45f, 1}, {0.2f, 0.25f, 0.45f, 1}, {0.85f, 0.9f, 1, 1}};
  eng::Resources& res = root.world().resources();
  auto* battle = root.AddComponent<Battle>();
  battle->ActStatement = "BATTLEWON";

  MeshPart(root, "Arena", Primitive::Cylinder, {0, 0.02f, 0}, {9, 0.02f, 9}, {0.8f, 0.7f, 0.5f, 1});
  for (int i = 0; i < 8; ++i) {
    // The eight torches stand 45 degrees apart, just inside the edge of an arena 9 wide. Sine goes
    // to x and cosine to z, so torch 0 is straight ahead at z 4.4 and torch 2 is at x 4.4.
    const float a = i * 45.0f * eng::kDeg2Rad;
    MeshPart(root, "Torch", Primitive::Cylinder, {4.4f * std::sin(a), 0.8f, 4.4f * std::cos(a)}, {0.15f, 0.8f, 0.15f},
             {0.4f, 0.3f, 0.2f, 1});
  }

  GameObject* rival = BuildBattleRival(root, coats[ep % 3]);
  auto* enemyStats = rival->AddComponent<Stats>();
  auto* anim = rival->AddComponent<eng::Animator>();
  // The rival's animation set. SmallAttack, HeavyAttack, Hit and Win hand back to Idle when they
  // end, while Lie_Down names no next state, so a beaten rival is not stood up again by the
  // animator. The attack events carry the names SmallMagic and BigMagic; AddBattleRig gives the
  // player's side the same states and events, so a change to one should be made in both.
  anim->AddState("Idle", 1, true);
  anim->AddState("SmallAttack", 0.6f, false).next = "Idle";
  anim->AddEvent("SmallAttack", 0.5f, "SmallMagic");
  anim->AddState("HeavyAttack", 0.9f, false).next = "Idle";
  anim->AddEvent("HeavyAttack", 0.6f, "BigMagic");
  anim->AddState("Hit", 0.5f, false).next = "Idle";
  anim->AddState("Lie_Down", 1, false);
  anim->AddState("Win", 1, false).next = "Idle";
  AnimateStates(*anim);
  enemyStats->magicAttack = res.LoadTemplate("Battle/MagicBall");
  // The spot is 1.6 ahead of the rival, clear of its own capsule: the ball's radius is 0.3, so its
  // near edge starts at 1.3, outside the capsule's 0.9.
  enemyStats->magicSpot = Mark(*rival, "magicSpot", {0, 1.6f, 1.6f});
  enemyStats->magicForce = 500;
  // Maximum and current health are set together so the rival enters the duel with a full bar.
  enemyStats->maxHealth = s.rivalHealth;
  enemyStats->currentHealth = s.rivalHealth;
  auto* enemy = rival->AddComponent<EnemyMethods>();
  enemy->LowerRange = s.LowerRange;
  enemy->UpperRange = s.UpperRange;
  battle->Enemy = enemy;

  GameObject* evilPanel = nullptr;
  // The rival's panel hangs from the top edge of the screen. The player's is anchored lower, at
  // 0.82 of the height, so that the two do not cover each other.
  enemyStats->Health = HealthPanel(root, "EvilScreenHealth", "RIVAL", {0.5f, 1}, kWarn, evilPanel);
  enemyStats->HealthBg = enemyStats->Health;
  GameObject* vsPanel = nullptr;
  // Just the panel object is passed on to the battle here; the fill image that this call returns
  // is not kept.
  HealthPanel(root, "BattleHealth", "MAGICDUEL", {0.5f, 0.82f}, palette::kGo, vsPanel);
  battle->HealthBar = vsPanel;

  // The two marks are 6 m apart and face each other across the arena's centre. The camera mark
  // stands off to the side at x 8, turned back toward the centre and tilted slightly down, which
  // puts both fighters in profile.
  battle->playerPosition = Mark(root, "PlayerMark", {0, 0, -3});
  battle->enemyPostion = Mark(root, "EnemyMark", {0, 0, 3}, {0, 180, 0});
  battle->fightCamPost = Mark(root, "FightCam", {8, 3.5f, 0}, {12, -90, 0});

  // The trigger sits on a child and not on the root, which carries Battle and the rival. The ring
  // hangs under the same child, so turning that child off removes the trigger and its marker and
  // leaves the arena standing. The ring lies at z -3, where the player's mark is.
  GameObject* volume = Mark(root, "StartFight", {});
  StartVolume(*volume);
  auto* start = volume->AddComponent<StartFight>();
  start->battle = battle;
  start->EvilScreenHealth = evilPanel;
  MarkerRing(*volume, {0, 0.05f, -3});
}

// --- Trampoline ----------------------------------------------------------------

void BuildTrampoline(GameObject& root) {
  const int ep = BuildingEpisode();
  const TrampolineSettings& s = AtLevel(kTrampoline, ep);
  const Color mats[3] = {{0.25f, 0.4f, 0.95f, 1}, {0.9f, 0.35f, 0.6f, 1}, {0.3f, 0.8f, 0.8f, 1}};
  // Unlike in the battle, the activity component and its trigger share the root object here.
  auto* act = root.AddComponent<Act5>();
  StartVolume(root);
  act->maxHunger = s.maxHunger;
  act->syncTime = s.syncTime;
  act->repositonSpeed = s.repositonSpeed;
  act->ActStatement = "TRAMPOLINEWON";
  act->LoseStatement = "TRAMPOLINELOST";

  GameObject* frame =
      MeshPart(root, "Trampoline", Primitive::Cylinder, {0, 0.35f, 0}, {3.2f, 0.06f, 3.2f}, {0.15f, 0.15f, 0.18f, 1});
  // The mat is a separate object from the frame, a little smaller and higher, so that shaking it
  // leaves the frame and the collider on the frame at their proper size.
  GameObject* mat = MeshPart(root, "Mat", Primitive::Cylinder, {0, 0.42f, 0}, {2.8f, 0.03f, 2.8f}, mats[ep % 3]);
  for (int i = 0; i < 4; ++i) {
    // The offset of 45 puts the legs on the diagonals. The first one lands at 1.3 times the sine
    // of 45 degrees, about 0.92 on both x and z, which is under the frame.
    const float a = (45 + 90 * i) * eng::kDeg2Rad;
    MeshPart(root, "Leg", Primitive::Cylinder, {1.3f * std::sin(a), 0.17f, 1.3f * std::cos(a)}, {0.1f, 0.17f, 0.1f},
             {0.15f, 0.15f, 0.18f, 1});
  }
  // The size is in the frame's own scaled space. With a frame scale of 3.2, 0.06 and 3.2, the box
  // comes to a flat slab 3.2 wide and 0.12 high, so changing the frame's scale changes the
  // collider too.
  auto* bed = frame->AddComponent<eng::BoxCollider>();
  bed->size = {1, 2, 1};
  // Each press and each landing shakes the mat.
  act->m_MyEvent.Add(mat, [m = eng::Ref<GameObject>(mat), base = mat->transform().localScale()] {
    if (m) Wobble(*m, base, 0.15f);
  });
  // Slightly above the mat, whose centre is at 0.42, so the hooves do not start inside it. The
  // marker ring uses the same height, or the mat would hide it.
  act->standingPostion = Mark(root, "StandingPoint", {0, 0.5f, 0});
  // The trampoline and the jumps over it stand in the left third of the
  // screen, clear of the gauge in the middle below.
  act->cutCamPosition = LookingAt(root, "CutCam", {4, 4.5f, -7}, {4, 2, 0});
  act->vfx = MarkerRing(root, {0, 0.5f, 0});
}

// --- Tree kicking --------------------------------------------------------------

// The kicking spot is a child of the activity object: a full bar turns it
// off, while the tree and the fallen apples stay.
void BuildKickTree(GameObject& root) {
  const int ep = BuildingEpisode();
  const KickTreeSettings& s = AtLevel(kKickTree, ep);
  const Color crowns[3] = {{0.2f, 0.6f, 0.25f, 1}, {0.85f, 0.5f, 0.15f, 1}, {0.75f, 0.85f, 0.8f, 1}};
  // The component and the trigger both go on this child. The tree and the fallen apples are
  // attached to the root instead, and must stay there to outlast it.
  GameObject* spot = Mark(root, "KickSpot", {});
  auto* act = spot->AddComponent<kicktree>();
  StartVolume(*spot);
  act->maxHunger = s.maxHunger;
  act->syncTime = s.syncTime;
  act->repositonSpeed = s.repositonSpeed;
  act->LoseStatement = "TREELOST";

  GameObject* tree = Mark(root, "Tree", {0, 0, 1.5f});
  MeshPart(*tree, "Trunk", Primitive::Cylinder, {0, 1.5f, 0}, {0.6f, 1.5f, 0.6f}, palette::kTrunk);
  GameObject* crown = MeshPart(*tree, "Crown", Primitive::Sphere, {0, 4, 0}, {3, 2.5f, 3}, crowns[ep % 3]);
  tree->AddComponent<kick2tree>();
  tree->AddComponent<eng::CapsuleCollider>()->radius = 0.35f;
  // The tree starts hidden, and the activity receives it in TreeAnimator. The apples are added
  // under it afterwards; being its children, they stay out of sight until the tree is shown.
  tree->SetActive(false);
  act->TreeAnimator = tree;
  GameObject* apples = Mark(*tree, "applegone", {});
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 51 degrees make 357, so the apples ring the crown almost evenly, with a last
    // gap of 54. The remainder by three staggers their heights over 3.6, 3.9 and 4.2.
    const float a = i * 51.0f * eng::kDeg2Rad;
    MeshPart(*apples, "Apple", Primitive::Sphere, {1.3f * std::sin(a), 3.6f + 0.3f * (i % 3), 1.3f * std::cos(a)},
             {0.3f, 0.3f, 0.3f}, {0.9f, 0.1f, 0.1f, 1});
  }
  act->applegone = apples;
  // The apples land around the kicking unicorn, who eats them.
  GameObject* fallen = Mark(root, "applefall", {0, 0, -0.5f});
  // The lying apples have their own parent below the trigger object, so EatFruit can be given the
  // fruit alone, apart from the object it runs on.
  GameObject* lying = Mark(*fallen, "Apples", {});
  for (int i = 0; i < 7; ++i) {
    const float a = i * 51.0f * eng::kDeg2Rad;
    MeshPart(*lying, "Apple", Primitive::Sphere, {1.4f * std::sin(a), 0.15f, 1.4f * std::cos(a)}, {0.3f, 0.3f, 0.3f},
             {0.9f, 0.1f, 0.1f, 1});
  }
  // The meal's centre is also the kicking unicorn's standing point, and its radius of 2.5 takes in
  // the whole ring of apples at 1.4. The unicorn is therefore already within reach when the object
  // is turned on and need not walk to the fruit.
  auto* meal = fallen->AddComponent<eng::SphereCollider>();
  meal->isTrigger = true;
  meal->radius = 2.5f;
  auto* eat = fallen->AddComponent<EatFruit>();
  eat->fruit = lying;
  // The winning words belong to the meal, while the kicking component is given just the losing
  // ones. A change to how this activity is won has to take both objects into account.
  eat->winStatement = "TREEWON";
  // Turning off this one object hides the fruit and disables the trigger together, so nothing can
  // be eaten before the apples fall.
  fallen->SetActive(false);
  act->applefall = fallen;
  // The same pattern as the trampoline's mat, but gentler: at 0.08 the crown's width of 3 peaks at
  // 3.24 before it settles back. The trunk and the apples are not scaled along with it.
  act->m_MyEvent.Add(crown, [c = eng::Ref<GameObject>(crown), base = crown->transform().localScale()] {
    if (c) Wobble(*c, base, 0.08f);
  });
  act->standingPostion = Mark(root, "StandingPoint", {0, 0, -0.5f}, {0, 180, 0});
  // The unicorn faces the camera with the whole tree behind it, left of
  // the gauge.
  act->cutCamPosition = LookingAt(root, "CutCam", {2, 5, -9}, {4, 2.5f, 0});
  act->vfx = MarkerRing(root, {0, 0.05f, -0.5f});
}

// --- Horn magic ------------------------------------------------------------------

void BuildMagicLake(GameObject& root) {
  const int ep = BuildingEpisode();
  const HornMagicSettings& s = AtLevel(kHornMagic, ep);
  const Color lakes[3] = {{0.3f, 0.6f, 0.95f, 1}, {0.35f, 0.45f, 0.8f, 1}, {0.75f, 0.9f, 1, 1}};
  auto* act = root.AddComponent<Act3>();
  StartVolume(root);
  act->fillspeed = s.fillspeed;
  act->StaminaDrainSpeed = s.StaminaDrainSpeed;
  act->chargespeed = s.chargespeed;
  act->sound = "magic";
  act->ActStatement = "LAKEWON";
  act->ActFailedStatement = "LAKELOST";

  // The bed is visible from the start. The water is slightly smaller and lies slightly higher, so
  // a rim of the bed shows around it once the lake has filled.
  MeshPart(root, "Lake", Primitive::Cylinder, {0, 0.02f, 3}, {6, 0.02f, 4}, {0.5f, 0.45f, 0.35f, 1});
  GameObject* water = Mark(root, "MagicWater", {0, 0, 3});
  MeshPart(*water, "Water", Primitive::Cylinder, {0, 0.06f, 0}, {5.6f, 0.04f, 3.6f}, lakes[ep % 3]);
  // The mist hangs under the water object, so the one switch on MagicWater brings up the surface
  // and its sparkle together.
  fx::Mist(*Mark(*water, "Sparkle", {0, 0.3f, 0}), kMagic, 2.5f);
  water->SetActive(false);
  act->MagicWater = water;
  // Turned a little toward the lake's middle, so the glide from the spawn
  // spot runs and ends on the shore.
  act->standingPostion = Mark(root, "StandingPoint", {0, 0, -0.5f}, {0, 20, 0});
  // From high behind: the unicorn on the left, the lake beyond it above
  // the gauge.
  act->cutCamPosition = LookingAt(root, "CutCam", {-1, 7, -8}, {6, 1, 0});
  act->vfx = MarkerRing(root, {0, 0.05f, -0.5f});
}

// --- Level-end screens -------------------------------------------------------------

struct Screen {
  // Both pointers are borrowed: the objects belong to the world. The PauseScreen component sits on
  // the root, not on the panel, so hiding the panel would not turn the component off. The builders
  // use these pointers directly while building, but hand button callbacks a checked reference.
  GameObject* panel;
  PauseScreen* screen;
};

// The shared base of the three level-end screens: mode 0 is the completed level, 1 the pause and 2
// the failure, and the number is passed on to the PauseScreen. Canvas order 20 places the screens
// above the battle's health panels, at 2, and below the reward panel, at 30. The dimming picture
// is made first so that it lies behind the panel.
Screen ScreenBase(GameObject& root, int mode, const char* titleKey, Color titleColour, float width = 900) {
  ui::MakeCanvas(root, 20);
  root.AddComponent<eng::UIRect>()->Stretch();
  ui::Picture(root, "Dim", ui::Fill(), {0, 0, 0, 0.55f});
  // Opaque, so the activity's own panels and gauge do not show through the words.
  GameObject* panel = &ui::Picture(root, "Panel", ui::Centered({0, 0}, {width, 620}), kScreenPanel)->gameObject();
  auto* screen = root.AddComponent<PauseScreen>();
  screen->pause_ = mode;
  // Every end screen shows the banner; the pause screen also has its moment.
  constexpr int kPauseMode = 1;
  // The pause mode passes its own ad moment; the other two pass an empty optional, which means no
  // moment and not a default one.
  AddAdsCalling(root, true, mode == kPauseMode ? std::optional(AdConstants::States::OnPause) : std::nullopt);
  eng::Text* t = ui::Translate(ui::Label(*panel, "Title", ui::At({0.5f, 1}, {0, -50}, {700, 70}), "", 48), titleKey);
  t->color = titleColour;
  return {panel, screen};
}

// The member pointer lets one helper serve every button in the bottom row. Buttons are 200 wide,
// so the callers' spacing of 230 leaves gaps of 30; anything closer than 200 would overlap. The
// caption key is shown as it stands until Translate replaces it. A press after the screen is gone
// does nothing, because the reference is checked first.
eng::Button* Choice(GameObject& panel, const char* name, float x, const char* captionKey, Color c,
                    eng::Ref<PauseScreen> s, void (PauseScreen::*handler)()) {
  return ui::Translate(ui::Push(panel, name, ui::At({0.5f, 0}, {x, 60}, {200, 70}), captionKey, c,
                                [s, handler] {
                                  if (s) (s.get()->*handler)();
                                }),
                       captionKey);
}

// The screen brings its own energy bar, so the next activity can be paid
// for even where no top bar is left (back from the stable boost); the
// screen's energy mirror is that bar's labels and slots. The level's top
// bar hides under the screen, so the bar's gem count reads like a top
// bar's, with the level's gems already added.
void EnergyMirror(GameObject& panel, PauseScreen& s) {
  UniversalHealthManger* bar = BuildEnergyBar(panel);
  // The bar has to come with a Coins object whose children are named Gems and GemImage. They are
  // looked up by name and used directly, so renaming either in BuildEnergyBar means changing it
  // here too.
  GameObject& coins = *bar->Coins;
  auto* top = coins.AddComponent<Header>();
  top->gemsTxt1 = coins.transform().Find("Gems")->gameObject().GetComponent<eng::Text>();
  top->GemImage = &coins.transform().Find("GemImage")->gameObject();
  // The screen is given the bar's own labels and slots, not copies, so whichever of the two
  // components writes to them, the player sees a single display.
  s.HealthCount = bar->HealthCount;
  s.HealthBits = bar->HealthBits;
  s.Bits = bar->Bits;
  GameObject& row = bar->gameObject();
  ui::Picture(row, "BitsBack", ui::At({0.5f, 0}, {0, -6}, {280, 8}), palette::kBarBack);
  s.HealthBitsRemaing = ui::FillBar(row, "HealthBitsRemaing", ui::At({0.5f, 0}, {0, -6}, {280, 8}), palette::kGo, 1);
}

void LevelProgress(GameObject& panel, PauseScreen& s) {
  GameObject* box = ui::Rect(panel, "LevelProgress", ui::At({0.5f, 1}, {0, -130}, {420, 70}));
  ui::Picture(*box, "Back", ui::At({0.5f, 0.5f}, {0, 0}, {300, 20}), palette::kBarBack);
  eng::Image* filler = ui::FillBar(*box, "LevelFiller", ui::At({0.5f, 0.5f}, {0, 0}, {300, 20}), palette::kGold, 0.5f);
  auto* anim = filler->gameObject().AddComponent<eng::Animator>();
  // "Full" is the name of a state and also of the boolean that drives it. Setting the boolean
  // moves the bar from Half to Full and clearing it moves the bar back, so both transitions are
  // needed. The bar is drawn at 0.5 to agree with the state it starts in.
  anim->AddState("Half", 1, false);
  anim->AddState("Full", 1, false);
  anim->AddTransition({"Half", "Full", "Full", eng::AnimCondition::IfTrue});
  anim->AddTransition({"Full", "Half", "Full", eng::AnimCondition::IfFalse});
  s.LevelFiller = anim;
  AddGiftBarEvents(filler->gameObject(), *box);
  s.CurrentLevel = ui::Label(*box, "CurrentLevel", ui::At({0, 0.5f}, {25, 0}, {50, 50}), "1", 30);
  s.NextLevel = ui::Label(*box, "NextLevel", ui::At({1, 0.5f}, {-25, 0}, {50, 50}), "2", 30);
}

void UnicornUnlock(GameObject& panel, PauseScreen& s, eng::Ref<PauseScreen> ref) {
  GameObject* bg =
      &ui::Picture(panel, "UnicornsBG", ui::Centered({0, 20}, {360, 260}), {0.25f, 0.2f, 0.45f, 1})->gameObject();
  s.UnicornsBG = bg;
  // The pictures are added in roster order, so a position in UnicornsPics is also the unicorn's
  // number in the roster. Each begins hidden and empty and is filled vertically as the unlock
  // advances.
  for (int n = 0; n < kSkins; ++n) {
    // Drawn in the unicorn's roster swatch, as on the roster's cards.
    eng::Image* pic = ui::Picture(*bg, ("Unicorn" + std::to_string(n)).c_str(), ui::Centered({0, 20}, {180, 180}),
                                  kRoster[static_cast<std::size_t>(n)].swatch, "Unicorn" + std::to_string(n));
    pic->type = eng::ImageType::Filled;
    pic->fillMethod = eng::FillMethod::Vertical;
    pic->SetFillAmount(0);
    pic->gameObject().SetActive(false);
    s.UnicornsPics.emplace_back(pic);
  }
  s.FillPercent = ui::Label(*bg, "FillPercent", ui::At({0.5f, 0}, {0, 25}, {200, 40}), "0%", 30);
  s.FillPercent->gameObject().SetActive(false);
  s.VFXBG = &ui::Picture(*bg, "VFXBG", ui::Fill(), {1, 0.9f, 0.5f, 0.3f})->gameObject();
  s.VFXBG->SetActive(false);
  GameObject* after = &ui::Picture(*bg, "VFXBG_AFTER_REWARD", ui::Fill(), {0.6f, 1, 0.6f, 0.3f})->gameObject();
  after->SetActive(false);
  s.VFXBG_AFTER_REWARD.emplace_back(after);
  // Claim and skip stand side by side, covering x -155 to -5 and 5 to 155. The roster button below
  // is centred and covers -100 to 100, so it must not be shown together with them. All three start
  // hidden.
  s.ClaimWithAd = ui::Push(*bg, "ClaimUnicorn", ui::At({0.5f, 0}, {-80, -40}, {150, 50}), "CLAIM", palette::kGo, [ref] {
    if (ref) ref->ClaimUnicornWithAdCall();
  });
  ui::Translate(s.ClaimWithAd.get(), "CLAIM");
  s.SkipRewardButton =
      ui::Push(*bg, "SkipUnicorn", ui::At({0.5f, 0}, {80, -40}, {150, 50}), "NOT NOW", palette::kButton, [ref] {
        if (ref) ref->SkipReward();
      });
  ui::Translate(s.SkipRewardButton.get(), "NOTNOW");
  s.GoToChracter =
      ui::Push(*bg, "GoToRoster", ui::At({0.5f, 0}, {0, -40}, {200, 50}), "MY UNICORNS", palette::kGo, [ref] {
        if (ref) ref->OnClickUnicorn1();
      });
  ui::Translate(s.GoToChracter.get(), "MYUNICORNS");
  for (auto* b : {s.ClaimWithAd.get(), s.SkipRewardButton.get(), s.GoToChracter.get()})
    b->gameObject().SetActive(false);
  // The unlock bar fills once the screen has popped in.
  auto* pop = bg->AddComponent<BouncyWords>();
  pop->delay = 0.8f;
  // The order matters: the first call settles what happens with the unicorn, and the offer follows
  // just if the panel is still there and switched on afterwards. The reference is tested because
  // the pop ends some time after the screen was built.
  pop->onCompleteCallBack.Add(ref, [ref] {
    if (!ref) return;
    ref->CheckWhatToDoWithUnicorn();
    if (ref->UnicornsBG && ref->UnicornsBG->activeSelf()) ref->ShowUnicornToUnlockWithAd();
  });
}

void BuildLevelComplete(GameObject& root) {
  // Wide enough for the energy bar and the gem count beside the title.
  Screen base = ScreenBase(root, 0, "LEVELCOMPLETE", palette::kGold, 1100);
  // The plain reference is for filling in fields during this function. Callbacks run later, when
  // the screen may be gone, and capture ref instead.
  PauseScreen& s = *base.screen;
  eng::Ref<PauseScreen> ref = base.screen;
  GameObject& panel = *base.panel;
  s.Renderer_ = ui::Picture(panel, "ActPicture", ui::At({1, 1}, {-120, -140}, {140, 100}), eng::Color::White());
  s.Renderer_->gameObject().AddComponent<ActivityPicture>();
  EnergyMirror(panel, s);
  LevelProgress(panel, s);
  UnicornUnlock(panel, s, ref);
  s.DoubleCoinSpot = ui::Rect(panel, "DoubleCoinSpot", ui::At({1, 0.5f}, {-120, -60}, {10, 10}));
  s.DoubleCoinsButton =
      ui::Push(panel, "DoubleGems", ui::At({1, 0.5f}, {-120, 0}, {180, 60}), "+5 GEMS", palette::kGold, [ref] {
        if (ref) ref->OfferDoubleGems();
      });
  ui::Translate(s.DoubleCoinsButton.get(), "DOUBLEGEMS");
  // The label is a child of the button, so it is hidden along with it. It has to be the latest
  // entry in ADLabels when the translation below picks it up through back().
  s.ADLabels.emplace_back(
      &ui::Label(s.DoubleCoinsButton->gameObject(), "Video", ui::At({1, 1}, {-30, 14}, {60, 24}), "VIDEO", 16)
           ->gameObject());
  ui::Translate(s.ADLabels.back()->GetComponent<eng::Text>(), "VIDEO");
  AddLevelEndBoost(panel, s, ref);
  GameObject* dances = ui::Rect(panel, "Dances", ui::At({0, 0}, {120, 190}, {200, 60}));
  ui::Translate(ui::Label(*dances, "Caption", ui::At({0.5f, 1}, {0, 15}, {200, 30}), "", 20), "DANCE");
  // Names and captions count from one, but DanceChange gets the index from zero: the button marked
  // 1 asks for dance 0. At 50 apart and 44 wide, the four fit the 200-wide box with small gaps.
  // The manager is looked up at the moment of the press, so without one the press has no effect.
  for (int d = 0; d < 4; ++d)
    ui::Push(*dances, ("Dance" + std::to_string(d + 1)).c_str(), ui::At({0, 0.5f}, {25 + 50.0f * d, 0}, {44, 44}),
             std::to_string(d + 1), palette::kButton, [d, &w = dances->world()] {
               if (GameManagerScript* gm = w.Get<GameManagerScript>()) gm->DanceChange(d);
             });
  s.NextLevelBUtton = Choice(panel, "Next", 230, "NEXT", palette::kGo, ref, &PauseScreen::startnextactivity);
  // Replay steps "CurrentActivity" back over the completion's step.
  s.replay = Choice(panel, "Replay", 0, "REPLAY", palette::kButton, ref, &PauseScreen::TryActivityAgain);
  s.homeButton = Choice(panel, "Menu", -230, "MENU", palette::kButton, ref, &PauseScreen::backtomainmenu);
  // The back key declines the unicorn offer first, then leaves for the
  // menu; while neither shows (the bars still fill) it waits.
  ui::BackKey(root, {s.SkipRewardButton.get(), s.homeButton.get()});
  // At the end of an episode the end button opens the next-episode offer
  // when there is one, otherwise it leads out to the episode panel.
  // It stands above the row of choices, which the unicorn bar may bring
  // back beside it.
  s.EndButton = ui::Push(panel, "End", ui::At({0.5f, 0}, {0, 140}, {260, 70}), "EPISODEDONE", palette::kGold, [ref] {
    if (ref) ref->EndEpisode();
  });
  ui::Translate(s.EndButton.get(), "EPISODEDONE");
  // The four ways out start hidden, so that the player cannot leave while the bars are still
  // filling.
  for (auto* b : {s.NextLevelBUtton.get(), s.replay.get(), s.homeButton.get(), s.EndButton.get()})
    b->gameObject().SetActive(false);
  // This pop starts the gift bar. The unicorn panel has a pop of its own with a delay of 0.8, and
  // that one starts the unlock bar, so the two sequences are not chained to each other.
  auto* pop = panel.AddComponent<BouncyWords>();
  pop->onCompleteCallBack.Add(ref, [ref] {
    if (ref) ref->FillBarForGift();
  });
}

void BuildFailed(GameObject& root) {
  Screen base = ScreenBase(root, 2, "LEVELFAILED", kWarn);
  PauseScreen& s = *base.screen;
  eng::Ref<PauseScreen> ref = base.screen;
  // In the words of the activity that failed.
  ui::Label(*base.panel, "Hint", ui::Centered({0, 40}, {700, 60}), "", 30)->gameObject().AddComponent<FailedHint>();
  // A failure leaves "CurrentActivity" on this activity: retry plays it again.
  s.NextLevelBUtton = Choice(*base.panel, "Retry", 130, "RETRY", palette::kGo, ref, &PauseScreen::startnextactivity);
  // With two buttons the offsets are 130 either way, which leaves a gap of 60 between them.
  s.homeButton = Choice(*base.panel, "Menu", -130, "MENU", palette::kButton, ref, &PauseScreen::backtomainmenu);
  ui::BackKey(root, {s.homeButton.get()});
  for (auto* b : {s.NextLevelBUtton.get(), s.homeButton.get()}) b->gameObject().SetActive(false);
  // The panel pops in as on the completed screen, but with no callback, since there are no bars to
  // fill here.
  base.panel->AddComponent<BouncyWords>();
}

void BuildPause(GameObject& root) {
  Screen base = ScreenBase(root, 1, "PAUSED", eng::Color::White());
  PauseScreen& s = *base.screen;
  eng::Ref<PauseScreen> ref = base.screen;
  s.Story = ui::Label(*base.panel, "Story", ui::Centered({0, 60}, {760, 120}), "", 26);
  // On this screen the back key resumes the game, where on the failure screen it leads to the
  // menu. The Resume button is not kept in the PauseScreen; the back key is all that needs it.
  // None of the pause buttons is hidden, so they can be used as soon as the screen opens.
  ui::BackKey(root, {Choice(*base.panel, "Resume", 230, "RESUME", palette::kGo, ref, &PauseScreen::UnPauseGame)});
  s.NextLevelBUtton = Choice(*base.panel, "Retry", 0, "RETRY", palette::kButton, ref, &PauseScreen::startnextactivity);
  s.homeButton = Choice(*base.panel, "Menu", -230, "MENU", palette::kButton, ref, &PauseScreen::backtomainmenu);
}

}  // namespace

// Built straight into the world rather than registered as a template. The world owns the object,
// and the caller gets a pointer to the hidden root, which it can switch on.
GameObject* AddRewardPanel(eng::World& world) {
  GameObject* root = world.CreateObject("ActCompleted");
  ui::MakeCanvas(*root, 30);  // over the level-complete screen
  root->AddComponent<eng::UIRect>()->Stretch();
  ui::Picture(*root, "Dim", ui::Fill(), {0, 0, 0, 0.6f});  // the screen below waits
  GameObject& panel = *ui::Rect(*root, "Panel", ui::Centered({0, 0}, {640, 460}));
  ui::Paint(panel, kScreenPanel, "panel");
  auto* reward = root->AddComponent<ActCompleted>();
  ui::Translate(ui::Label(panel, "Title", ui::At({0.5f, 1}, {0, -100}, {580, 60}), "", 34), "DOUBLEOFFER")->color =
      palette::kGold;
  reward->RewardGems = ui::Label(panel, "RewardGems", ui::Centered({0, 30}, {400, 80}), "", 56);
  GameObject& count = *ui::Rect(panel, "Gems", ui::At({1, 1}, {-80, -35}, {120, 44}));
  ui::Decoration(count, "Icon", ui::At({0, 0.5f}, {18, 0}, {32, 32}), palette::kGold, "icon_gem");
  reward->TopRightGems = ui::Label(count, "TopRightGems", ui::At({1, 0.5f}, {-40, 0}, {80, 44}), "", 26);
  eng::Ref<ActCompleted> ref = reward;
  // This helper captures the panel by reference, which is fine because it is used only within this
  // function. The click callback outlives the function and therefore captures the checked
  // reference and the member pointer by value.
  auto button = [&panel, ref](const char* name, eng::Vec2 at, const char* key, Color c, void (ActCompleted::*fn)()) {
    eng::Button* b = ui::Push(panel, name, ui::Centered(at, {240, 70}), key, c, [ref, fn] {
      if (ref) (ref.get()->*fn)();
    });
    return ui::Translate(b, key);
  };
  // The video and skip buttons form a pair, covering x -260 to -20 and 20 to 260. COLLECT and
  // CLAIM share the middle, from -120 to 120, so just one of them should show at a time, and not
  // beside the pair. SKIP, COLLECT and CLAIM all run Collect; only this button runs DoubleReward.
  reward->DOUBLEREWARDCALL =
      button("DOUBLEREWARDCALL", {-140, -120}, "WATCHVIDEO", palette::kGold, &ActCompleted::DoubleReward);
  reward->AdLabel = &ui::Translate(ui::Label(reward->DOUBLEREWARDCALL->gameObject(), "AdLabel",
                                             ui::At({1, 1}, {-30, 14}, {60, 24}), "VIDEO", 16),
                                   "VIDEO")
                         ->gameObject();
  reward->SKIP = button("SKIP", {140, -120}, "NOTNOW", palette::kButton, &ActCompleted::Collect);
  reward->COLLECT = button("COLLECT", {0, -120}, "COLLECT", palette::kGo, &ActCompleted::Collect);
  reward->CLAIM = button("CLAIM", {0, -120}, "CLAIM", palette::kGo, &ActCompleted::Collect);
  // The back key takes the gems as they stand, without the video.
  ui::BackKey(*root, {reward->SKIP.get(), reward->COLLECT.get(), reward->CLAIM.get()});
  root->SetActive(false);
  return root;
}

void AddBattleRig(GameObject& fighter, const eng::Resources& resources) {
  // Characters may arrive with an animator of their own, which is extended and not replaced.
  auto* anim = fighter.GetComponent<eng::Animator>();
  if (!anim) anim = fighter.AddComponent<eng::Animator>();
  // An existing state is returned as it is, with its own length and looping, so a character with a
  // longer Idle keeps it; the numbers passed in count only for states that are missing. The
  // explicit reference in the return type is essential: without it the lambda would return a copy,
  // and the assignments to next below would be lost.
  auto state = [anim](const char* name, float length, bool loop) -> eng::AnimState& {
    if (eng::AnimState* s = anim->FindState(name)) return *s;
    return anim->AddState(name, length, loop);
  };
  state("Idle", 1, true);
  state("SmallAttack", 0.6f, false).next = "Idle";
  // Events are added whether the state was found or newly made, and a Stats component is added
  // every time. The rig should therefore be applied once to each fighter, or its attack events
  // would be doubled.
  anim->AddEvent("SmallAttack", 0.5f, "SmallMagic");
  state("HeavyAttack", 0.9f, false).next = "Idle";
  anim->AddEvent("HeavyAttack", 0.6f, "BigMagic");
  state("Hit", 0.5f, false).next = "Idle";
  state("Lie_Down", 1, false);
  state("Win", 1, false).next = "Idle";
  state("Lose", 1.5f, false).next = "Idle";
  // The ball, the spot and the force are the same as the rival's in BuildBattle, so shots from
  // both sides leave alike. No health is set here, unlike for the rival.
  auto* stats = fighter.AddComponent<Stats>();
  stats->magicAttack = resources.LoadTemplate("Battle/MagicBall");
  stats->magicSpot = Mark(fighter, "magicSpot", {0, 1.6f, 1.6f});
  stats->magicForce = 500;
  AddCarryPoints(fighter, *stats);
}

// Each entry ties a path to the name of the created object and to its builder. The paths are the
// lookup keys, and the two under Battle/ are repeated as plain strings in BuildMagicBall,
// BuildBattle and AddBattleRig, so a renamed path has to be changed there as well. The object's
// name may differ from its path: ActivityCompleted creates LevelCompleted.
void RegisterActivitiesContent(eng::Resources& r) {
  RegisterCannonContent(r);
  RegisterThrowsContent(r);
  r.AddTemplate("Battle/MagicBall", {"MagicBall", BuildMagicBall});
  r.AddTemplate("Battle/HitExplosion", {"HitExplosion", BuildHitExplosion});
  r.AddTemplate("Gameplay/Activity/Battle", {"Battle", BuildBattle});
  r.AddTemplate("Gameplay/Activity/Act5", {"Act5", BuildTrampoline});
  r.AddTemplate("Gameplay/Activity/kicktree", {"kicktree", BuildKickTree});
  r.AddTemplate("Gameplay/Activity/Act3", {"Act3", BuildMagicLake});
  r.AddTemplate("Templates/ActivityCompleted", {"LevelCompleted", BuildLevelComplete});
  r.AddTemplate("Templates/ActivityFailed", {"ActivityFailed", BuildFailed});
  r.AddTemplate("Templates/PauseScreen_", {"PauseScreen", BuildPause});
  r.AddTemplate("Templates/LevelCompletedVFX", {"LevelCompletedVFX", BuildLevelCompletedVfx});
}
