#include "core/TextTranslator.h"

#include "core/GameMultiLang.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

void TextTranslator::Awake() {
  if (!key.empty()) Show();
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
