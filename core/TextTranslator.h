// Puts the current language's text of `key` on the label of its object,
// its places ("{0}", ...) filled by `args`. The text is there from the
// moment the label is first shown, so a label that appears mid-frame is
// never drawn blank.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

class TextTranslator : public eng::Component {
  HB_COMPONENT(TextTranslator)

 public:
  std::string key;                // scene value
  std::vector<std::string> args;  // scene value: what the text's places show

  void Awake() override;
  // A key set after the component was added still shows.
  void Start() override;
  // Shows the text of another key from now on.
  void SetKey(const std::string& newKey);

 private:
  void Show();
  std::string shownKey_;
};
