// An activity host with no level behind it, to play one activity on its
// own. It makes the HUD widgets an activity drives (the gauge, its button,
// the pop button, the objective, stamina and health bars and the tap-bar
// label) under its own object, keeps the state an activity's pieces share,
// and writes down every fade, camera move, lock, bit and report it is sent,
// in order, as short lines ("fade in", "camera at VMCam", "complete").
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "activities/Speedometer.h"
#include "level/ActivityHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

// Answers an activity's calls from plain fields and a list of strings, so a test can read back
// what the activity did. Awake hands the host out and builds the widgets; the handle getters then
// lend those to the activity, while most commands only append a line to `calls`. Control locks,
// stamina and the failed flag are real state that later getters report. SetStamina and
// MarkActivityFailed change that state without leaving a line, so a test checks them by value and
// not through Count. Awake must run before gauge(), gaugeButton() or objectiveBar() is used.
class FakeActivityHost : public eng::Component, public ActivityHost {
  HB_COMPONENT(FakeActivityHost)

 public:
  // Count compares whole lines, so the exact wording pushed below is what tests match. Nothing
  // here empties the list; counts run over the host's whole life.
  std::vector<std::string> calls;
  // Not created here: a test that needs a player sets it, and Player() passes it on as it stands.
  eng::Ref<eng::GameObject> player;
  // SetStamina stores what it is given without clamping to maxStamina: 120 stays 120, and -5 stays
  // -5.
  float stamina = 100;
  float maxStamina = 100;

  // How often `call` was sent.
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  Speedometer& gauge() const { return *gauge_; }
  eng::Button& gaugeButton() const { return *gaugeButton_; }
  eng::Image& objectiveBar() const { return *objectiveBar_; }

  void Awake() override {
    // The HUD getters build their handles from the fields at the moment of the call, so a handle
    // asked for before the lines below have run wraps an unset ref.
    ActivityHost::Hand(world(), *this, *this);
    gauge_ = Widget("Gauge")->AddComponent<Speedometer>();
    gaugeButton_ = Widget("GaugeButton")->AddComponent<eng::Button>();
    popButton_ = Widget("PopButton")->AddComponent<eng::Button>();
    objectiveBar_ = Widget("ObjectiveBar")->AddComponent<eng::Image>();
    objectiveFrame_ = Widget("ObjectiveFrame");
    staminaBar_ = Widget("StaminaBar")->AddComponent<eng::Image>();
    healthBar_ = Widget("HealthBar")->AddComponent<eng::Image>();
    tapBarLabel_ = Widget("TapBarLabel")->AddComponent<eng::Text>();
    // As on the HUD, the activity shows the gauge and the buttons it uses.
    for (eng::Component* shown :
         {static_cast<eng::Component*>(gauge_.get()), static_cast<eng::Component*>(gaugeButton_.get()),
          static_cast<eng::Component*>(popButton_.get())})
      shown->gameObject().SetActive(false);
  }

  // --- Controls ---
  void LockControls(eng::Component& holder) override {
    // A line is written for each request, even if a lock is already held, so Count("lock") tells
    // requests, not current holders.
    holders_.Hold(holder);
    calls.push_back("lock");
  }
  void ReleaseControls() override {
    // The call names no holder, so all of them are let go at once.
    holders_.ReleaseAll();
    calls.push_back("release");
  }
  bool ControlsLocked() const override { return holders_.Held(); }
  // Log only: ControlsLocked() answers from holders_ and does not change with this or
  // StartPlayerControls.
  void StopPlayerControls() override { calls.push_back("controls off"); }
  void StartPlayerControls() override { calls.push_back("controls on"); }
  void ShowKickHint(const std::string& key) override { calls.push_back("hint " + key); }
  void showTapBar() override { calls.push_back("tap bar"); }

