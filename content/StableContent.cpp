/*
 * Builds the stable, where the unicorn drinks and eats, together with its HUD and its closing
 * screen. RegisterStableContent stores the builders under names rather than calling them.
 * BuildStableScene creates the StableSceneManager first, and the builders of the tub, the food
 * machine and the unicorn then write their objects into it; the two screens fill the fields of
 * their own components in the same way. Pouring, eating and the progress bar run on animator
 * states. States, parameters and events are tied together by text, so a misspelt name still
 * compiles.
 */
#include "content/StableContent.h"
#include "content/Effects.h"
#include "content/Palette.h"

#include <string>

#include "content/CharacterClips.h"
#include "content/GameplayUi.h"
#include "content/MenuContent.h"
#include "content/UnicornModel.h"
#include "content/UnicornTemplates.h"
#include "core/Scenes.h"
#include "economy/Wallet.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "stable/Celebaration.h"
#include "stable/FoodEffectBehaviour.h"
#include "stable/StableCompleteListener.h"
#include "stable/StableSceneManager.h"
#include "stable/Stable_UnicornController.h"
#include "stable/UniCornStableHudManager.h"
#include "stable/WaterAndFoodEffect.h"
#include "stable/foodmachinemanager.h"
#include "ui/CharacterCustomizationListenerPlayerAndAI.h"

using eng::Color;
using eng::GameObject;
using eng::Primitive;
using eng::Vec3;

