// The standard coroutine names, on every standard library the game builds
// with. libc++ 13 (Emscripten's) has only <experimental/coroutine>; this
// brings its names into std, as <coroutine> does elsewhere.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
}  // namespace std
#endif