  // --- Widgets ---
  HudHandle<Speedometer> Gauge() const override { return HudHandle<Speedometer>(gauge_); }
  HudHandle<eng::Button> GaugeButton() const override { return HudHandle<eng::Button>(gaugeButton_); }
  HudHandle<eng::Button> PopButton() const override { return HudHandle<eng::Button>(popButton_); }
  HudHandle<eng::Image> ObjectiveBar() const override { return HudHandle<eng::Image>(objectiveBar_); }
  HudHandle<eng::GameObject> ObjectiveBarBG() const override { return HudHandle<eng::GameObject>(objectiveFrame_); }
  HudHandle<eng::Image> StaminaBar() const override { return HudHandle<eng::Image>(staminaBar_); }
  HudHandle<eng::Image> HealthBar() const override { return HudHandle<eng::Image>(healthBar_); }
  HudHandle<eng::Text> TapBarLabel() const override { return HudHandle<eng::Text>(tapBarLabel_); }

  // --- Fades and cameras ---
  void FadeIn() override { calls.push_back("fade in"); }
  void FadeOut() override { calls.push_back("fade out"); }
  void CameraGlideTo(eng::GameObject* spot) override { calls.push_back("camera glides to " + Name(spot)); }
  void CameraAt(eng::GameObject* spot) override { calls.push_back("camera at " + Name(spot)); }
  // The suffix makes this a different line: Count("camera at VMCam") does not include "camera at
  // VMCam, second rig off".
  void CameraAtWithoutSecondRig(eng::GameObject* spot) override {
    calls.push_back("camera at " + Name(spot) + ", second rig off");
  }
  void CameraFollow(eng::GameObject* target) override { calls.push_back("camera follows " + Name(target)); }
  void StandardFollowCamera(bool on) override { calls.push_back(on ? "follow camera on" : "follow camera off"); }

  // --- Player ---
  eng::GameObject* Player() const override { return player.get(); }
  // The player object itself stays untouched, so its active state says nothing about this call.
  void ShowPlayer(bool on) override { calls.push_back(on ? "player shown" : "player hidden"); }
  void PlayPlayerAnimation(const std::string& animeName) override { calls.push_back("player plays " + animeName); }

  // --- Energy and shared state ---
  void SpendEnergyBit() override { calls.push_back("bit"); }
  float Stamina() const override { return stamina; }
  float MaxStamina() const override { return maxStamina; }
  void SetStamina(float value) override { stamina = value; }
  bool ActivityFailed() const override { return failed_; }
  // Nothing sets the flag back, so one host stays failed once marked.
  void MarkActivityFailed() override { failed_ = true; }

  // --- Reports ---
  void ObjectiveUpdate(int totalSteps) override { calls.push_back("objective of " + std::to_string(totalSteps)); }
  void OnlevelComplitionBE() override { calls.push_back("complete"); }
  void OnlevelComplitionFE(const std::string& display) override { calls.push_back(With("celebrate", display)); }
  void OnlevelComplitionFECine(const std::string& display) override {
    calls.push_back(With("celebrate still", display));
  }
  void OnlevelComplitionFEVcam(const std::string& display) override {
    calls.push_back(With("celebrate on the rig", display));
  }
  // Leaves failed_ alone: the failure screen and the failed state are separate calls, and a test
  // can check each.
  void OnlevelFailedFE(const std::string& display) override { calls.push_back(With("failed", display)); }

 private:
  eng::GameObject* Widget(const std::string& name) { return world().CreateObject(name, &transform()); }
  // A null spot or target is logged as "nothing", giving "camera at nothing" instead of a crash.
  static std::string Name(const eng::GameObject* o) { return o ? o->name : "nothing"; }
  // An empty display adds no trailing space: "celebrate" alone, but "celebrate Bravo" for "Bravo".
  static std::string With(const std::string& call, const std::string& display) {
    return display.empty() ? call : call + " " + display;
  }

  eng::Ref<Speedometer> gauge_;
  eng::Ref<eng::Button> gaugeButton_;
  eng::Ref<eng::Button> popButton_;
  eng::Ref<eng::Image> objectiveBar_;
  eng::Ref<eng::GameObject> objectiveFrame_;
  eng::Ref<eng::Image> staminaBar_;
  eng::Ref<eng::Image> healthBar_;
  eng::Ref<eng::Text> tapBarLabel_;
  ControlHolders holders_;
  bool failed_ = false;
};
