// Memory for the engine's many small objects of a few sizes: scene objects,
// components, sequence records and sequence frames.
//
// Each size, rounded up to 16 bytes, has its own free list over 64 KB
// blocks that are kept once taken. There is no header per object and no
// search, and objects made one after another lie side by side, so a
// frame's walk over a thousand components streams through memory instead
// of hopping between allocations of every other kind. Sizes above 512
// bytes go to the system allocator. Under the address sanitizer every
// request goes there too, so that a use after free is still caught.
//
// A class takes it by deriving from Pooled (Object does). The engine is
// single-threaded, and so is the pool.
#pragma once

#include <cstddef>
#include <new>

namespace eng {

namespace pool {
void* Allocate(std::size_t size);
void Release(void* p, std::size_t size) noexcept;
}  // namespace pool

struct Pooled {
  static void* operator new(std::size_t size) { return pool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool::Release(p, size); }
  // Over-aligned types keep the system's aligned allocation.
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
};

}  // namespace eng