namespace {

const Color kDarkWood{0.38f, 0.24f, 0.13f, 1};
const Color kStraw{0.86f, 0.74f, 0.42f, 1};
const Color kSteel{0.5f, 0.52f, 0.58f, 1};
const Color kMachine{0.85f, 0.3f, 0.28f, 1};
const Color kOats{0.95f, 0.78f, 0.35f, 1};
const Color kButtonBlue{0.25f, 0.5f, 0.9f, 1};

// A trough open at the top, so the surface inside shows as it rises.
void OpenBox(GameObject& parent, const char* name, Vec3 center, Vec3 size, Color color) {
  // The walls are centred on the edges of `size`, so half of each wall lies inside. A 2.2 by 1.2
  // tub is 2.1 by 1.1 within, just the size of the water laid in it. `center` is the middle of the
  // base, not of the volume.
  constexpr float kWall = 0.1f;
  GameObject* box = parent.world().CreateObject(name, &parent.transform());
  box->transform().SetLocalPosition(center);
  const float h = size.y;
  MeshPart(*box, "Bottom", Primitive::Box, {0, kWall / 2, 0}, {size.x, kWall, size.z}, color);
  MeshPart(*box, "Front", Primitive::Box, {0, h / 2, -size.z / 2}, {size.x, h, kWall}, color);
  MeshPart(*box, "Back", Primitive::Box, {0, h / 2, size.z / 2}, {size.x, h, kWall}, color);
  MeshPart(*box, "Left", Primitive::Box, {-size.x / 2, h / 2, 0}, {kWall, h, size.z}, color);
  MeshPart(*box, "Right", Primitive::Box, {size.x / 2, h / 2, 0}, {kWall, h, size.z}, color);
}

// A pour: "Play" starts it, and it runs once for `length` seconds.
eng::Animator* PourAnimation(GameObject& machine, float length) {
  auto* anim = machine.AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  // The state does not loop, and `next` brings it back to Idle without a transition. "Play" has to
  // be off by then, or the condition for another pour holds again.
  anim->AddState("Pour", length, false).next = "Idle";
  anim->defaultState = "Idle";
  anim->AddTransition({"Idle", "Pour", "Play", eng::AnimCondition::IfTrue});
  return anim;
}

// The volume the unicorn walks into; triggers need a body on one side,
// and the unicorn brings it.
void Trough(GameObject& machine, Vec3 size) {
  auto* zone = machine.AddComponent<eng::BoxCollider>();
  zone->isTrigger = true;
  zone->size = size;
  // Raised by half its height so that the volume starts at the machine's base. The tub's zone
  // reaches 1.8 to each side, past the wood at 1.15, so the unicorn enters it before it touches
  // the tub.
  zone->center = {0, size.y / 2, 0};
}

// Builds the tub and hands it to the scene manager. The Animator, the foodmachinemanager and the
// AudioSource all sit on the tub itself, not on the pump, while the drops hang on the pump and
// move with it.
GameObject* WaterTub(eng::World& w, StableSceneManager& scene) {
  GameObject* tub = w.CreateObject("Water_Tub_and_Pump");
  tub->transform().SetPosition({-4, 0, 5});
  OpenBox(*tub, "Tub", {0, 0, 0}, {2.2f, 0.8f, 1.2f}, kDarkWood);
  GameObject* water = MeshPart(*tub, "Water", Primitive::Box, {0, 0.15f, 0}, {2.1f, 0.1f, 1.1f}, palette::kWater);
  GameObject* pump = MeshPart(*tub, "Pump", Primitive::Cylinder, {0.9f, 1.0f, 0.9f}, {0.3f, 1.0f, 0.3f}, kSteel);
  MeshPart(*pump, "Spout", Primitive::Cylinder, {0, 0.8f, -0.9f}, {0.5f, 0.12f, 0.5f}, kSteel, {90, 0, 0});
  MeshPart(*pump, "Handle", Primitive::Box, {0, 1.1f, 1.3f}, {0.25f, 0.1f, 2.2f}, kSteel, {-20, 0, 0});
  GameObject* drops = w.CreateObject("WaterDrops", &pump->transform());
  drops->transform().SetLocalPosition({0, 0.8f, -1.4f});
  eng::Animator* anim = PourAnimation(*tub, 2.5f);
  anim->AddBehaviour<WaterAndFoodEffect>("Pour");
  anim->AddEvent("Pour", 0.1f, "PlayParticales");
  tub->AddComponent<foodmachinemanager>()->PS = {&fx::Pour(*drops, palette::kWater, false)};
  tub->AddComponent<eng::AudioSource>()->clip = "watersplash";
  Trough(*tub, {3.6f, 2, 3.2f});
  // WaterTubObj is the tub itself; the similarly named WaterTub is the viewpoint set in
  // BuildStableScene. The food machine's fields are split the same way.
  scene.WaterTubObj = tub;
  scene.Water = water;
  return tub;
}

GameObject* FoodMachine(eng::World& w, StableSceneManager& scene) {
  GameObject* machine = w.CreateObject("Unicorn_Food_Machine");
  machine->transform().SetPosition({4, 0, 5});
  OpenBox(*machine, "Trough", {0, 0, -0.2f}, {2.0f, 0.6f, 1.0f}, palette::kWood);
  GameObject* food = MeshPart(*machine, "Food", Primitive::Box, {0, 0.2f, -0.2f}, {1.9f, 0.1f, 0.9f}, kOats);
  GameObject* body = MeshPart(*machine, "Machine", Primitive::Box, {0, 1.6f, 0.9f}, {1.6f, 1.8f, 1.0f}, kMachine);
  MeshPart(*body, "Hopper", Primitive::Cone, {0, 0.8f, 0}, {0.9f, 0.5f, 0.9f}, kMachine, {180, 0, 0});
  MeshPart(*body, "Chute", Primitive::Box, {0, -0.3f, -0.7f}, {0.3f, 0.15f, 0.5f}, kSteel, {30, 0, 0});
  GameObject* drops = w.CreateObject("FoodDrops", &machine->transform());
  // Straight above the food, which lies at the same x and z, so the grain falls into the trough.
  drops->transform().SetLocalPosition({0, 1.0f, -0.2f});
  eng::Particles* ps = &fx::Pour(*drops, kOats, true);
  // Shorter than the 2.5 of the Pour state. The water's particles keep the duration fx::Pour gives
  // them.
  ps->duration = 1;
  eng::Animator* anim = PourAnimation(*machine, 2.5f);
  anim->AddBehaviour<FoodEffectBehaviour>("Pour");
  anim->AddEvent("Pour", 0.15f, "PlayParticales");
  machine->AddComponent<foodmachinemanager>()->PS = {ps};
  machine->AddComponent<eng::AudioSource>()->clip = "sandswish";
  Trough(*machine, {3.4f, 2, 3.2f});
  scene.FoodTubObj = machine;
  scene.Food = food;
  return machine;
}

// The player's unicorn in the look they wear, walking on the stable floor.
void Unicorn(eng::World& w, StableSceneManager& scene) {
  GameObject* unicorn = w.CreateObject("StableUnicorn");
  unicorn->transform().SetPosition({0, 0, -1});
  unicorn->layer = CharacterCustomizationListenerPlayerAndAI::PlayerLayer;
  // The coat's renderer is kept because the dressing component needs it as S_Renderer, next to the
  // look items added to the same unicorn.
  eng::MeshRenderer* body = BuildPlainUnicorn(*unicorn).coat;
  auto* dressing = unicorn->AddComponent<CharacterCustomizationListenerPlayerAndAI>();
  dressing->ItemsObjects = AddLookItems(*unicorn);
  dressing->S_Renderer = body;
  // Two parallel lists: entry k of both describes kRoster[k], so they have to grow together and in
  // roster order.
  for (const RosterUnicorn& u : kRoster) {
    dressing->Tousers.emplace_back(u.skin);
    dressing->TouserColors.push_back(u.swatch);
  }

  // This is the body the trough triggers need. It is kinematic so that the nav agent moves the
  // unicorn, not gravity or collisions.
  unicorn->AddComponent<eng::RigidBody>()->kinematic = true;
  auto* shape = unicorn->AddComponent<eng::CapsuleCollider>();
  shape->radius = 0.6f;
  shape->height = 2.4f;
  // Half the height, which puts the capsule's lower end at the unicorn's feet.
  shape->center = {0, 1.2f, 0};
  auto* agent = unicorn->AddComponent<eng::NavAgent>();
  agent->speed = 2.5f;

  // "Run" switches between Idle and Run, and "Eat" leads from either into the meal. Eat plays once
  // and passes to Celebrate through `next`. Celebrate has no `next` and goes back to Idle when
  // "Eat" is off, so the parameter has to be cleared after the meal. That wait also keeps one
  // request from starting a second meal.
  auto* anim = unicorn->AddComponent<eng::Animator>();
  anim->AddState("Idle", 1);
  anim->AddState("Run", 0.6f);
  anim->AddState("Eat", 3, false).next = "Celebrate";
  anim->AddState("Celebrate", 1.5f, false);
  anim->defaultState = "Idle";
  anim->AddTransition({"Idle", "Eat", "Eat", eng::AnimCondition::IfTrue});
  anim->AddTransition({"Run", "Eat", "Eat", eng::AnimCondition::IfTrue});
  anim->AddTransition({"Celebrate", "Idle", "Eat", eng::AnimCondition::IfFalse});
  anim->AddTransition({"Idle", "Run", "Run", eng::AnimCondition::IfTrue});
  anim->AddTransition({"Run", "Idle", "Run", eng::AnimCondition::IfFalse});
  anim->AddEvent("Eat", 0.98f, "StopSounds");
  anim->AddEvent("Celebrate", 0.05f, "AnimateWings");
  anim->AddEvent("Celebrate", 0.9f, "StopAnimatingWing");
  anim->AddBehaviour<Celebaration>("Celebrate");
  // Comes after the states are added, since the animator is all it is given to work from.
  AnimateStates(*anim);

  auto* controller = unicorn->AddComponent<Stable_UnicornController>();
  controller->Agent = agent;
  controller->audioSource = unicorn->AddComponent<eng::AudioSource>();

  // A child of the unicorn, so it follows and turns with it. From 4.5 behind and 3.2 up, a pitch
  // of 22 degrees drops about 1.8 on the way, which aims the view some 1.4 above the unicorn's
  // feet.
  GameObject* spot = w.CreateObject("CameraSpot", &unicorn->transform());
  spot->transform().SetLocalPosition({0, 3.2f, -4.5f});
  spot->transform().SetLocalEulerAngles({22, 0, 0});
  // Despite its name, Player holds this camera spot, not the unicorn.
  scene.Player = spot;
}

// A bare object in world space that marks where a camera should stand and how it should turn; it
// carries no Camera of its own.
GameObject* Viewpoint(eng::World& w, const char* name, Vec3 position, Vec3 euler) {
  GameObject* o = w.CreateObject(name);
  o->transform().SetPosition(position);
  o->transform().SetEulerAngles(euler);
  return o;
}

// The side walls run from z = -6 to the back wall at z = 8, and the front is left open. The floor
// is far larger than the building, so its edge stays well away from the walls.
void Building(eng::World& w) {
  GameObject* stable = w.CreateObject("Stable");
  MeshPart(*stable, "Floor", Primitive::Plane, {0, 0, 0}, {60, 1, 60}, kStraw);
  MeshPart(*stable, "BackWall", Primitive::Box, {0, 2.5f, 8}, {18, 5, 0.4f}, palette::kWood);
  MeshPart(*stable, "LeftWall", Primitive::Box, {-9, 2.5f, 1}, {0.4f, 5, 14}, palette::kWood);
  MeshPart(*stable, "RightWall", Primitive::Box, {9, 2.5f, 1}, {0.4f, 5, 14}, palette::kWood);
  MeshPart(*stable, "Beam", Primitive::Box, {0, 5.1f, 1}, {18.4f, 0.4f, 0.5f}, kDarkWood);
  for (float x : {-6.0f, 0.0f, 6.0f})
    MeshPart(*stable, "Post", Primitive::Box, {x, 2.5f, 7.6f}, {0.35f, 5, 0.35f}, kDarkWood);
  for (float x : {-7.0f, 7.0f}) MeshPart(*stable, "HayBale", Primitive::Box, {x, 0.5f, 6.5f}, {1.6f, 1, 1.1f}, kStraw);
}

void BuildStableScene(eng::World& w) {
  AddTextTable(w);
  auto& fog = eng::RenderSettings::Get(w);
  fog.fog = true;
  fog.fogColor = {0.95f, 0.85f, 0.7f, 1};
  GameObject* sun = w.CreateObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>()->intensity = 1.1f;
  Building(w);

  GameObject* manager = w.CreateObject("StableSceneManager");
  // Has to exist before WaterTub, FoodMachine and Unicorn are called, as they take it by reference
  // and store their objects in it.
  auto* scene = manager->AddComponent<StableSceneManager>();
  GameObject* cam = w.CreateObject("Main Camera");
  cam->transform().SetPosition({-1, 4, -5});
  cam->transform().SetEulerAngles({18, 0, 0});
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->isMain = true;
  // The same colour as the fog, so that distant parts fade into the background without a visible
  // edge.
  camera->backgroundColor = {0.95f, 0.85f, 0.7f, 1};
  scene->Camera = cam;
  // The viewpoint shares the tub's x and stands 4.5 in front of it. Pitched down 32 degrees from a
  // height of 3.4, the view drops about 2.8 over that distance and meets the tub at roughly 0.6,
  // just under its rim.
  scene->WaterTub = Viewpoint(w, "WaterTubView", {-4, 3.4f, 0.5f}, {32, 0, 0});
  scene->FoodTub = Viewpoint(w, "FoodTubView", {4, 3.4f, 0.5f}, {32, 0, 0});
  WaterTub(w, *scene);
  FoodMachine(w, *scene);
  Unicorn(w, *scene);
}

// --- Screens -------------------------------------------------------------------

GameObject* Hint(GameObject& parent, const ui::Place& place) {
  return &ui::Decoration(parent, "Hint", place, palette::kHint, "hand")->gameObject();
}

// Fills the progress bar's picture along its state: half for the drink,
// from half to full for the meal.
class ProgressFill : public eng::StateBehaviour {
 public:
  ProgressFill(eng::Image* fill, float from, float to) : fill_(fill), from_(from), to_(to) {}
  void OnUpdate(eng::Animator&, float t) override {
    // The two states share one bar: halfway through "halffill" the fill is 0.25, and halfway
    // through "Restfullfill" it is 0.75. The first range has to end where the second begins, or
    // the bar jumps between drink and meal.
    if (fill_) fill_->SetFillAmount(eng::Lerp(from_, to_, t));
  }

