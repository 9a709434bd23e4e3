/*
 * Has a bot play a range of episodes and reports the outcome. After the boot, each turn of the
 * loop hands the campaign a capture of the screen, steps the app one frame and prints the levels
 * finished by then; the bot acts through the input sink. When the campaign is done, the game quits
 * or the time limit is reached, the totals are printed and the wins are compared with the number
 * of planned levels.
 */
#include "apps/Autoplay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bots/Campaign.h"
#include "platform/ui/ScreenView.h"

namespace {
// A whole campaign is far shorter; a run past this is stuck.
constexpr double kMaxGameSeconds = 4 * 3600;

// A negative count is shown as a question mark: -1 and 5 give ?->5.
std::string Counter(int before, int after) {
  auto shown = [](int v) { return v < 0 ? std::string("?") : std::to_string(v); };
  return shown(before) + "->" + shown(after);
}

void PrintLevel(const bots::LevelResult& r, std::ostream& out) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
  out << "episode " << r.episode << " activity " << r.activity + 1 << " family \"" << r.family << "\" "
      << (r.won ? "won" : "lost") << " seconds " << seconds << " inputs " << r.inputs << " tries " << r.attempts
      << " gems " << Counter(r.gemsBefore, r.gemsAfter) << " energy " << Counter(r.energyBefore, r.energyAfter);
  if (!r.note.empty()) out << " (" << r.note << ")";
  out << '\n';
  out.flush();
}
}  // namespace

int RunAutoplay(App& app, const AutoplayOptions& options, std::ostream& out) {
  const auto wallStart = std::chrono::steady_clock::now();
  app.Boot();
  eng::InputSink sink(app.input(), app.world());
  bots::Campaign campaign(sink, options.firstEpisode, options.lastEpisode);
  const double start = app.world().time().timeD();
  while (!campaign.done() && !app.world().quitRequested() && app.world().time().timeD() - start < kMaxGameSeconds) {
    campaign.Frame(eng::CaptureScreen(app.world(), app.ui(), app.screen().width, app.screen().height));
    app.StepUnpaced();
    app.events().ClearRecorded();  // nobody expects on them; a long run keeps none
    for (const bots::LevelResult& r : campaign.TakeFinished()) PrintLevel(r, out);
  }
  const auto& results = campaign.results();
  int won = 0;
  long inputs = 0;
  for (const auto& r : results) won += r.won ? 1 : 0, inputs += r.inputs;
  // Both ends of the range count, so episodes 0 to 2 are three episodes.
  const int planned = (options.lastEpisode - options.firstEpisode + 1) * bots::kLevelsPerEpisode;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  char figures[160];
  std::snprintf(figures, sizeof figures, "game %.1f s, wall %.2f s", app.world().time().timeD() - start, wall);
  out << "summary: " << won << " of " << planned << " levels won, " << inputs << " inputs, " << figures << '\n';
  if (!campaign.stuck().empty()) out << "stuck with these buttons on screen: " << campaign.stuck() << '\n';
  // Measured against the plan, so a run that stops early returns 1 even if it won every level it
  // played.
  return won == planned ? 0 : 1;
}
