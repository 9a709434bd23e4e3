/*
 * Keeps a process-wide list of the enabled camera spots, each stamped from a rising counter. After
 * the updates, the spot with the highest stamp in a world moves that world's main camera, and the
 * others return early. When it is hidden, the next highest takes over.
 */
#include "platform/kits/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"

namespace eng {

namespace {
std::uint64_t shownCounter = 0;
std::vector<VirtualCamera*>& Shown() {
  static std::vector<VirtualCamera*> shown;
  return shown;
}
}  // namespace

void VirtualCamera::OnEnable() {
  shownAt_ = ++shownCounter;
  snapped_ = false;
  Shown().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Shown(), this); }

VirtualCamera* VirtualCamera::Live(const World& world) {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* v : Shown())
    if (&v->world() == &world && (!live || v->shownAt_ > live->shownAt_)) live = v;
  return live;
}

void VirtualCamera::LateUpdate() {
  if (Live(world()) != this) return;
  Camera* main = Camera::main(world());
  if (!main) return;
  Transform& cam = main->transform();
  // Easing that does not depend on the frame rate: at smoothing 6, a 0.1 s frame gives 1 - e^-0.6,
  // about 0.45 of the way.
  const float blend = !snapped_ || smoothing <= 0 ? 1 : 1 - std::exp(-smoothing * time().deltaTime());
  snapped_ = true;
  cam.SetPosition(Lerp(cam.position(), transform().position(), blend));
  cam.SetRotation(Quat::Slerp(cam.rotation(), transform().rotation(), blend));
}

}  // namespace eng
