// A marker on the second tree of the kicking scenes; it has no behaviour.
#pragma once

#include "platform/engine/Component.h"

class kick2tree : public eng::Component {
  HB_COMPONENT(kick2tree)
};
