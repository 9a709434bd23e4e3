#include "content/GameplayContent.h"

#include <cmath>

#include "activities/FallCatcher.h"
#include "activities/TriggerFunction.h"
#include "content/ActivitiesContent.h"
#include "content/GameplayLevels.h"
#include "content/GameplayTemplates.h"
#include "content/MenuContent.h"
#include "content/Palette.h"
#include "content/SceneBits.h"
#include "content/UnicornTemplates.h"
#include "core/FadePanel.h"
#include "core/GameConstants.h"
#include "core/GameMultiLang.h"
#include "core/Scenes.h"
#include "core/Vibration.h"
#include "level/ActivityManager.h"
#include "level/CutSceneEmbedderScript.h"
#include "level/CutScenesManager.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/kits/FollowCam.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/util/Log.h"
#include "player/vThirdPersonCamera2.h"

namespace {

using eng::Primitive;

// The scene's text table: the kept one reloads, so statements read in the
// stored language even in a run that starts here.
void AddTextTable(eng::World& w) {
  auto* table = w.CreateObject("GameMultiLang")->AddComponent<GameMultiLang>();
  // The first entry of kLanguages serves as the default, so reordering that list changes the
  // default language too.
  table->defaultLang = kLanguages[0];
  table->myLangs.assign(kLanguages.begin(), kLanguages.end());
}

constexpr int kEdgeLayer = 6;  // kept out of the cameras' blocking layers

// One side of the meadow's fence: posts and two rails the player sees, and
// an unseen wall behind them that no ride or jump gets past.
void FenceSide(eng::GameObject& fence, float yaw) {
  const MeadowSettings& m = kMeadow;
  const float half = m.size / 2;
  eng::GameObject* side = fence.world().CreateObject("Side", &fence.transform());
  side->transform().SetEulerAngles({0, yaw, 0});
  const eng::Color wood = palette::kWood;
  for (float y : {m.fenceHeight * 0.45f, m.fenceHeight * 0.9f})
    MeshPart(*side, "Rail", Primitive::Box, {0, y, half}, {m.size, 0.1f, 0.08f}, wood);
  const int posts = static_cast<int>(m.size / m.postSpacing);
  for (int k = 0; k < posts; ++k)
    MeshPart(*side, "Post", Primitive::Cylinder,
             {-half + m.postSpacing * static_cast<float>(k), m.fenceHeight / 2, half},
             {0.14f, m.fenceHeight / 2, 0.14f}, wood);
  side->layer = kEdgeLayer;
  auto* wall = side->AddComponent<eng::BoxCollider>();
  wall->size = {m.size + 2 * m.wallThickness, m.wallHeight, m.wallThickness};
  wall->center = {0, m.wallHeight / 2 - 1, half + m.wallThickness / 2};
}

// The meadow and its edge. Should a player still drop below it, the fall
// catcher puts it back.
eng::GameObject* Meadow(eng::World& w) {
  const MeadowSettings& m = kMeadow;
  eng::GameObject* ground = w.CreateObject("Ground");
  MeshPart(*ground, "Meadow", Primitive::Plane, {0, 0, 0}, {m.size, 1, m.size}, {0.45f, 0.75f, 0.35f, 1});
  auto* floor = ground->AddComponent<eng::BoxCollider>();
  floor->size = {m.size, 1, m.size};
  floor->center = {0, -0.5f, 0};
  ground->AddComponent<FallCatcher>()->lowestHeight = -m.fallDepth;
  eng::GameObject* fence = w.CreateObject("Fence", &ground->transform());
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) FenceSide(*fence, yaw);
  return ground;
}

void Scenery(eng::World& w) {
  auto& fog = eng::RenderSettings::Get(w);
  fog.fog = true;
  fog.fogColor = {0.75f, 0.85f, 0.95f, 1};
  eng::GameObject* sun = w.CreateObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>()->intensity = 1.1f;
  eng::GameObject* ground = Meadow(w);
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) / 24.0f * 2 * eng::kPi;
    const float r = 70 + 6.0f * static_cast<float>(i % 3);
    eng::GameObject* tree = MeshPart(*ground, "Tree", Primitive::Cylinder, {r * std::sin(a), 1.5f, r * std::cos(a)},
                                     {0.7f, 1.5f, 0.7f}, palette::kTrunk);
    MeshPart(*tree, "Crown", Primitive::Sphere, {0, 1.6f, 0}, {4, 2, 4}, {0.25f, 0.55f, 0.25f, 1});
  }
}

