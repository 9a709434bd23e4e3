// A marker on the free race's finish, with no behaviour.
#pragma once

#include "platform/engine/Component.h"

class FinihLine : public eng::Component {
  HB_COMPONENT(FinihLine)
};
