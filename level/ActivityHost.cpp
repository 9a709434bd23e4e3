#include "level/ActivityHost.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace {

// The host the world's activities were handed, held as long as its owner.
struct HandedHost : eng::World::Module {
  explicit HandedHost(eng::World&) {}
  eng::Ref<eng::Component> owner;
  ActivityHost* host = nullptr;
};

// Every verb of the base does nothing, and every reading is empty.
ActivityHost& InertHost() {
  static ActivityHost inert;
  return inert;
}

}  // namespace

void ControlHolders::Hold(eng::Component& holder) {
  // The holders that are gone make room first: an activity may lock once
  // per trigger it enters.
  holders_.erase(std::remove_if(holders_.begin(), holders_.end(), [](const auto& h) { return !h; }), holders_.end());
  holders_.emplace_back(&holder);
}

bool ControlHolders::Held() const {
  return std::any_of(holders_.begin(), holders_.end(), [](const auto& h) { return static_cast<bool>(h); });
}

HostRef ActivityHost::Of(eng::World& world) {
  const HandedHost* handed = world.FindModule<HandedHost>();
  return handed ? HostRef(handed->owner, handed->host) : HostRef();
}

void ActivityHost::Hand(eng::World& world, eng::Component& owner, ActivityHost& host) {
  HandedHost& handed = world.GetModule<HandedHost>();
  handed.owner = &owner;
  handed.host = &host;
}

ActivityHost& HostRef::get() const { return *this ? *host_ : InertHost(); }
