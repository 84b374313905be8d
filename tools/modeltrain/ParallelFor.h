#pragma once

#include <functional>

namespace modeltrain {

// Runs body(0) .. body(count - 1), each item exactly once, and returns when all are done; the
// items may run on several threads. The same shape as the detector front end's, so that one
// adapter over the thread pool serves both.
using ParallelFor = std::function<void(int count, const std::function<void(int)>& body)>;

// Through parallelFor, or in turn on the calling thread when there is none.
inline void RunEach(const ParallelFor& parallelFor, int count,
                    const std::function<void(int)>& body) {
    if (parallelFor) {
        parallelFor(count, body);
        return;
    }
    for (int i = 0; i < count; ++i) {
        body(i);
    }
}

}  // namespace modeltrain