// How the cameras that follow the free-roaming unicorn frame it: high
// and far enough behind to look over its head, so what lies ahead on the
// meadow (a target, a guide arrow over it, the pond) shows above the
// unicorn instead of behind it, and the unicorn stands in the lower half
// of the screen, clear of the bars at the top.
struct FollowShotSettings {
  float distance = 6.5f;
  float height = 4.5f;
  float lookHeight = 2.2f;  // over the unicorn's head
  // The second rig keeps the pitch the camera has when it starts to
  // follow: the same look down as the standard rig's.
  float pitch() const { return std::atan2(height - lookHeight, distance) * eng::kRad2Deg; }
};
constexpr FollowShotSettings kFollowShot{};

void FollowTheUnicorn(eng::GameObject& cam) {
  auto* follow = cam.AddComponent<eng::FollowCam>();
  follow->distance = kFollowShot.distance;
  follow->height = kFollowShot.height;
  follow->lookHeight = kFollowShot.lookHeight;
  cam.transform().SetEulerAngles({kFollowShot.pitch(), 0, 0});
}

eng::GameObject* MakeCamera(eng::World& w, const char* name, bool main) {
  eng::GameObject* o = w.CreateObject(name);
  auto* c = o->AddComponent<eng::Camera>();
  c->isMain = main;
  c->depth = main ? 0 : 1;
  c->backgroundColor = {0.6f, 0.8f, 0.98f, 1};
  return o;
}

void BuildGameplayScene(eng::World& w) {
  AddTextTable(w);
  Scenery(w);
  const int episode = GameConstants::CurrentEpisode();

  eng::GameObject* managers = w.CreateObject("GameManager");
  auto* gm = managers->AddComponent<GameManagerScript>();
  gm->Viberation = managers->AddComponent<Vibration>();
  managers->AddComponent<ActivityManager>();
  auto* cuts = managers->AddComponent<CutScenesManager>();

  gm->EpID = episode;
  gm->playerPrefeb = w.resources().LoadTemplate("Gameplay/Unicorn");
  gm->oldunicron = w.resources().LoadTemplate("Gameplay/OldUnicorn");
  gm->Crowd1 = w.resources().LoadTemplate("Gameplay/Crowd");
  gm->confetti = w.resources().LoadTemplate("Gameplay/Confetti");
  gm->DanceArrayNames = {"Dance1", "Dance2", "Dance3", "Dance4"};

  gm->cam = MakeCamera(w, "Main Camera", true);
  gm->cam->transform().SetPosition({0, 4, -8});
  FollowTheUnicorn(*gm->cam);
  auto* secondRig = gm->cam->AddComponent<vThirdPersonCamera2>();
  secondRig->defaultDistance = kFollowShot.distance;
  secondRig->height = kFollowShot.height;
  secondRig->SetEnabled(false);
  gm->oldcam = MakeCamera(w, "oldcam", false);
  FollowTheUnicorn(*gm->oldcam);
  gm->oldcam->SetActive(false);
  cuts->mainCamera = gm->cam;

  eng::GameObject* fade = w.CreateObject("Fade");
  BuildFadePanel(*fade);
  if (eng::Transform* panel = fade->transform().Find("FadePanel"))
    cuts->anime = panel->gameObject().GetComponent<FadePanel>();

  eng::GameObject* cutMaker = w.CreateObject("CutSceneMaker");
  cutMaker->AddComponent<CutSceneEmbedderScript>();
  cutMaker->SetActive(false);
  gm->CutSceneMaker = cutMaker;
  gm->ActCompleted_ = AddRewardPanel(w);
  gm->Events = w.CreateObject("Events");
  gm->ActivityUIs = w.CreateObject("ActivityUIs");

  BuildLevels(w, *gm, episode);
  if (Level* first = gm->levels.empty() ? nullptr : gm->levels.front().get()) {
    // The jump lesson waits a few steps ahead of the first level's spot.
    eng::Transform& spot = first->ActPosition->transform();
    eng::GameObject* marker = w.CreateObject("TutJumpPosition");
    marker->transform().SetPosition(spot.position() + spot.forward() * 3);
    MeshPart(*marker, "Ring", Primitive::Cylinder, {0, 0.05f, 0}, {1.6f, 0.03f, 1.6f}, {1, 0.9f, 0.3f, 1});
    auto* zone = marker->AddComponent<eng::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {3, 3, 3};
    zone->center = {0, 1.5f, 0};
    marker->AddComponent<TriggerFunction>();
    marker->SetActive(false);
    gm->TutJumpPosition = marker;
  }
}

}  // namespace

void RegisterGameplayContent(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips) {
  (void)clips;  // the game-wide clip table covers this scene
  RegisterGameplayTemplates(resources);
  RegisterCharacterTemplates(resources);
  // Adds only the shared gauge-press object. Other activities may register later, because
  // BuildLevels looks them up when the scene is built and not at this point.
  RegisterActivityTemplates(world);
  // Replaces the empty scene RegisterGame put at this index. It must happen before
  // BringSoundManagers, which wraps whichever builder it finds registered at that time.
  world.RegisterScene(scenes::kGameplay, BuildGameplayScene);
}
