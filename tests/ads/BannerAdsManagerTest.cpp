// The developer panel's banner markers: which outline the Facebook banner's
// position and type choose, where the outlines sit on the screen, the three
// native slots, and no trace of any of it in a run without the switch.
#include <gtest/gtest.h>

#include "ads/BannerAdsManager.h"
#include "ads/FacebookAdListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ops.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/CasePrint.h"

using Position = FacebookAdListener::AdPosition;
using Size = FacebookAdListener::AdSize;

namespace {

// Kept in slot order, left to right, because NativeShown walks this array and joins the names it
// finds in that order.
const char* const kNativeMarkers[] = {"nativeLeft", "nativeCenter", "nativeRight"};

// NativeShown and ScreenRectOf dereference what Marker returns, so a test opens the test controls
// with ToggleTestControls before it calls either of them.
class BannerMarkers : public DevAdsFixture {
 protected:
  // Gives null when the layer or the named child is absent. A marker that is switched off is still
  // found, which lets the tests ask for its activeSelf.
  eng::GameObject* Marker(const std::string& name) {
    eng::GameObject* layer = world().Find("BannerMarkers");
    eng::Transform* marker = layer ? layer->transform().Find(name) : nullptr;
    return marker ? &marker->gameObject() : nullptr;
  }
  // The native markers on screen, in slot order ("" when none).
  std::string NativeShown() {
    // Two markers on at once would read "nativeLeft+nativeRight", so comparing with a single name
    // also proves that the other two slots are off.
    std::string shown;
    for (const char* name : kNativeMarkers)
      if (Marker(name)->activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
    return shown;
  }
  // Reads the choice held by the ad service, not what is on screen: a marker can be chosen while
  // it is still hidden. No choice becomes "", the same value the table uses for none.
  std::string ChosenMarker() {
    const eng::GameObject* chosen = world().Get<AdController>()->fbBannerType.get();
    return chosen ? chosen->name : "";
  }
  eng::Rect ScreenRectOf(const std::string& marker) {
    return Marker(marker)->GetComponent<eng::UIRect>()->ScreenRect();
  }
};

struct ChoiceCase {
  const char* name;
  Position position;
  Size type;
  const char* marker;  // "" none
};
// GoogleTest finds this overload by the argument's type and prints a failing row field by field
// instead of as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "position", c.position, "type", c.type, "marker", c.marker);
}

class MarkerChoice : public BannerMarkers, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MarkerChoice, TheBannersPositionAndTypeChooseTheOutlineOnThePanelsFirstFrame) {
  const ChoiceCase& c = GetParam();
  BootWithAds();
  // Both values must be in place before the controls open, since ToggleTestControls also runs the
  // frame in which the panel makes its choice.
  world().Get<AdController>()->fbAds->adPosition = c.position;
  world().Get<AdController>()->fbAds->bannerType = c.type;
  ToggleTestControls();
  EXPECT_EQ(ChosenMarker(), c.marker);
  // Choosing an outline must not show it, so even the row's own marker is expected to be off here.
  for (const char* name : {"top", "topLeft", "topSmart", "bottomSmart"})
    EXPECT_FALSE(Marker(name)->activeSelf()) << name << " shows before anyone asked";
}

