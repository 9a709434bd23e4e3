#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() {
  // Components go first so that none of them sees a half-destroyed owner.
  components_.clear();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  world_.OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  c->transform_ = &transform_;
  c->world_ = &world_;
  c->time_ = &world_.time();
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_.OnComponentAttached(ref);
}

}  // namespace eng
