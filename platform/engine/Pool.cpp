#include "platform/engine/Pool.h"

#include <array>
#include <cstdint>

namespace eng::pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kBlock = 64 * 1024;

struct FreeSlot {
  FreeSlot* next;
};

// One size: freed slots first (the last freed on top), then the untouched
// rest of the newest block.
struct SizeClass {
  FreeSlot* free = nullptr;
  char* fresh = nullptr;
  char* freshEnd = nullptr;
};

// Constant-initialised and never torn down: objects freed while the
// program exits still find it. Blocks are never given back.
constinit std::array<SizeClass, kLargest / kGrain> gClasses{};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  if (kSanitized || size == 0 || size > kLargest) return ::operator new(size);
  SizeClass& c = gClasses[ClassOf(size)];
  if (FreeSlot* slot = c.free) {
    c.free = slot->next;
    return slot;
  }
  const std::size_t rounded = (ClassOf(size) + 1) * kGrain;
  if (c.fresh == c.freshEnd) {
    c.fresh = static_cast<char*>(::operator new(kBlock));
    c.freshEnd = c.fresh + kBlock / rounded * rounded;
  }
  void* p = c.fresh;
  c.fresh += rounded;
  return p;
}

void Release(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (kSanitized || size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  SizeClass& c = gClasses[ClassOf(size)];
  auto* slot = static_cast<FreeSlot*>(p);
  slot->next = c.free;
  c.free = slot;
}

}  // namespace eng::pool
