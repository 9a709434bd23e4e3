/*
 * Finds an operation by class and method name, turns its text argument into a typed value and runs
 * it on a component. Call picks the component from the world, while CallOn is handed one and looks
 * up by its type name. Lookup failures come back as an error text in the result; NamedCall, which
 * has no caller to return it to, logs it.
 */
#include "platform/engine/Ops.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "platform/engine/World.h"
#include "platform/util/Log.h"

namespace eng {

// Built on first use, so static initialisers in other source files can add operations in any order
// before main.
OpRegistry& OpRegistry::Get() {
  static OpRegistry registry;
  return registry;
}

namespace {
// The whole text must be the number.
template <class N>
std::optional<N> ParseNumber(const std::string& s) {
  N v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing stops at the first character that does not fit, so "12x" leaves p short of the end and
  // is refused, as is a value out of range.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}
}  // namespace

template <>
std::optional<int> ParseOpArg<int>(const std::string& s) {
  return ParseNumber<int>(s);
}

template <>
std::optional<float> ParseOpArg<float>(const std::string& s) {
  // Not from_chars: the web build's standard library has no float version.
  // The game never changes the C locale, so strtof reads '.' decimals.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const float v = std::strtof(s.c_str(), &end);
  if (errno == ERANGE || end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

template <>
std::optional<bool> ParseOpArg<bool>(const std::string& s) {
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

bool OpRegistry::Has(const std::string& type, const std::string& op) const {
  auto t = ops_.find(type);
  return t != ops_.end() && t->second.count(op);
}

OpResult OpRegistry::CallOn(Component& target, const std::string& op, const std::optional<std::string>& arg) const {
  auto t = ops_.find(target.TypeName());
  if (t == ops_.end()) return {false, std::string("no operations for class ") + target.TypeName(), {}};
  auto f = t->second.find(op);
  if (f == t->second.end()) return {false, std::string(target.TypeName()) + " has no operation " + op, {}};
  return f->second(target, arg);
}

std::function<void()> NamedCall(Component& target, std::string op, std::optional<std::string> arg) {
  return [ref = Ref<Component>(&target), op = std::move(op), arg = std::move(arg)] {
    Component* c = ref.get();
    if (!c) return;
    OpResult r = OpRegistry::Get().CallOn(*c, op, arg);
    if (!r.ok) c->world().log().Error("wired call failed: " + r.error);
  };
}

OpResult OpRegistry::Call(World& world, const std::string& qualified, const std::optional<std::string>& arg) const {
  // Splits at the first dot: "A.B.C" looks for operation "B.C" of class "A".
  auto dot = qualified.find('.');
  if (dot == std::string::npos) return {false, "expected Class.Method", {}};
  const std::string type = qualified.substr(0, dot), op = qualified.substr(dot + 1);
  auto t = ops_.find(type);
  if (t == ops_.end()) return {false, "no operations for class " + type, {}};
  auto f = t->second.find(op);
  if (f == t->second.end()) return {false, type + " has no operation " + op, {}};
  Component* target = world.Registered(type);
  if (!target) target = world.FindComponentByTypeName(type);
  if (!target) return {false, "no live " + type, {}};
  return f->second(*target, arg);
}

}  // namespace eng
