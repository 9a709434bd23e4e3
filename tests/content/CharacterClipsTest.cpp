// Every character the levels build moves: each state its animator can play
// has a clip, and every part a clip moves is there on that model (a clip
// naming a part the model lacks would leave it still without a word).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/LevelPlan.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "tests/activities/ThrowsWorld.h"
#include "tests/support/CasePrint.h"

namespace {

struct ActivityCase {
  int episode, index;
  const char* activity() const { return PlanSlot(episode, index).activity; }
};

void PrintTo(const ActivityCase& c, std::ostream* os) {
  caseprint::Fields(os, "activity", c.activity(), "episode", c.episode, "index", c.index);
}

// The first level of each activity.
std::vector<ActivityCase> OnePerActivity() {
  std::vector<ActivityCase> out;
  std::set<std::string> seen;
  for (const LevelSlot& s : kLevelPlan)
    if (seen.insert(s.activity).second) out.push_back({s.episode, s.index});
  return out;
}

// A character's animator: on a model built on the four-legged frame, or
// on a pair of wings.
bool AnimatesAModel(const eng::Animator& anim) {
  const eng::Transform& t = anim.transform();
  return t.Find("Body/Torso") || t.Find("WingLeft");
}

// Every state of every character animator, and every part its clips move.
int CheckCharacters(eng::World& world) {
  int characters = 0;
  for (eng::Animator* anim : world.FindAllOfType<eng::Animator>(true)) {
    if (!AnimatesAModel(*anim)) continue;
    ++characters;
    const std::string who = anim->gameObject().name;
    for (const eng::AnimState& state : anim->states()) {
      EXPECT_FALSE(state.motions.empty()) << who << " stands still in " << state.name;
      for (const eng::AnimMotion& motion : state.motions) {
        if (!motion.clip) {
          ADD_FAILURE() << who << "'s " << state.name << " has an empty motion";
          continue;
        }
        for (const eng::ClipTrack& track : motion.clip->tracks())
          EXPECT_TRUE(anim->transform().Find(track.part))
              << who << "'s " << state.name << " moves " << track.part << ", which it does not have";
      }
    }
  }
  return characters;
}

class CharacterStates : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(CharacterStates, EveryStateOfEveryCharacterMovesPartsItHas) {
  const ActivityCase& c = GetParam();
  ThrowsWorld t;
  t.prefs.SetInt("EPISODELOCKS", 1);
  t.prefs.SetInt("EPISODELOCKS2", 1);
  t.prefs.SetInt(GameConstants::ActLocksKey(c.episode), c.index);
  t.PlaySlot(c.episode, c.index);
  EXPECT_GT(CheckCharacters(t.w()), 0) << "no character found";
}

INSTANTIATE_TEST_SUITE_P(Content, CharacterStates, ::testing::ValuesIn(OnePerActivity()),
                         [](const auto& info) { return std::string(info.param.activity()); });

TEST(CharacterStates, TheOldHorseAndTheDressedRivalMoveToo) {
  ThrowsWorld t;
  for (const char* path : {"Gameplay/OldUnicorn", "Gameplay/RivalUnicorn"}) {
    const eng::Template* tmpl = t.w().resources().LoadTemplate(path);
    ASSERT_TRUE(tmpl) << path;
    t.w().Instantiate(*tmpl);
  }
  EXPECT_GT(CheckCharacters(t.w()), 0);
}

}  // namespace
