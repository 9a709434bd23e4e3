// The back key on every screen: a screen or dialog that covers the game
// (a dim or a background that catches taps) is one the player cannot see
// past, so it answers the back key itself, and the key never reaches a
// screen under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdConstants.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UiEvents.h"
#include "tests/menu/MenuFixture.h"

namespace {

bool CoversTheWholeScreen(eng::GameObject& root, const eng::Screen& screen) {
  for (eng::Graphic* g : root.GetComponentsInChildren<eng::Graphic>()) {
    auto* r = g->gameObject().GetComponent<eng::UIRect>();
    if (!g->enabled() || !g->raycastTarget || !r) continue;
    const eng::Rect rect = r->ScreenRect();
    if (rect.Contains({1, 1}) && rect.Contains({screen.width - 1.0f, screen.height - 1.0f})) return true;
  }
  return false;
}

bool IsInside(const eng::Component& c, const eng::GameObject& root) {
  for (const eng::Transform* t = &c.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

class BackKeyOnEveryScreen : public MenuFixture {
 protected:
  // Opens each template over the scene and returns how many covered it.
  int Census(int scene, const std::vector<std::string>& paths) {
    Boot(scene);
    Seconds(1.5);                           // the ad service starts and applies its document
    AdConstants::Of(world()).adSwitch = 0;  // no ad of a screen's own comes over it
    int covering = 0;
    for (const std::string& path : paths) {
      const eng::Template* t = world().resources().LoadTemplate(path);
      if (!t) {
        ADD_FAILURE() << "no template " << path;
        continue;
      }
      // Weak: a template may take itself away again (a second ad service).
      eng::Ref<eng::GameObject> o = world().Instantiate(*t);
      Frames(2);
      if (o && o->activeInHierarchy() && CoversTheWholeScreen(*o, app.screen())) {
        ++covering;
        const eng::BackAction* top = app.ui().TopBackAction();
        EXPECT_TRUE(top && IsInside(*top, *o))
            << path << " in scene " << scene << ": the back key goes to " << (top ? top->gameObject().name : "nothing");
      }
      if (o) world().Destroy(o.get());
      Frames(2);
    }
    return covering;
  }
};

// Every template can be opened over the main menu; the ones the player
// cannot see past must answer the key.
TEST_F(BackKeyOnEveryScreen, OverTheMainMenu) {
  prefs().SetInt("CurrentTut", 3);
  std::vector<std::string> all;
  for (const std::string& path : world().resources().TemplatePaths())
    if (path.rfind("Templates/", 0) == 0) all.push_back(path);
  EXPECT_GE(Census(1, all), 15);
}

// The dialogs that open over a level and over the stable.
TEST_F(BackKeyOnEveryScreen, OverALevelAndTheStable) {
  prefs().SetInt("CurrentTut", 3);
  const std::vector<std::string> dialogs = {"Templates/HealthShop", "Templates/IAPDialog", "Templates/NoVideoAlert",
                                            "Templates/LoadingScreen"};
  std::vector<std::string> level = dialogs;
  for (const char* p :
       {"Templates/ActivityCompleted", "Templates/ActivityFailed", "Templates/PauseScreen_", "Templates/TressureBox"})
    level.emplace_back(p);
  EXPECT_EQ(Census(2, level), static_cast<int>(level.size()));
  std::vector<std::string> stable = dialogs;
  stable.emplace_back("Templates/StableCompleted");
  EXPECT_EQ(Census(3, stable), static_cast<int>(stable.size()));
}

}  // namespace
