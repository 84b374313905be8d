#pragma once

#include <span>

#include "platform/nn/Status.h"

namespace nn {

// One loaded model, ready to run on float tensors. Input and output are always tensor 0.
// Destroying the interpreter releases it. Not thread-safe: one caller at a time.
class Interpreter {
  public:
    virtual ~Interpreter() = default;

    // Gives input 0 a new shape; AllocateTensors must follow before the next copy or invoke.
    virtual Status ResizeInput(std::span<const int> shape) = 0;
    virtual Status AllocateTensors() = 0;
    // The values must fill input 0 exactly.
    virtual Status CopyToInput(std::span<const float> values) = 0;
    // Runs the model synchronously.
    virtual Status Invoke() = 0;
    // The destination must hold exactly the elements of output 0.
    virtual Status CopyFromOutput(std::span<float> values) const = 0;
};

}  // namespace nn
