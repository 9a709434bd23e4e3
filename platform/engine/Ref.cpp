#include "platform/engine/Ref.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace eng {

void ReportDeadRef(const char* type, bool wasSet, const char* file, int line) {
  // Call sites already reported: a guard in a per-frame loop says it once.
  static std::set<std::pair<std::string, int>> reported;
  if (reported.emplace(file, line).second)
    std::fprintf(stderr, "[error] Ref<%s> used at %s:%d %s\n", type, file, line,
                 wasSet ? "after its target died" : "before it was set");
  assert(false && "a Ref that had to be alive was not: see the line above");
}

}  // namespace eng
