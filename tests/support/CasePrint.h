// Readable parameters for table-driven tests. gtest prints a case struct
// without a printer as raw bytes; a case's PrintTo lists its key fields
// instead:
//
//   void PrintTo(const FillCase& c, std::ostream* os) {
//     caseprint::Fields(os, "name", c.name, "distance", c.distance);
//   }
//
// prints {name: "half_way", distance: 4}. Engine vectors and colours print
// as their components, scoped enums as their number, containers element by
// element; anything else goes through gtest's own printer.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Math.h"

namespace caseprint {

inline void Value(const eng::Vec2& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ')'; }
inline void Value(const eng::Vec3& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void Value(const eng::Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

template <typename T>
constexpr bool kIsText = std::is_convertible_v<const T&, std::string_view>;

template <typename T>
void Value(const T& v, std::ostream* os) {
  if constexpr (std::is_enum_v<T>) {
    *os << static_cast<long long>(v);
  } else if constexpr (requires { v.begin(), v.end(); } && !kIsText<T>) {
    *os << '{';
    const char* sep = "";
    for (const auto& element : v) {
      *os << sep;
      Value(element, os);
      sep = ", ";
    }
    *os << '}';
  } else {
    *os << ::testing::PrintToString(v);
  }
}

inline void MoreFields(std::ostream*) {}

template <typename T, typename... Rest>
void MoreFields(std::ostream* os, const char* label, const T& value, const Rest&... rest) {
  *os << ", " << label << ": ";
  Value(value, os);
  MoreFields(os, rest...);
}

// Prints {label: value, ...} from alternating labels and values.
template <typename T, typename... Rest>
void Fields(std::ostream* os, const char* label, const T& value, const Rest&... rest) {
  static_assert(sizeof...(Rest) % 2 == 0, "labels and values come in pairs");
  *os << '{' << label << ": ";
  Value(value, os);
  MoreFields(os, rest...);
  *os << '}';
}

}  // namespace caseprint
