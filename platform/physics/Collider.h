// Colliders: the solid or trigger shapes the physics world tests each
// fixed step.
//
//   auto* box = obj->AddComponent<eng::BoxCollider>();
//   box->size = {2, 1, 2};
//   box->isTrigger = true;          // reports enter/exit, never pushes
//   // on a component of the same object (or of the other one):
//   void OnTriggerEnter(eng::Collider& other) override {
//     if (other.gameObject().CompareTag("Player")) ...
//   }
//
// Shapes follow the object's transform: position, rotation and scale.
// Contacts need a RigidBody on at least one side (kinematic is fine for
// triggers); collision events need a non-kinematic one. Events go to the
// enabled components of both objects (and of the rigid body's object when
// the collider sits on a child of it). Disabled components hear nothing, so
// a component can stop reacting by disabling itself. A collider that is
// disabled, deactivated or destroyed while touching leaves without an exit
// event.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class RigidBody;

// A collider's shape in world space. Spheres and capsules are a point or
// segment (a..b) grown by a radius; boxes are oriented boxes.
struct WorldShape {
  enum class Kind { Round, Box };
  Kind kind = Kind::Round;
  Vec3 a, b;                                                             // Round: segment ends (equal for a sphere)
  float radius = 0;                                                      // Round
  Vec3 center;                                                           // Box
  std::array<Vec3, 3> axes{Vec3::Right(), Vec3::Up(), Vec3::Forward()};  // Box
  Vec3 half;                                                             // Box half extents
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;            // offset in the object's local space
  float friction = 0.6f;  // combined by averaging with the other side
  float bounciness = 0;   // 0 = no bounce, 1 = full

  virtual WorldShape Shape() const = 0;
  // The rigid body that moves this collider: on its object or a parent.
  RigidBody* attachedRigidbody() const;

  void Awake() override;
  void OnDestroy() override;
};

class BoxCollider final : public Collider {
  HB_COMPONENT(BoxCollider)

 public:
  Vec3 size = Vec3::One();
  WorldShape Shape() const override;
};

class SphereCollider final : public Collider {
  HB_COMPONENT(SphereCollider)

 public:
  float radius = 0.5f;
  WorldShape Shape() const override;
};

// Upright by default (direction 1 = Y); height includes both caps.
class CapsuleCollider final : public Collider {
  HB_COMPONENT(CapsuleCollider)

 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 = X, 1 = Y, 2 = Z
  WorldShape Shape() const override;
};

// What OnCollisionEnter/Exit receive: the other side of the contact.
struct Collision {
  Collider& other;
  RigidBody* otherBody = nullptr;  // may be null (static scenery)
  Vec3 point;
  Vec3 normal;            // points from the other collider toward this one
  Vec3 relativeVelocity;  // this body's velocity minus the other's
  GameObject& gameObject() const { return other.gameObject(); }
};

}  // namespace eng
