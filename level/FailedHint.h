// The failed screen's advice, in the words of the activity that failed:
// the statement it reported its failure with names its text ("RACELOST":
// be the first across the line), so no screen tells a rider who never
// taps to time the taps. A statement the texts do not have leaves the
// general hint.
#pragma once

#include "platform/engine/Component.h"

class FailedHint : public eng::Component {
  HB_COMPONENT(FailedHint)

 public:
  static constexpr const char* kGeneral = "FAILHINT";

  // Picks the words before the label is first drawn.
  void Awake() override;
};
