#include "platform/text/RtlText.h"

#include "platform/engine/GameObject.h"
#include "platform/text/Rtl.h"
#include "platform/ui/Widgets.h"

namespace eng {

void RtlText::SetText(std::string logical) {
  text_ = std::move(logical);
  Show();
}

void RtlText::Show() {
  // A disabled label leaves the Text to whoever writes it directly.
  if (!enabled()) return;
  if (auto* label = gameObject().GetComponent<Text>()) label->text = Rtl::Fix(text_);
}

}  // namespace eng