 private:
  eng::Ref<eng::Image> fill_;
  float from_, to_;
};

void BuildStableHud(GameObject& root) {
  ui::MakeCanvas(root, 5);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* hud = root.AddComponent<UniCornStableHudManager>();
  // The button callbacks keep this Ref and test it on each press, so a press after the component
  // is gone does nothing.
  eng::Ref<UniCornStableHudManager> h = hud;

  hud->WaterButton =
      ui::TranslatedPush(root, "WaterButton", ui::At({1, 0}, {-180, 120}, {240, 110}), "STABLEWATER", kButtonBlue, [h] {
        if (h) h->WaterClickListener();
      });
  hud->ButtonTutorail = Hint(hud->WaterButton->gameObject(), ui::Centered({-70, -60}, {80, 80}));

  // Takes exactly the same place as WaterButton, so the two would cover each other if both were
  // shown.
  hud->FoodButton = ui::TranslatedPush(root, "FoodButton", ui::At({1, 0}, {-180, 120}, {240, 110}), "STABLEFEED",
                                       palette::kAmber, [h] {
                                         if (h) h->PointerUpFood();
                                       });
  GameObject& track =
      ui::Picture(root, "FoodSlider", ui::At({0.5f, 0}, {0, 70}, {520, 60}), palette::kTrack)->gameObject();
  eng::Image* fill = ui::FillBar(track, "Fill", ui::Fill(), kOats, 0);
  auto* slider = track.AddComponent<eng::Slider>();
  // The bar is painted before the listener runs, so it already shows the new value when
  // SliderListener reacts. `fill` is a child of the track that carries the slider.
  slider->onValueChanged.Add(h, [h, fill](float v) {
    fill->SetFillAmount(v);
    if (h) h->SliderListener(v);
  });
  hud->FoodSlider = slider;
  ui::TranslatedLabel(track, "Label", ui::Fill(), "STABLEPUSH", 24);
  // Hangs on FoodButton, not on the slider its name suggests, so hiding that button hides the hint
  // too.
  hud->SliderTutorial = Hint(hud->FoodButton->gameObject(), ui::Centered({-70, -60}, {80, 80}));

  // The drink and the meal fill this bar; hidden until the unicorn eats.
  GameObject& progress =
      ui::Picture(root, "Slider", ui::At({0.5f, 1}, {0, -150}, {420, 36}), palette::kTrack)->gameObject();
  progress.GetComponent<eng::Image>()->raycastTarget = false;
  eng::Image* progressFill = ui::FillBar(progress, "Fill", ui::Fill(), palette::kFill, 0);
  // There is no transition between the two states, so the meal's half does not follow the drink's
  // by itself; each has to be started by name.
  auto* bar = progressFill->gameObject().AddComponent<eng::Animator>();
  bar->AddState("halffill", 2.5f, false);
  bar->AddState("Restfullfill", 2.5f, false);
  bar->AddBehaviour<ProgressFill>("halffill", progressFill, 0.0f, 0.5f);
  bar->AddBehaviour<ProgressFill>("Restfullfill", progressFill, 0.5f, 1.0f);
  progress.SetActive(false);
  // Slider is the whole progress bar as an object, while FoodSlider above is the control the
  // player drags.
  hud->Slider = &progress;

  eng::Button* video = ui::Push(root, "StaminaAD", ui::At({0, 0}, {120, 120}, {160, 90}), "+", palette::kGreen, [h] {
    if (h) h->StaminaAD();
  });
  eng::Image* mark =
      ui::Picture(video->gameObject(), "AdLabel", ui::At({1, 1}, {-10, -10}, {44, 44}), palette::kBadge, "video_badge");
  mark->raycastTarget = false;
  // Starts hidden; AdLabel gives the HUD component the object to show.
  mark->gameObject().SetActive(false);
  hud->AdLabel = &mark->gameObject();

  ui::BackKey(root, {ui::TranslatedPush(root, "BacktoHome", ui::At({0, 1}, {110, -150}, {180, 70}), "BACK",
                                        {0.4f, 0.4f, 0.6f, 1}, [h] {
                                          if (h) h->BacktoHome();
                                        })});
}

void BuildStableCompleted(GameObject& root) {
  ui::MakeCanvas(root, 40);
  root.AddComponent<eng::UIRect>()->Stretch();
  auto* screen = root.AddComponent<StableCompleteListener>();
  eng::Ref<StableCompleteListener> s = screen;
  ui::Picture(root, "Dim", ui::Fill(), palette::kDim);
  GameObject& box = ui::Picture(root, "Dialog", ui::Centered({0, 0}, {720, 440}), palette::kCardPanel)->gameObject();
  ui::TranslatedLabel(box, "Heading", ui::At({0.5f, 1}, {0, -60}, {660, 80}), "STABLEDONE", 34);

  screen->HealthCount = ui::Label(box, "HealthCount", ui::At({0.5f, 0.5f}, {-260, 40}, {90, 90}), "", 52);
  screen->HealthBits = ui::Label(box, "HealthBits", ui::At({0.5f, 0.5f}, {260, 40}, {90, 60}), "", 34);
  // Has the same rectangle as the fill on the next line and is made first, so that the fill is
  // drawn over it.
  ui::Picture(box, "BitsBack", ui::Centered({0, 40}, {380, 40}), palette::kTrack)->raycastTarget = false;
  screen->HealthBitsRemaing = ui::FillBar(box, "BitsRemaing", ui::Centered({0, 40}, {380, 40}), palette::kFill, 0);
  for (int i = 0; i < energy::MaxHealthBitsAllowedPerCount; ++i) {
    // Slots are 56 wide and 76 apart, leaving gaps of 20. The start of -152 is two steps left of
    // the middle, so slot 2 lands on 0 and a row of five is centred; another count needs another
    // start.
    eng::Image* slot = ui::Picture(box, "Bit" + std::to_string(i), ui::Centered({-152.0f + 76 * i, -20}, {56, 56}),
                                   {0.95f, 0.8f, 0.2f, 1});
    slot->raycastTarget = false;
    screen->Bits.push_back(&slot->gameObject());
  }

  // The caption is empty because the icon below takes its place. The icon is kept in ButtonIcon so
  // that the screen can change it.
  eng::Button* leave = ui::Push(box, "Home", ui::At({0.5f, 0}, {-140, 80}, {200, 90}), "", palette::kGreen, [s] {
    if (s) s->Home();
  });
  screen->ButtonIcon = ui::Picture(leave->gameObject(), "Icon", ui::Centered({0, 0}, {64, 64}), Color::White(), "home");
  screen->ButtonIcon->raycastTarget = false;
  ui::TranslatedPush(box, "Boost", ui::At({0.5f, 0}, {140, 80}, {200, 90}), "BOOST", palette::kAmber, [s] {
    if (s) s->Boost();
  });
  ui::BackKey(root, {leave});
}

}  // namespace

void RegisterStableContent(eng::World& world, eng::Resources& resources) {
  resources.AddSprite("home", {64, 64});
  resources.AddSprite("next", {64, 64});
  // The template paths are lookup keys, odd spelling included, so whoever loads a screen has to
  // use the same text.
  resources.AddTemplate("Templates/UniornStableHud", {"Unicorn Stable HUD", BuildStableHud});
  resources.AddTemplate("Templates/StableCompleted", {"StableCompleted", BuildStableCompleted});
  world.RegisterScene(scenes::kStable, BuildStableScene);
}
