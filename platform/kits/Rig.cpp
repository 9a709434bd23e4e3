/*
 * Turns the stick and the jump key into velocity, heading and jumps, and reports the motion to the
 * animator. RigInput::Update stores the stick in RigMotor, and RigMotor::FixedUpdate moves the
 * character by the stored axis at each fixed step until another Move replaces it. Jumps go through
 * RigController, which sets only the vertical velocity, while the motor sets only x and z, so
 * neither undoes the other. The components look each other up on their shared object at each use.
 */
#include "platform/kits/Rig.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"

namespace eng {

namespace {

RigidBody* BodyOf(const Component& c) { return c.gameObject().GetComponent<RigidBody>(); }

const Input* InputOf(const Component& c) { return c.world().services().input; }

}  // namespace

// --- Motor -----------------------------------------------------------------

bool RigMotor::grounded() const {
  // Without a body the character slides on its transform and never falls.
  const RigidBody* body = BodyOf(*this);
  return body ? body->touchingGround() : true;
}

// A lock reads as 0 but leaves axis_ alone, so the stored stick takes effect again when the lock
// ends.
float RigMotor::inputMagnitude() const { return lockMovement ? 0.0f : std::min(axis_.Length(), 1.0f); }

Vec3 RigMotor::MoveDirection() const {
  Vec2 axis = axis_;
  // Only longer vectors are shortened, so a half-pushed stick still gives half speed; (1, 1)
  // becomes about (0.71, 0.71).
  if (axis.Length() > 1) axis = axis * (1 / axis.Length());
  const GameObject* cam = cameraObject.get();
  if (!cam)
    if (const Camera* main = Camera::main(world())) cam = &main->gameObject();
  Vec3 fwd = Vec3::Forward(), right = Vec3::Right();
  if (cam) {
    const Vec3 f = cam->transform().forward();
    const Vec3 flat = Vec3{f.x, 0, f.z}.Normalized();
    // When the camera's forward has no horizontal part, the world axes set above stay in use.
    if (flat.SqrLength() > 0) {
      fwd = flat;
      right = Cross(Vec3::Up(), fwd);
    }
  }
  return right * axis.x + fwd * axis.y;
}

void RigMotor::FixedUpdate() {
  const float dt = time().deltaTime();
  const Vec3 move = lockMovement ? Vec3{} : MoveDirection() * freeRunSpeed;
  if (RigidBody* body = BodyOf(*this)) {
    body->velocity.x = move.x;
    body->velocity.z = move.z;
  } else {
    transform().Translate(move * dt);
  }
  // Below 0.001 m/s the heading is kept; atan2 of a zero move would give 0 and turn a standing
  // character toward world forward.
  if (move.SqrLength() > 1e-6f) {
    const float want = std::atan2(move.x, move.z) * kRad2Deg;
    const float have = transform().eulerAngles().y;
    // Limits the turn per step: at 540 degrees per second and a step of 0.02 s, at most 10.8
    // degrees.
    const float turn = std::clamp(DeltaAngle(have, want), -turnSpeed * dt, turnSpeed * dt);
    transform().SetRotation(Quat::Euler(0, have + turn, 0));
  }
  Animate();
}

void RigMotor::Animate() {
  if (Animator* anim = gameObject().GetComponentInChildren<Animator>()) {
    anim->SetFloat("InputMagnitude", inputMagnitude());
    anim->SetBool("IsGrounded", grounded());
  }
}

void RigMotor::OnDisable() {
  // Cleared before Animate, which then writes an input magnitude of 0.
  axis_ = {};
  // Keeps the vertical speed, so a character disabled in mid-air does not stop there.
  if (RigidBody* body = BodyOf(*this)) body->velocity = {0, body->velocity.y, 0};
  Animate();
}

// --- Controller ----------------------------------------------------------------

bool RigController::Jump(bool consumeStamina) {
  RigMotor* motor = gameObject().GetComponent<RigMotor>();
  RigidBody* body = BodyOf(*this);
  if (!isActiveAndEnabled() || !body) return false;
  if (motor ? !motor->grounded() : !body->touchingGround()) return false;
  const float g = std::fabs(Physics::Get(world()).gravity.y);
  // From v * v = 2 * g * h: a height of 1.5 m under a gravity of 10 needs the root of 30, about
  // 5.5 m/s.
  body->velocity.y = std::sqrt(2 * g * std::max(jumpHeight, 0.0f));
  // Stamina is not a condition here: with 10 left, a jump that costs 30 still goes and leaves 0.
  // Callers who want the condition ask CanJump first.
  if (consumeStamina) stamina = std::max(0.0f, stamina - jumpStamina);
  return true;
}

void RigController::Update() {
  RigMotor* motor = gameObject().GetComponent<RigMotor>();
  // Without a motor there is no ground check, and stamina recovers at all times.
  if (motor && !motor->grounded()) return;
  stamina = std::min(maxStamina, stamina + staminaRecovery * time().deltaTime());
}

// --- Input -------------------------------------------------------------------------

RigMotor* RigInput::motor() const { return gameObject().GetComponent<RigMotor>(); }
RigController* RigInput::controller() const { return gameObject().GetComponent<RigController>(); }

bool RigInput::CanJump() const {
  const RigMotor* m = motor();
  const RigController* c = controller();
  return isActiveAndEnabled() && m && c && m->isActiveAndEnabled() && c->isActiveAndEnabled() && m->grounded() &&
         !m->lockMovement && c->hasStaminaForJump();
}

Vec2 RigInput::cameraAxis() const {
  const Input* in = InputOf(*this);
  return in && isActiveAndEnabled() ? in->lookAxis() : Vec2{};
}

void RigInput::Update() {
  const Input* in = InputOf(*this);
  if (!in) return;
  if (acceptsPlayerInput && !acceptsPlayerInput()) {
    // The motor keeps its last axis, so returning without this would leave the character walking.
    if (RigMotor* m = motor()) m->Move({});
    return;
  }
  if (RigMotor* m = motor()) m->Move(in->moveAxis());
  // CanJump is false without a controller, so the pointer needs no check of its own.
  if (in->GetKeyDown(Key::Jump) && CanJump()) controller()->Jump(true);
}

void RigInput::OnDisable() {
  if (RigMotor* m = motor()) m->Move({});
}

// --- Assembly ------------------------------------------------------------------------

RigParts AddRig(GameObject& character) {
  RigParts parts;
  parts.body = character.GetComponent<RigidBody>();
  if (!parts.body) parts.body = character.AddComponent<RigidBody>();
  parts.collider = character.GetComponent<CapsuleCollider>();
  if (!parts.collider) {
    parts.collider = character.AddComponent<CapsuleCollider>();
    parts.collider->center = {0, 1, 0};  // feet at the object's origin
  }
  // Unlike the body and capsule, these three are added without looking for existing ones, so call
  // this once per character.
  parts.motor = character.AddComponent<RigMotor>();
  parts.controller = character.AddComponent<RigController>();
  parts.input = character.AddComponent<RigInput>();
  return parts;
}

}  // namespace eng