// At the top each of the three types has its own outline; at the bottom only the smart banner has
// one, and the custom position has none for the types tried.
INSTANTIATE_TEST_SUITE_P(Table, MarkerChoice,
                         ::testing::Values(ChoiceCase{"top_smart", Position::TOP, Size::SMART_BANNER, "topSmart"},
                                           ChoiceCase{"top_center", Position::TOP, Size::CENTER, "top"},
                                           ChoiceCase{"top_left", Position::TOP, Size::LEFT, "topLeft"},
                                           ChoiceCase{"bottom_smart", Position::BOTTOM, Size::SMART_BANNER,
                                                      "bottomSmart"},
                                           ChoiceCase{"bottom_center", Position::BOTTOM, Size::CENTER, ""},
                                           ChoiceCase{"bottom_left", Position::BOTTOM, Size::LEFT, ""},
                                           ChoiceCase{"custom_smart", Position::CUSTOM, Size::SMART_BANNER, ""},
                                           ChoiceCase{"custom_center", Position::CUSTOM, Size::CENTER, ""}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(BannerMarkers, EachOutlineSitsAtTheScreenEdgeItsNameSays) {
  BootWithAds();
  ToggleTestControls();
  // The canvas's rectangle is the reference for every edge below. Y grows upwards, so the top edge
  // is max.y and the bottom edge min.y.
  const eng::Rect screen = world().Find("BannerMarkers")->GetComponent<eng::UIRect>()->canvas()->ScreenRect();
  const eng::Rect topLeft = ScreenRectOf("topLeft");
  EXPECT_FLOAT_EQ(topLeft.min.x, screen.min.x);
  EXPECT_FLOAT_EQ(topLeft.max.y, screen.max.y);
  const eng::Rect bottomSmart = ScreenRectOf("bottomSmart");
  EXPECT_FLOAT_EQ(bottomSmart.min.y, screen.min.y);
  // A smart banner's outline spans the full width, so its width is compared as well as its edge.
  EXPECT_FLOAT_EQ(bottomSmart.size().x, screen.size().x);
  const eng::Rect top = ScreenRectOf("top");
  EXPECT_FLOAT_EQ(top.center().x, screen.center().x);
  EXPECT_FLOAT_EQ(top.max.y, screen.max.y);
  const eng::Rect right = ScreenRectOf("nativeRight");
  // The right slot mirrors the left one: if nativeLeft starts at x = 40, nativeRight must end 40
  // before the screen's right edge.
  EXPECT_FLOAT_EQ(right.max.x, screen.max.x - ScreenRectOf("nativeLeft").min.x);
  EXPECT_FLOAT_EQ(right.center().y, screen.center().y);
  // Tap-through: an outline never takes a tap meant for the game.
  for (const eng::Image* edge : Marker("top")->GetComponentsInChildren<eng::Image>(true))
    EXPECT_FALSE(edge->raycastTarget) << edge->gameObject().name;
}

// Each click goes straight from one slot to another without hiding first, so showing a slot has to
// switch off the previous one.
TEST_F(BannerMarkers, ThePanelsNativeButtonsShowOneSlotAtATimeAndHideThemAll) {
  BootWithAds();
  ToggleTestControls();
  EXPECT_EQ(NativeShown(), "");
  Click("TestButtons/TESTING/NativeLeft");
  EXPECT_EQ(NativeShown(), "nativeLeft");
  Click("TestButtons/TESTING/NativeRight");
  EXPECT_EQ(NativeShown(), "nativeRight");
  Click("TestButtons/TESTING/NativeCenter");
  EXPECT_EQ(NativeShown(), "nativeCenter");
  Click("TestButtons/TESTING/NativeHide");
  EXPECT_EQ(NativeShown(), "");
}

TEST_F(BannerMarkers, AnUnknownSlotShowsNoneAndSaysSo) {
  BootWithAds();
  ToggleTestControls();
  for (const char* slot : {"Middle", "left", ""}) {
    // Puts a slot on screen before each bad name; otherwise the empty result could simply be left
    // over from the round before.
    Click("TestButtons/TESTING/NativeCenter");
    // An unknown slot is not a failed call: the operation still returns ok, and only the log tells
    // of it. "left" is among the bad names because matching is case-sensitive.
    const eng::OpResult r = eng::OpRegistry::Get().Call(world(), "BannerAdsManager.showNativeAdOnEditor", slot);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(NativeShown(), "") << "'" << slot << "'";
    // The closing quote is part of the prefix, so the empty slot's count does not take in the
    // lines for "Middle" and "left".
    EXPECT_EQ(LogCount("showNativeAdOnEditor: '" + std::string(slot) + "'"), 1);
  }
  ASSERT_TRUE(eng::OpRegistry::Get().Call(world(), "BannerAdsManager.showNativeAdOnEditor", "Right").ok);
  EXPECT_EQ(NativeShown(), "nativeRight");
}

// The type button cycles centred, smart, left and back to centred. With the banner at the bottom
// only smart has an outline, so the clicks pass through both a choice and no choice while the
// banner stays up.
TEST_F(BannerMarkers, TheBannerButtonsShowTheChosenOutlineWhichFollowsTheBannerType) {
  BootWithAds();
  ToggleTestControls();
  ASSERT_EQ(ChosenMarker(), "");  // the game's banner: bottom, centred
  Click("TestButtons/TESTING/BannerShow");
  EXPECT_TRUE(fb().bannerUp);
  Click("TestButtons/TESTING/BannerType");  // centred -> smart
  ASSERT_EQ(world().Get<AdController>()->fbAds->bannerType, Size::SMART_BANNER);
  EXPECT_EQ(ChosenMarker(), "bottomSmart");
  EXPECT_TRUE(Marker("bottomSmart")->activeSelf()) << "the banner is up, so its outline is";
  Click("TestButtons/TESTING/BannerType");  // smart -> left: no outline for a bottom-left banner
  EXPECT_EQ(ChosenMarker(), "");
  // Losing the choice must also switch off the outline that was showing, or it would stay behind
  // with nothing pointing to it.
  EXPECT_FALSE(Marker("bottomSmart")->activeSelf());
  Click("TestButtons/TESTING/BannerType");  // left -> centred
  Click("TestButtons/TESTING/BannerType");  // centred -> smart
  // The outline returns without another press of BannerShow, because the banner was never hidden
  // in between.
  EXPECT_TRUE(Marker("bottomSmart")->activeSelf());
  Click("TestButtons/TESTING/BannerHide");
  EXPECT_FALSE(fb().bannerUp);
  EXPECT_FALSE(Marker("bottomSmart")->activeSelf());
}

class NoDevSwitch : public AdsFixture {};

TEST_F(NoDevSwitch, ARunWithoutTheSwitchHasNoMarkersAndNoChoice) {
  BootWithAds();
  // Presses the same button as ToggleTestControls, which this fixture does not have, so the
  // absence checked below is not just due to an unopened panel.
  Click("Header(Clone)/Bar/TestButton");
  Frames(1);
  EXPECT_EQ(world().Find("BannerMarkers"), nullptr);
  EXPECT_EQ(world().FindOfType<BannerAdsManager>(true), nullptr);
  EXPECT_FALSE(world().Get<BannerAdsManager>());
  // The ad service itself is running here, so an empty fbBannerType means that nothing made a
  // choice.
  EXPECT_FALSE(world().Get<AdController>()->fbBannerType);
}

}  // namespace
