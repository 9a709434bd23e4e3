// A full-screen ad owns the back key as a network's SDK does: the key is
// the ad's close button, and the screen under the ad never sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/SimulatedAds.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/CasePrint.h"
#include "tests/support/TestWorld.h"

namespace {

struct AdBackCase {
  const char* name;
  bool autoClose;
  double watched;  // seconds on screen before the back key
  std::vector<std::string> steps;
};

void PrintTo(const AdBackCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "autoClose", c.autoClose, "watched", c.watched, "steps", c.steps);
}

class BackUnderAnAd : public ::testing::TestWithParam<AdBackCase> {};

TEST_P(BackUnderAnAd, TheKeyClosesTheAdAndNothingElse) {
  const AdBackCase& c = GetParam();
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  tw.w().AddInputHook([&] { ui.Process(tw.input); });
  auto& ads = tw.w().GetModule<eng::SimulatedAds>();
  ads.SetAutoClose(c.autoClose);
  ads.Settings("facebook", eng::AdKind::Rewarded).length = 5;

  // The panel that asked for the video, with its own answer to the key.
  eng::GameObject* panel = tw.w().CreateObject("FreeStuff");
  panel->AddComponent<eng::Canvas>();
  auto* panelBack = panel->AddComponent<eng::BackAction>();
  int panelBacks = 0;
  panelBack->onBack.Add(panelBack, [&panelBacks] { ++panelBacks; });

  eng::AdNetwork* fb = eng::AdsOf(tw.w()).Network("facebook");
  fb->Load(eng::AdKind::Rewarded, "reward");
  tw.Seconds(1);
  ASSERT_TRUE(fb->Show(eng::AdKind::Rewarded, "reward"));
  tw.Frames(1);
  ASSERT_TRUE(ads.AdOnScreen());
  tw.events.Clear();
  tw.Seconds(c.watched);

  tw.input.PressKey(eng::Key::Back);
  tw.Frames(1);
  tw.input.ReleaseKey(eng::Key::Back);
  tw.Frames(1);

  EXPECT_FALSE(ads.AdOnScreen());
  EXPECT_EQ(panelBacks, 0) << "the panel under the ad must not answer";
  std::vector<std::string> steps;
  for (const eng::Event& e : tw.events.OfType("ad"))
    if (e.GetString("step") != "impression") steps.push_back(e.GetString("step"));
  EXPECT_EQ(steps, c.steps);

  // With the ad gone the key is the panel's again.
  tw.input.PressKey(eng::Key::Back);
  tw.Frames(1);
  EXPECT_EQ(panelBacks, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, BackUnderAnAd,
                         ::testing::Values(AdBackCase{"mid_video_skips_it", true, 2, {"skipped", "closed"}},
                                           AdBackCase{
                                               "after_its_end_closes_it_watched", false, 6, {"finished", "closed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An ad that closed itself reports its end on the next frame. A back key
// pressed in that frame still belongs to the ad: the panel that waits for
// the video's result must not close before the result has arrived.
TEST(SimulatedAds, AnAdThatEndedKeepsTheKeyAndTheTapsUntilItsCloseIsReported) {
  TestWorld tw;
  eng::UiEvents ui{tw.w()};
  tw.w().AddInputHook([&] { ui.Process(tw.input); });
  auto& ads = tw.w().GetModule<eng::SimulatedAds>();
  ads.Settings("facebook", eng::AdKind::Rewarded).length = 1;
  eng::GameObject* panel = tw.w().CreateObject("FreeStuff");
  panel->AddComponent<eng::Canvas>();
  panel->AddComponent<eng::UIRect>()->Stretch();
  panel->AddComponent<eng::Image>();
  auto* panelBack = panel->AddComponent<eng::BackAction>();
  int panelBacks = 0, panelTaps = 0;
  panelBack->onBack.Add(panelBack, [&panelBacks] { ++panelBacks; });
  auto* panelButton = panel->AddComponent<eng::Button>();
  panelButton->onClick.Add(panelButton, [&panelTaps] { ++panelTaps; });
  bool closeReported = false;
  eng::AdNetwork* fb = eng::AdsOf(tw.w()).Network("facebook");
  fb->SetListener([&](const eng::AdEvent& e) { closeReported |= e.type == eng::AdEventType::Closed; });
  fb->Load(eng::AdKind::Rewarded, "reward");
  tw.Seconds(1);
  ASSERT_TRUE(fb->Show(eng::AdKind::Rewarded, "reward"));
  while (tw.events.OfType("ad").empty() || tw.events.OfType("ad").back().GetString("step") != "closed") tw.Frames(1);
  ASSERT_FALSE(closeReported);

  // The frame the close is reported in: a back press and a tap.
  tw.input.PressKey(eng::Key::Back);
  tw.input.SetTouches({{0, {640, 360}, eng::TouchPhase::Began}});
  tw.Frames(1);
  tw.input.ReleaseKey(eng::Key::Back);
  tw.input.SetTouches({{0, {640, 360}, eng::TouchPhase::Ended}});
  tw.Frames(1);
  EXPECT_TRUE(closeReported);
  EXPECT_EQ(panelBacks, 0);
  EXPECT_EQ(panelTaps, 0);
  EXPECT_FALSE(ads.AdOnScreen());

  tw.input.PressKey(eng::Key::Back);
  tw.Frames(1);
  EXPECT_EQ(panelBacks, 1);
}

}  // namespace
