#pragma once

namespace nn {

// How an interpreter runs. There is no hardware delegate: every operator runs on the CPU.
struct InterpreterOptions {
    // Threads the runtime may use inside one invoke.
    int numThreads = 2;
};

}  // namespace nn
