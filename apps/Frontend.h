// The window front end, when this build has one. The desktop back end
// defines these; the headless-only build uses the fallbacks in
// NoFrontend.cpp.
#pragma once

#include <optional>
#include <string>

class App;

bool DesktopAvailable();
// Runs the game in a window until it quits; plays the script visibly when
// one is given; `seconds` > 0 limits an unscripted run. Returns the
// process exit code.
int RunDesktop(App& app, const std::optional<std::string>& script, double seconds);
