#include "platform/engine/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace eng {

std::uint32_t HandleTable::Acquire(Object* target) {
  std::uint32_t slot = freeHead_;
  if (slot != kNoSlot) {
    freeHead_ = At(slot).nextFree;
  } else {
    if ((size_ >> kPageShift) == pageCount_) {
      if (pageCount_ == pageCapacity_) {
        // The page list is plain pointers, so it grows by a copy of its bytes.
        pageCapacity_ = pageCapacity_ ? pageCapacity_ * 2 : 16;
        auto* grown = static_cast<HandleSlot**>(std::realloc(pages_, pageCapacity_ * sizeof(HandleSlot*)));
        if (!grown) std::abort();
        pages_ = grown;
      }
      pages_[pageCount_++] = new HandleSlot[std::size_t{1} << kPageShift];
    }
    slot = size_++;
  }
  At(slot).target = target;
  return slot;
}

void HandleTable::Release(std::uint32_t slot) {
  HandleSlot& s = At(slot);
  s.target = nullptr;
  if (++s.generation == 0) s.generation = 1;  // 0 stays the mark of a Ref never set
  s.nextFree = freeHead_;
  freeHead_ = slot;
}

void ReportDeadRef(const char* type, bool wasSet, const char* file, int line) {
  // Call sites already reported: a guard in a per-frame loop says it once.
  static std::set<std::pair<std::string, int>> reported;
  if (reported.emplace(file, line).second)
    std::fprintf(stderr, "[error] Ref<%s> used at %s:%d %s\n", type, file, line,
                 wasSet ? "after its target died" : "before it was set");
  assert(false && "a Ref that had to be alive was not: see the line above");
}

}  // namespace eng
