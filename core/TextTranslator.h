// Puts the current language's text of `key` on the label of its object,
// on the label's first frame.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class TextTranslator : public eng::Component {
  HB_COMPONENT(TextTranslator)

 public:
  std::string key;  // scene value

  void Start() override;
};
