// The translator of labels that carry mark-up (bold and colour tags in the
// value). It looks texts up exactly as the plain one does; the label draws
// the mark-up.
#pragma once

#include "core/TextTranslator.h"

class RichTextTranslator : public TextTranslator {
  HB_COMPONENT(RichTextTranslator)
};
