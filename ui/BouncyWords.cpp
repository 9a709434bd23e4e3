/*
 * Each enabling drops the object to zero scale, then tweens it to full size after the delay.
 */
#include "ui/BouncyWords.h"

#include "platform/engine/GameObject.h"

void BouncyWords::OnEnable() {
  transform().SetLocalScale(eng::Vec3{0, 0, 0});
  eng::tween::ScaleTo(gameObject(), eng::Vec3::One(), duration,
                      {.ease = intype, .delay = delay, .onComplete = [self = eng::Ref<BouncyWords>(this)] {
                         // The component may be gone before the tween ends.
                         if (self) self->onCompleteCallBack.Invoke();
                       }});
}
