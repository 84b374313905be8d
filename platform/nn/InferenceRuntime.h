#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/nn/Interpreter.h"
#include "platform/nn/InterpreterOptions.h"
#include "platform/nn/Status.h"

namespace nn {

// An interpreter, or the reason there is none (then interpreter is null).
struct CreatedInterpreter {
    std::unique_ptr<Interpreter> interpreter;
    Status status = Status::Ok();
};

// Makes interpreters from model files held in memory. The real runtime is TfLiteRuntime;
// tests use FakeRuntime.
class InferenceRuntime {
  public:
    virtual ~InferenceRuntime() = default;

    // The runtime reads the model in place: modelBytes must outlive the interpreter.
    virtual CreatedInterpreter CreateInterpreter(std::span<const std::uint8_t> modelBytes,
                                                 const InterpreterOptions& options) const = 0;
};

}  // namespace nn
