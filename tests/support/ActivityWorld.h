// The gameplay scene with the real activities in their level slots, a
// player that has its body, and a little energy to spend.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "activities/Speedometer.h"
#include "content/ActivitiesContent.h"
#include "level/HUDScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/GameplayWorld.h"

struct ActivityWorld : GameplayWorld {
  ActivityWorld() {
    RegisterActivitiesContent(resources);
    prefs.SetInt("IsHealth_FirstTime", 1);
    prefs.SetInt("Unicon_Health", 2);
    prefs.SetInt("Unicon_Health_Bits", 5);
  }

  // Opens the level past the tutorial and presses play; the activity
  // object is awake on return.
  GameManagerScript& Play(int episode, int activity) {
    GameManagerScript& gm = Open(episode, activity, 5);
    GiveBody(*gm.Player());
    gm.ActStart();
    Seconds(0.5);
    return gm;
  }

  // The character kit's capsule, on a kinematic body: the headless meadow
  // has no ground to stand on.
  static void GiveBody(eng::GameObject& player) {
    if (player.GetComponent<eng::Collider>()) return;
    auto* c = player.AddComponent<eng::CapsuleCollider>();
    c->center = {0, 1.25f, 0};
    c->radius = 0.6f;
    c->height = 2.5f;
    player.AddComponent<eng::RigidBody>()->kinematic = true;
  }

  Speedometer& Gauge() { return *w().Get<GameManagerScript>()->Hud()->speedometer; }
  eng::Button& GaugeButton() { return *w().Get<GameManagerScript>()->Hud()->speedometerButton; }
  bool GaugeButtonShown() { return GaugeButton().gameObject().activeInHierarchy(); }
  // A press of the gauge button with the needle at `angle`.
  void PressAt(float angle) {
    NeedleAt(angle);
    GaugeButton().Click();
  }
  // The needle at `angle` as exactly as a float allows, so the window's
  // edges can be pressed on.
  void NeedleAt(float angle) {
    Speedometer& g = Gauge();
    g.speed = (180 - angle) / 180 * g.speedMax;
    while (g.GetSpeedRotation() > angle) g.speed = std::nextafter(g.speed, 1e9f);
    while (g.GetSpeedRotation() < angle) g.speed = std::nextafter(g.speed, -1e9f);
    g.currentAngle = g.GetSpeedRotation();
  }

  // Energy left, in bits.
  int EnergyBits() const {
    return prefs.GetInt("Unicon_Health", 3) * kBitsPerUnit + prefs.GetInt("Unicon_Health_Bits", 0);
  }
  static constexpr int kBitsPerUnit = 5;

  bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  int LogLines(const std::string& text) const {
    int n = 0;
    for (auto& e : events.events)
      if (e.type == "log" && e.GetString("text") == text) ++n;
    return n;
  }
};
