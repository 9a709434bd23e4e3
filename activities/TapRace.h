// What the two tap-to-accelerate races share: the swap from the
// free-roaming character to the race rider, the race cameras, and the
// press against the HUD gauge. A press inside the good window (40 to 140
// degrees, both included) boosts the rider; the button and the gauge come
// back 3 s after each press, so two presses never overlap.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class ChasePathToAccel;
class Speedometer;

class TapRace : public eng::Component {
 public:
  eng::Ref<ChasePathToAccel> player;
  std::vector<eng::Ref<eng::GameObject>> Cams;
  int camindex = 0;
  // Taken from the HUD.
  eng::Ref<eng::Button> kickButton;
  eng::Ref<Speedometer> speedometer;
  eng::Ref<eng::GameObject> kickbutton;
  float accelPower = 0;  // needle angle at the last press

  static bool IsGoodPress(float angle) { return angle >= 40 && angle <= 140; }

  void changeCam();
  void accelmore();
  // The driver times its presses with it.
  bool NeedleWithin(int degrees);

 protected:
  void TakeHud();
  // Fades from the free-roaming character to `rider` and its camera.
  eng::Seq SwapToRider(eng::Ref<eng::GameObject> rider);
  // Shows the button (with accelmore as its only listener) and the gauge.
  void ArmGauge();
  virtual void ShowActStuff() = 0;
  virtual void SpeedUp() = 0;

 private:
  eng::Seq Rearm();
};
