// The top bar: gem count, settings and shop buttons, and a hidden panel of
// test controls. The most recently started top bar is the one the world
// hands out (`world.Get<Header>()`).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class Header : public eng::Component {
  HB_COMPONENT(Header)

 public:
  // Scene values: children of this bar's template, built and destroyed with
  // it, so raw pointers are safe.
  eng::Text* gemsTxt1 = nullptr;
  eng::GameObject* GemImage = nullptr;     // where flying gems land
  eng::GameObject* testButtons = nullptr;  // hidden test controls
  int gemsNow = 0;

  // First frame; others call it again to refresh the count.
  void Start() override;
  void UpdateHeader();
  void addGems5();
  void SettingButtonClickListener();
  void AddHealthClickListener();
  void AddCoinsClickListener();
  void testingbuttonListener();

 private:
  void ShowGems();
  void CloseDialog(const char* name);
};
