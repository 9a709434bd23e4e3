/*
 * Fades the panel by moving its opacity toward a goal: Play sets the goal, Update takes one step a
 * frame, and Apply writes the result to the image.
 */
#include "core/FadePanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"

void FadePanel::Play(const std::string& state) {
  if (state == "fadein")
    goal_ = 1;
  else if (state == "fadeout")
    goal_ = 0;
  else
    world().log().Warning("FadePanel: no state '" + state + "'");
}

void FadePanel::Update() {
  if (alpha_ == goal_) return;
  // With a duration of 0.5, a frame of 0.1 s moves the opacity by 0.2; a duration of 0 finishes
  // the fade in one frame.
  const float step = duration > 0 ? time().deltaTime() / duration : 1;
  alpha_ = goal_ > alpha_ ? std::min(goal_, alpha_ + step) : std::max(goal_, alpha_ - step);
  Apply();
}

void FadePanel::Apply() {
  if (auto* img = gameObject().GetComponent<eng::Image>()) {
    img->color.a = alpha_;
    // A clear panel lets taps through to the screens below it.
    img->raycastTarget = alpha_ > 0;
    img->SetEnabled(alpha_ > 0);
  }
}
