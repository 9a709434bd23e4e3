// One flying gem icon, shared by both coin-fly components: created from a
// template (or copied from a live object), placed over the start object,
// moved in screen space over the end object, ignoring the time scale, and
// removed after its life.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace eng {
class GameObject;
class Text;
struct Template;
}  // namespace eng

struct CoinFlight {
  // Holds the icons; a rect on a canvas. A flight is made for one icon and
  // dropped, never kept across a wait, so the pointer is raw.
  eng::GameObject* parent = nullptr;
  eng::Ease ease = eng::Ease::Linear;
  eng::Vec3 offsetOrigin, offsetDestination;
  float time = 0.5f;
  float scale = 1;

  // `from` is where the icon starts, `to` where it lands; `life` is how long
  // it stays. Returns the icon, or null without a parent.
  eng::GameObject* Fly(const eng::Template& icon, eng::GameObject& from, eng::GameObject& to, float life) const;
  eng::GameObject* FlyCopy(eng::GameObject& icon, eng::GameObject& from, eng::GameObject& to, float life) const;
};

// The whole number a label shows, 0 when it shows none.
int LabelNumber(const eng::Text* label);
void ShowNumber(eng::Text* label, int n);
