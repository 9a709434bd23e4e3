#include "platform/ui/ActionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

class ListHost : public eng::Component {
  HB_COMPONENT(ListHost)
};

struct Listeners : ::testing::Test {
  TestWorld tw;
  eng::GameObject* hud = tw.w().CreateObject("Hud");
  eng::GameObject* activity = tw.w().CreateObject("Activity");
  eng::Component* owner = activity->AddComponent<ListHost>();
  eng::ActionList<> list;
  std::vector<std::string> calls;
};

TEST_F(Listeners, ACallbackIsSkippedOnceItsOwnerIsDestroyed) {
  list.Add(owner, [this] { calls.push_back("activity"); });
  list.Add(hud, [this] { calls.push_back("hud"); });
  list.Invoke();
  // The component goes with the object it sits on, so destroying the object also silences a
  // callback registered under the component.
  tw.w().Destroy(activity);
  tw.Frames(1);
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"activity", "hud", "hud"}));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(Listeners, RemoveOwnerDropsOnlyThatOwnersCallbacks) {
  list.Add(owner, [this] { calls.push_back("first"); });
  list.Add(hud, [this] { calls.push_back("hud"); });
  list.Add(owner, [this] { calls.push_back("second"); });
  list.RemoveOwner(owner);
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"hud"}));
}

TEST_F(Listeners, ARaiseWalksTheListAsItWasWhenTheRaiseBegan) {
  int later = 0;
  int removedId = 0;
  list.Add(hud, [&] {
    calls.push_back("adds");
    // Added mid-raise: first heard on the next raise.
    for (int i = 0; i < 8; ++i) list.Add(hud, [&] { ++later; });
    // removedId is captured by reference and filled in below, so here it names the second
    // callback, which has not had its turn yet. A removal takes effect within the running raise,
    // while additions wait.
    list.Remove(removedId);
  });
  removedId = list.Add(hud, [this] { calls.push_back("removed"); });
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"adds"}));
  EXPECT_EQ(later, 0);
  list.Invoke();
  // Still 8 and not 16: the second raise adds eight more, and those wait in turn.
  EXPECT_EQ(later, 8);
}

// A one-shot listener hands its place to a fresh one (as a card that
// unsubscribes when its reward arrives, and the next card subscribes). The
// list keeps its length, so walking it live instead of a snapshot would
// skip the listener after the one that left and run the newcomer at once,
// with no freed memory to show it.
TEST_F(Listeners, AListenerReplacedMidRaiseLeavesTheOthersToRunThisTime) {
  int firstId = 0;
  firstId = list.Add(hud, [&] {
    calls.push_back("first");
    list.Remove(firstId);
    list.Add(hud, [this] { calls.push_back("newcomer"); });
  });
  list.Add(hud, [this] { calls.push_back("second"); });
  list.Add(hud, [this] { calls.push_back("third"); });
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "newcomer"}));
}

}  // namespace
