#include "content/GameplayContent.h"

#include <cmath>

#include "content/GameplayLevels.h"
#include "content/GameplayTemplates.h"
#include "content/UnicornTemplates.h"
#include "core/ActivityManager.h"
#include "core/CutSceneEmbedderScript.h"
#include "core/CutScenesManager.h"
#include "core/FadePanel.h"
#include "core/GameConstants.h"
#include "core/GameManagerScript.h"
#include "core/SoundManager.h"
#include "core/Vibration.h"
#include "platform/audio/ClipCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/util/Log.h"

namespace {

using eng::Primitive;
constexpr int kGameplayScene = 2;

void RegisterClips(eng::ClipCatalog& clips) {
  using eng::Wave;
  clips.Add("buttonsound", {0.08f, 900, 700, Wave::Square, 0.005f, 0.04f, 0});
  clips.Add("happyhorsevoice", {0.6f, 500, 900, Wave::Triangle, 0.02f, 0.2f, 9});
  clips.Add("lvlcomplete", {0.9f, 520, 1040, Wave::Sine, 0.01f, 0.3f, 0});
  clips.Add("win", {0.5f, 660, 990, Wave::Sine, 0.01f, 0.2f, 0});
  clips.Add("win2", {0.6f, 700, 1200, Wave::Triangle, 0.01f, 0.2f, 0});
  clips.Add("win3", {0.3f, 1200, 1500, Wave::Sine, 0.01f, 0.1f, 0});
  clips.Add("gameplay", {8.0f, 330, 330, Wave::Triangle, 0.2f, 0.5f, 2});
}

// The clips this scene plays, for a run that starts straight in it. When
// a sound manager came along from an earlier scene it is used instead.
void AddSoundManager(eng::World& w) {
  if (SoundManager::Get()) return;
  auto* sm = w.CreateObject("SoundManager")->AddComponent<SoundManager>();
  auto add = [](std::vector<Sound>& table, const char* name, const char* clip) {
    Sound s;
    s.name = name;
    s.clip = clip;
    table.push_back(s);
  };
  add(sm->sounds, "buttonsound", "buttonsound");
  add(sm->sounds, "happyhorsevoice ", "happyhorsevoice");
  add(sm->sounds, "lvlcomplete", "lvlcomplete");
  add(sm->sounds, "win", "win");
  add(sm->sounds, "win2", "win2");
  add(sm->sounds, "win3", "win3");
  add(sm->BGsounds, "gameplay", "gameplay");
}

void Scenery(eng::World& w) {
  auto& fog = eng::RenderSettings::Get(w);
  fog.fog = true;
  fog.fogColor = {0.75f, 0.85f, 0.95f, 1};
  eng::GameObject* sun = w.CreateObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>()->intensity = 1.1f;
  eng::GameObject* ground = w.CreateObject("Ground");
  MeshPart(*ground, "Meadow", Primitive::Plane, {0, 0, 0}, {160, 1, 160}, {0.45f, 0.75f, 0.35f, 1});
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) / 24.0f * 2 * eng::kPi;
    const float r = 70 + 6.0f * static_cast<float>(i % 3);
    eng::GameObject* tree = MeshPart(*ground, "Tree", Primitive::Cylinder, {r * std::sin(a), 1.5f, r * std::cos(a)},
                                     {0.7f, 1.5f, 0.7f}, {0.45f, 0.3f, 0.15f, 1});
    MeshPart(*tree, "Crown", Primitive::Sphere, {0, 1.6f, 0}, {4, 2, 4}, {0.25f, 0.55f, 0.25f, 1});
  }
}

eng::GameObject* MakeCamera(eng::World& w, const char* name, bool main) {
  eng::GameObject* o = w.CreateObject(name);
  auto* c = o->AddComponent<eng::Camera>();
  c->isMain = main;
  c->depth = main ? 0 : 1;
  c->backgroundColor = {0.6f, 0.8f, 0.98f, 1};
  return o;
}

int StoredEpisode(eng::World& w) {
  const int e = GameConstants::CurrentEpisode();
  if (e >= 0 && e <= 2) return e;
  w.log().Error("EPISODE is " + std::to_string(e) + "; laying out episode 0");
  return 0;
}

void BuildGameplayScene(eng::World& w) {
  AddSoundManager(w);
  Scenery(w);
  const int episode = StoredEpisode(w);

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
  gm->oldcam = MakeCamera(w, "oldcam", false);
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
  gm->Events = w.CreateObject("Events");
  gm->ActivityUIs = w.CreateObject("ActivityUIs");

  BuildLevels(w, *gm, episode);
  if (Level* first = gm->levels.empty() ? nullptr : gm->levels.front().get()) {
    // The jump lesson waits a few steps ahead of the first level's spot.
    eng::Transform& spot = first->ActPosition->transform();
    eng::GameObject* marker = w.CreateObject("TutJumpPosition");
    marker->transform().SetPosition(spot.position() + spot.forward() * 3);
    MeshPart(*marker, "Ring", Primitive::Cylinder, {0, 0.05f, 0}, {1.6f, 0.03f, 1.6f}, {1, 0.9f, 0.3f, 1});
    marker->SetActive(false);
    gm->TutJumpPosition = marker;
  }
}

}  // namespace

void RegisterGameplayContent(eng::World& world, eng::Resources& resources, eng::ClipCatalog& clips) {
  RegisterClips(clips);
  RegisterGameplayTemplates(resources);
  RegisterCharacterTemplates(resources);
  RegisterActivityTemplates(world);
  world.RegisterScene(kGameplayScene, BuildGameplayScene);
}
