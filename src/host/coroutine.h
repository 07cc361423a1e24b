#pragma once

// C++20 coroutines on both compilers: clang 14's libc++ keeps them in <experimental/coroutine>, and
// clang 14 then looks for the traits there too.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
