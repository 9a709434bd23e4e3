// Plays the campaign through the screens a player uses: Play on the menu,
// the episode's activity panel, the unicorn screen's start, the
// objective's Play, then the level with its family's strategy, and the
// level end's Next, the treasure box, the rating question and the
// interstitials on the way. Reads only the screen view; acts only through
// the hands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bots/Hands.h"
#include "bots/Strategy.h"

namespace bots {

struct LevelResult {
  int episode = 0;
  int activity = 0;  // the level's place in its episode, from 0
  std::string family;
  bool won = false;
  double seconds = 0;  // game time from the objective's Play to the end
  long inputs = 0;
  int attempts = 0;
  int gemsBefore = -1, gemsAfter = -1;  // -1: not shown
  int energyBefore = -1, energyAfter = -1;
  std::string note;  // why it was lost, how energy was found
};

class Campaign {
 public:
  Campaign(eng::InputSink& sink, int firstEpisode, int lastEpisode);

  // One frame: looks at the screen and acts.
  void Frame(const eng::ScreenView& screen);
  bool done() const { return done_; }
  const std::vector<LevelResult>& results() const { return results_; }
  // Levels finished since the last call, for printing as they come.
  std::vector<LevelResult> TakeFinished();
  // What the bot was looking at when it found no way on, for the report.
  const std::string& stuck() const { return stuck_; }

 private:
  bool InLevel() const { return playing_; }
  void ReadCounters(const eng::ScreenView& screen);
  bool TapWayOn(const eng::ScreenView& screen);
  bool FindEnergy(const eng::ScreenView& screen);
  bool TapLevelOnPanel(const eng::ScreenView& screen);
  void BeginLevel(const eng::ScreenView& screen);
  void EndLevel(const eng::ScreenView& screen, bool won, const std::string& note);
  void Advance();

  Hands hands_;
  int episode_, lastEpisode_;
  int activity_ = 0;
  bool playing_ = false;
  bool done_ = false;
  LevelResult current_;
  long inputsAtStart_ = 0;
  double levelStart_ = 0;
  double lastProgress_ = 0;  // game time of the last tap that moved the flow on
  std::unique_ptr<Strategy> strategy_;
  std::string why_;
  int gems_ = -1, energy_ = -1;
  std::string energyNote_;  // how energy was found for the next level
  std::vector<LevelResult> results_;
  std::size_t printed_ = 0;
  std::string stuck_;
};

// The family played at each level of an episode, as a walkthrough names
// them.
const std::string& FamilyAt(int episode, int activity);
inline constexpr int kLevelsPerEpisode = 18;

}  // namespace bots
