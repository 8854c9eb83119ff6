#pragma once

// The coroutine support types under their standard names. Some C++ libraries (the one the web
// build compiles against among them) still ship them only in their older, experimental
// header <experimental/coroutine>; the compiler's coroutine lowering finds them there, and this
// header makes the few names the engine uses available in std as well, so that engine code is
// written once against the standard.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
