#include "core/TextTranslator.h"

#include "core/GameMultiLang.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

void TextTranslator::Awake() {
  // A translator made disabled leaves the label to its screen until it is
  // enabled (an item's price shows until the item is owned).
  if (enabled() && !key.empty()) Show();
}

void TextTranslator::Start() {
  if (key.empty() || key != shownKey_) Show();
}

void TextTranslator::SetKey(const std::string& newKey) {
  key = newKey;
  Show();
}

void TextTranslator::Show() {
  shownKey_ = key;
  if (auto* label = gameObject().GetComponent<eng::Text>())
    label->text = GameMultiLang::GetDisplayText(world(), key, args);
}
