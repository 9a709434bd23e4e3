// Hands a link to the desktop's own opener (xdg-open): the link is one
// argument of a program started directly, never a shell command line.
#pragma once

#include <string>

namespace eng::desktop {

// Starts the opener and does not wait for it; false if it could not start.
// Callers pass only links that passed IsOpenableLink.
bool OpenWithSystem(const std::string& url);

}  // namespace eng::desktop
