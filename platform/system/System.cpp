/*
 * Vets links before they leave the game and chooses the system a world talks to. OpenUrl checks a
 * link, reports it as an event, then passes it to the opener. SystemOf prefers the service
 * registered on the world and otherwise falls back to a module holding a LocalSystem.
 */
#include "platform/system/System.h"

#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/util/Events.h"

namespace eng {

namespace {
struct LocalSystemModule : World::Module {
  explicit LocalSystemModule(World& w) : system(w.events()) {}
  LocalSystem system;
};

// Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, so they would
// count as control characters.
bool Unsafe(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '\\'; }
}  // namespace

bool IsOpenableLink(const std::string& url) {
  const bool https = url.rfind("https://", 0) == 0 && url.size() > 8;
  const bool store = url.rfind("market://", 0) == 0 && url.size() > 9;
  if (!https && !store) return false;
  for (char c : url)
    if (Unsafe(c)) return false;
  return true;
}

std::string WebPageOfLink(const std::string& url) {
  static const std::string kStore = "market://";
  if (url.rfind(kStore, 0) != 0) return url;
  const std::string rest = url.substr(kStore.size());
  const bool search = rest.rfind("search", 0) == 0;
  return (search ? "https://play.google.com/store/" : "https://play.google.com/store/apps/") + rest;
}

bool LocalSystem::OpenUrl(const std::string& url) {
  const bool ok = IsOpenableLink(url);
  // Refused links are reported too; "opened" tells that the link passed the check, even with no
  // opener installed.
  events_.Emit("open_url", {{"url", url}, {"opened", ok}});
  if (ok && opener_) opener_(url);
  return ok;
}

SystemPlatform& SystemOf(World& world) {
  if (world.services().system) return *world.services().system;
  return world.GetModule<LocalSystemModule>().system;
}

LocalSystem* LocalSystemOf(World& world) { return dynamic_cast<LocalSystem*>(&SystemOf(world)); }

}  // namespace eng
