// The ending the tap-bar activities share when the bar runs dry: the
// player plays its lose animation, the failed screen follows, and the
// activity object goes away.
#pragma once

#include <string>

#include "platform/engine/Component.h"

eng::Seq LoseAndReportFailure(eng::Component& activity, std::string loseStatement);
