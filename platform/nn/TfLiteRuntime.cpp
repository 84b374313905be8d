/*
 * Makes interpreters by passing the model bytes and options straight to
 * TfLiteRuntimeInterpreter::Create, whose result goes back unchanged.
 */
#include "platform/nn/TfLiteRuntime.h"

#include "platform/nn/TfLiteRuntimeInterpreter.h"

namespace nn {

CreatedInterpreter TfLiteRuntime::CreateInterpreter(std::span<const std::uint8_t> modelBytes,
                                                    const InterpreterOptions& options) const {
    return TfLiteRuntimeInterpreter::Create(modelBytes, options);
}

}  // namespace nn
