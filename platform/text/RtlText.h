// A right-to-left label: keeps its text in logical order and shows it,
// fixed for display, on the Text of its own object. Typing a statement in
// letter by letter appends to the logical text and refixes the whole line,
// because a letter's joined form depends on the letter that follows it.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace eng {

class RtlText : public Component {
  HB_COMPONENT(RtlText)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string logical);
  void Append(const std::string& letters) { SetText(text_ + letters); }

  void OnEnable() override { Show(); }

 private:
  void Show();
  std::string text_;
};

}  // namespace eng
