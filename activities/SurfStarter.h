// A marker on the surf activity's start, with no behaviour.
#pragma once

#include "platform/engine/Component.h"

class SurfStarter : public eng::Component {
  HB_COMPONENT(SurfStarter)
};
