/*
 * Turns game time into a back-and-forth fraction and places the object by it.
 */
#include "activities/PingPong.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

float PingPongValue(float x, float length) {
  if (length <= 0) return 0;
  // With length 1, x = 1.25 is past the peak and gives 2 - 1.25 = 0.75.
  const float t = std::fmod(std::fabs(x), 2 * length);
  return t <= length ? t : 2 * length - t;
}

void PingPong::Update() {
  if (!PointA || !PointB || speed <= 0) return;
  const float f = PingPongValue(static_cast<float>(time().timeD()) / speed, 1);
  transform().SetPosition(eng::Lerp(PointA->transform().position(), PointB->transform().position(), f));
}
