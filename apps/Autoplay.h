// The autoplay run: the bot plays the given episodes from the menu on,
// frame by frame, seeing only the screen view and acting only through the
// input sink. Prints one line per level and a summary.
#pragma once

#include <ostream>

#include "apps/App.h"

struct AutoplayOptions {
  int firstEpisode = 0;
  int lastEpisode = 2;
};

// Exit code: 0 when every level was won, 1 otherwise.
int RunAutoplay(App& app, const AutoplayOptions& options, std::ostream& out);
