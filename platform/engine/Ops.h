// Operations callable by name from outside the game: the headless driver's
// `call Class.Method [arg]`. Each game class lists the methods it exposes
// once, next to its definition:
//
//   HB_OPS(GameManagerScript) {
//     ops.Add("GamePause", &GameManagerScript::GamePause);
//     ops.Add("LoadLevel", &GameManagerScript::LoadLevel);  // takes an int
//   }
//
// `call` targets the component the world has registered for the class
// (World::Register, `world.Get<Header>()`), and otherwise the first active
// component of the class in the world.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {

class World;

using OpValue = std::variant<std::monostate, int, float, bool, std::string>;

struct OpResult {
  bool ok = false;
  std::string error;
  OpValue value;
};

class OpRegistry {
 public:
  using Fn = std::function<OpResult(Component&, const std::optional<std::string>& arg)>;

  static OpRegistry& Get();

  void Add(const std::string& type, const std::string& op, Fn fn) { ops_[type][op] = std::move(fn); }

  // "Class.Method" with an optional text argument, converted to the
  // method's parameter type.
  OpResult Call(World& world, const std::string& qualified, const std::optional<std::string>& arg) const;
  // An operation of the component's own class, by name (wired buttons,
  // animation events).
  OpResult CallOn(Component& target, const std::string& op, const std::optional<std::string>& arg) const;
  bool Has(const std::string& type, const std::string& op) const;

 private:
  std::map<std::string, std::map<std::string, Fn>> ops_;
};

// A listener wired by name, as an editor wires a button: the target is
// held weakly, so a listener whose target is gone does nothing.
std::function<void()> NamedCall(Component& target, std::string op, std::optional<std::string> arg = std::nullopt);

// Parses a driver argument as T; nullopt if it does not fit.
template <class T>
std::optional<T> ParseOpArg(const std::string& s);
template <>
std::optional<int> ParseOpArg<int>(const std::string& s);
template <>
std::optional<float> ParseOpArg<float>(const std::string& s);
template <>
std::optional<bool> ParseOpArg<bool>(const std::string& s);
template <>
inline std::optional<std::string> ParseOpArg<std::string>(const std::string& s) {
  return s;
}

template <class T>
class OpTable {
 public:
  template <class R, class... A>
  void Add(const std::string& name, R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "driver operations take at most one argument");
    OpRegistry::Get().Add(T::kTypeName, name, [method](Component& c, const std::optional<std::string>& arg) {
      return Invoke<R, A...>(static_cast<T&>(c), method, arg);
    });
  }

 private:
  template <class R, class... A>
  static OpResult Invoke(T& self, R (T::*method)(A...), const std::optional<std::string>& arg) {
    OpResult res;
    if constexpr (sizeof...(A) == 0) {
      if constexpr (std::is_void_v<R>)
        (self.*method)();
      else
        res.value = Wrap((self.*method)());
    } else {
      using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if (!arg) return OpResult{false, "missing argument", {}};
      auto v = ParseOpArg<P>(*arg);
      if (!v) return OpResult{false, "bad argument '" + *arg + "'", {}};
      if constexpr (std::is_void_v<R>)
        (self.*method)(*v);
      else
        res.value = Wrap((self.*method)(*v));
    }
    res.ok = true;
    return res;
  }
  template <class V>
  static OpValue Wrap(V v) {
    if constexpr (std::is_same_v<V, bool>)
      return OpValue{v};
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      return OpValue{static_cast<int>(v)};
    else if constexpr (std::is_floating_point_v<V>)
      return OpValue{static_cast<float>(v)};
    else
      return OpValue{std::string(v)};
  }
};

template <class T>
bool InstallOps(void (*fill)(OpTable<T>&)) {
  OpTable<T> table;
  fill(table);
  return true;
}

}  // namespace eng

#define HB_OPS(T)                                                                               \
  static void HbFillOps_##T(::eng::OpTable<T>& ops);                                            \
  [[maybe_unused]] static const bool hbOpsInstalled_##T = ::eng::InstallOps<T>(&HbFillOps_##T); \
  static void HbFillOps_##T(::eng::OpTable<T>& ops)
