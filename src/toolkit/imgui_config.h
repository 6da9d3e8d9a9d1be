// How Dear ImGui is configured, for its own sources and ours alike.
#pragma once

// The checks' builds keep NDEBUG for speed but must still stop where the toolkit finds
// itself misused (an unbalanced push, a window left open), so its assertions do not
// depend on NDEBUG there.
#ifdef DRAVELO_TOOLKIT_ASSERTS
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void dravelo_toolkit_assertion_failed(const char* expression, const char* file,
                                                          int line) {
    std::fprintf(stderr, "%s:%d: the toolkit's assertion failed: %s\n", file, line, expression);
    std::abort();
}

#define IM_ASSERT(expression)                                                                      \
    ((expression) ? static_cast<void>(0)                                                           \
                  : dravelo_toolkit_assertion_failed(#expression, __FILE__, __LINE__))
#endif
