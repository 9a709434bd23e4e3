/*
 * Fills the label once at Start; calling Start again refreshes it after other code has overwritten
 * the text.
 */
#include "core/TextTranslator.h"

#include "core/GameMultiLang.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

void TextTranslator::Start() {
  if (auto* label = gameObject().GetComponent<eng::Text>()) label->text = GameMultiLang::GetDisplayText(world(), key);
}
