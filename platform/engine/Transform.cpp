/*
 * Works out world placement on demand by walking up the parent chain, and keeps parent and child
 * links in step. Local values alone are stored, so a world read costs more the deeper the object
 * sits, and a world write is first converted through the parent's inverse. Reparenting reads the
 * world placement, relinks, restores the placement if asked, and then tells the world so that
 * roots and active state follow.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

namespace {
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero on a scale axis gives 0 rather than infinity or NaN: {6, 4, 2} by {2, 0, 1} is {3, 0, 2}.
Vec3 Div(Vec3 a, Vec3 b) {
  auto safe = [](float n, float d) { return d != 0 ? n / d : 0.0f; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPosition(Vec3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

void Transform::SetRotation(Quat q) {
  localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
}

// Scales, rotates, then offsets. At position (1, 0, 0), unrotated with scale 2, local (3, 0, 0)
// becomes (7, 0, 0); the inverse undoes the steps in reverse, (7 - 1) / 2 = 3.
Vec3 Transform::TransformPoint(Vec3 local) const { return position() + rotation() * Mul(lossyScale(), local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 d = rotation().Inverse() * (world - position());
  return Div(d, lossyScale());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 dir = worldTarget - position();
  if (dir.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
  // upward walks endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  if (parent && parent->owner_.IsDestroyed() && !owner_.IsDestroyed()) {
    owner_.world().log().Warning("SetParent: '" + owner_.name + "' stays where it is; '" + parent->owner_.name +
                                 "' is destroyed");
    return;
  }
  // World values must be read before relinking, since they are computed through the current
  // parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  Transform* old = parent_;
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    localScale_ = parent_ ? Div(scale, parent_->lossyScale()) : scale;
  }
  // Comes last because it can run OnEnable and OnDisable, which should see the finished placement.
  owner_.world().OnParentChanged(owner_, old);
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(i)];
}

// Takes the first match at each level and does not backtrack: with two children named "a", "a/b"
// searches only the first. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Removed before clamping, so the index counts the other siblings: in [A, B, C], moving A to 1
  // gives [B, A, C].
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace eng
