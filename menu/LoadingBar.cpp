#include "menu/LoadingBar.h"

#include <string>

#include "core/GameMultiLang.h"
#include "platform/ui/Widgets.h"

namespace {
constexpr int kSteps = 50;  // 2 % a step, one step every 0.03 s
}

void LoadingBar::Start() {
  if (slider) slider->SetFillAmount(0);
  StartSeq(Fill());
}

eng::Seq LoadingBar::Fill() {
  // Counting whole steps keeps the label exact; summing 0.02 would drift
  // and could stop at 99 %.
  for (int step = 1; step <= kSteps; ++step) {
    co_await eng::Wait(0.03);
    if (slider) slider->SetFillAmount(static_cast<float>(step) / kSteps);
    if (progressText) progressText->text = GameMultiLang::Percent(world(), step * 100 / kSteps);
  }
}
