// Position, rotation and scale of a scene object, local to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

// Stores an object's placement relative to its parent and derives the world values from the chain
// of parents. World setters convert back to local ones, so moving a parent carries its children
// along with no update pass. The links are plain pointers between objects owned elsewhere, and the
// world, as a friend, edits them directly when it creates and reaps objects.
class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local values.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  // A per-axis product up the chain; the rotations between the levels are ignored.
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  // The turn is multiplied on the right, so it is about the object's own axes rather than the
  // world's.
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  // Refers to the live list, which reparenting and reordering change; copy it before running code
  // that may do either.
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  Transform& root();
  // Also true for the transform itself.
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 private:
  friend class World;
  // Unlinks only; the caller must bring the world's root list up to date.
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  // Not owned. Each entry's parent_ points back here, so both sides must change together.
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace eng
