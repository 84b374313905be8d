#pragma once

#include <cstdint>
#include <span>

#include "platform/nn/InferenceRuntime.h"
#include "platform/nn/Interpreter.h"
#include "platform/nn/RuntimeErrorLog.h"

namespace nn {

namespace capi {
struct TfLiteInterpreter;
}

// An interpreter of TensorFlow Lite's C library. Every failing call returns what the library
// reported while it ran.
class TfLiteRuntimeInterpreter final : public Interpreter {
  public:
    static CreatedInterpreter Create(std::span<const std::uint8_t> modelBytes,
                                     const InterpreterOptions& options);

    ~TfLiteRuntimeInterpreter() override;
    TfLiteRuntimeInterpreter(const TfLiteRuntimeInterpreter&) = delete;
    TfLiteRuntimeInterpreter& operator=(const TfLiteRuntimeInterpreter&) = delete;

    Status ResizeInput(std::span<const int> shape) override;
    Status AllocateTensors() override;
    Status CopyToInput(std::span<const float> values) override;
    Status Invoke() override;
    Status CopyFromOutput(std::span<float> values) const override;

  private:
    TfLiteRuntimeInterpreter() = default;

    // The library hands its reporter a pointer to errors_, so this object never moves.
    mutable RuntimeErrorLog errors_;
    capi::TfLiteInterpreter* handle_ = nullptr;
    // A resize leaves the tensors pointing at the old buffers until the next allocation;
    // copying before it would write past them.
    bool allocated_ = false;
};

}  // namespace nn
