// The top bar: gem count, settings and shop buttons, and a hidden panel of
// test controls. The most recently started top bar is the one the world
// hands out (`world.Get<Header>()`).
//
// The gem count follows the wallet: a change the player earned, bought or
// picked up is handed to the bar's gem fly when that fly is the one the
// world hands out (it counts the label to the new balance); any other
// change, and any other counter, shows the new balance at once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class CoinsCollectFxHeader;
struct WalletChange;

class Header : public eng::Component {
  HB_COMPONENT(Header)

 public:
  // Scene values: children of this bar's template, built and destroyed with
  // it, so raw pointers are safe.
  eng::Text* gemsTxt1 = nullptr;
  eng::GameObject* GemImage = nullptr;     // where flying gems land
  eng::GameObject* testButtons = nullptr;  // hidden test controls
  eng::Ref<CoinsCollectFxHeader> fly;      // the bar's gem fly, if it has one
  int gemsNow = 0;

  void Awake() override;
  // First frame: the stored count.
  void Start() override;
  void UpdateHeader();
  void addGems5();
  void SettingButtonClickListener();
  void AddHealthClickListener();
  void AddCoinsClickListener();
  void testingbuttonListener();

 private:
  void ShowGems();
  void Follow(const WalletChange& change);
  void CloseDialog(const char* name);
};
