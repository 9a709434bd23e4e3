// Fallbacks for a build without the desktop back end.
#include "apps/Frontend.h"

bool DesktopAvailable() { return false; }
int RunDesktop(App&, const std::optional<std::string>&, double) { return 2; }
