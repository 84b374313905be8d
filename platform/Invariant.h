#pragma once

// Checks of states the code itself rules out: a broken one is a bug here, never bad input
// (files, replies, stores and devices are checked where they arrive and fail with a reason).
// In debug and sanitizer builds a broken invariant stops the program where it broke, with the
// condition, the place and why it cannot happen; in release builds the check compiles away.

#if defined(SR_CHECK_INVARIANTS)

#include <cstdio>
#include <cstdlib>

#define SR_ASSERT(condition, why)                                                          \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", __FILE__, __LINE__, \
                         #condition, why);                                                 \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

#else

#define SR_ASSERT(condition, why) \
    do {                          \
        (void)sizeof(condition);  \
    } while (false)

#endif
