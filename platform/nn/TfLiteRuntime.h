#pragma once

#include "platform/nn/InferenceRuntime.h"

namespace nn {

// The real runtime: TensorFlow Lite's C library, every operator on the CPU.
class TfLiteRuntime final : public InferenceRuntime {
  public:
    CreatedInterpreter CreateInterpreter(std::span<const std::uint8_t> modelBytes,
                                         const InterpreterOptions& options) const override;
};

}  // namespace nn
