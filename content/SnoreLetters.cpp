#include "content/SnoreLetters.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

namespace {
// Fades in over the first sixth of the way and out over the last third.
float Opacity(float phase) { return std::clamp(std::min(phase * 6, (1 - phase) * 3), 0.0f, 1.0f); }
}  // namespace

void SnoreLetters::LateUpdate() {
  clock_ += time().deltaTime();
  if (awakeAt_ < 0 && !(sleeper && sleeper->GetBool("SleepTime"))) awakeAt_ = clock_;
  const float n = static_cast<float>(letters.size());
  for (std::size_t k = 0; k < letters.size(); ++k) {
    eng::GameObject* letter = letters[k].get();
    if (!letter) continue;
    // The letters set off one after the other, evenly spread over a period.
    const float t = clock_ + period * static_cast<float>(k) / n;
    const float phase = std::fmod(t, period) / period;
    const float setOff = clock_ - phase * period;
    const bool shown = head && (awakeAt_ < 0 || setOff < awakeAt_);
    letter->SetActive(shown);
    if (shown) Place(*letter, phase);
  }
}

void SnoreLetters::Place(eng::GameObject& letter, float phase) {
  const eng::Camera* cam = eng::Camera::main(world());
  const eng::Quat facing = cam ? cam->transform().rotation() : eng::Quat::Identity();
  eng::Vec3 right = facing * eng::Vec3::Right();
  right.y = 0;
  right = right.SqrLength() > 1e-8f ? right.Normalized() : eng::Vec3::Right();
  const float sway = 0.1f * std::sin(phase * 2 * eng::kPi);
  letter.transform().SetPosition(head->transform().position() + eng::Vec3::Up() * (lift + rise * phase) +
                                 right * (drift * phase + sway));
  // Turned as the camera is, so the letter is seen face on and unmirrored.
  letter.transform().SetRotation(facing);
  const float size = minSize + (maxSize - minSize) * std::sin(phase * eng::kPi);
  letter.transform().SetLocalScale({size, size, size});
  const float a = Opacity(phase);
  for (eng::MeshRenderer* mesh : letter.GetComponentsInChildren<eng::MeshRenderer>(true)) mesh->color.a = a;
}
