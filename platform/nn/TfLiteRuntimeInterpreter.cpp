/*
 * Drives one TensorFlow Lite interpreter through the C interface, using only input 0 and output 0.
 * Create turns model bytes into a handle; a run then goes through ResizeInput if the shape
 * changes, AllocateTensors, CopyToInput, Invoke and CopyFromOutput. The allocated_ flag, set by a
 * successful AllocateTensors and dropped by ResizeInput, gates both copies. The methods share
 * errors_ and clear it just before entering the library, so a failure's message holds only what
 * that call reported.
 */
#include "platform/nn/TfLiteRuntimeInterpreter.h"

#include <fmt/format.h>

#include <memory>

#include "platform/nn/TfLiteCApi.h"

namespace nn {

namespace {

using namespace capi;

// Lets a unique_ptr give the model back to the library, so the returns in Create need no cleanup
// of their own.
struct ModelDeleter {
    void operator()(TfLiteModel* model) const { TfLiteModelDelete(model); }
};
struct OptionsDeleter {
    void operator()(TfLiteInterpreterOptions* options) const {
        TfLiteInterpreterOptionsDelete(options);
    }
};

// The library reads a model before any of our options exist, so it reports why a model cannot
// be read to its default reporter (stderr), which no caller can redirect. These are its words
// for the two reasons it has: no bytes at all, or bytes that fail the flatbuffer verification.
constexpr const char* kEmptyModel = "The model allocation is null/empty";
constexpr const char* kInvalidModel = "The model is not a valid Flatbuffer buffer";

// Copies in and out need a float tensor whose memory exists and is exactly the caller's size.
Status CheckCopy(const TfLiteTensor* tensor, const char* which, std::size_t count, bool allocated) {
    // Tested ahead of the tensor itself, so after a resize the caller hears about the skipped
    // allocation first.
    if (!allocated) {
        return Status::Failure(
            fmt::format("{}: tensors are not allocated (AllocateTensors must follow creation "
                        "and every resize)",
                        which));
    }
    if (tensor == nullptr) {
        return Status::Failure(fmt::format("{}: the model has no such tensor", which));
    }
    if (TfLiteTensorType(tensor) != kTfLiteFloat32) {
        return Status::Failure(fmt::format("{}: tensor is not float32 (type {})", which,
                                           static_cast<int>(TfLiteTensorType(tensor))));
    }
    // Callers count floats while the library counts bytes: 4 values need a tensor of exactly 16
    // bytes, and a buffer that is too large fails just like one that is too small.
    const std::size_t bytes = count * sizeof(float);
    if (TfLiteTensorByteSize(tensor) != bytes) {
        return Status::Failure(fmt::format("{}: tensor holds {} bytes, the buffer {}", which,
                                           TfLiteTensorByteSize(tensor), bytes));
    }
    // A tensor of zero bytes may have no memory, so a null pointer is a failure only when there is
    // something to copy.
    if (bytes > 0 && TfLiteTensorData(tensor) == nullptr) {
        return Status::Failure(fmt::format("{}: tensor has no memory", which));
    }
    return Status::Ok();
}

}  // namespace

CreatedInterpreter TfLiteRuntimeInterpreter::Create(std::span<const std::uint8_t> modelBytes,
                                                    const InterpreterOptions& options) {
    // Made first and on the heap because the options below take the address of its errors_; moving
    // the unique_ptr at the end leaves that address unchanged.
    std::unique_ptr<TfLiteRuntimeInterpreter> interpreter(new TfLiteRuntimeInterpreter());

    // The library points into modelBytes instead of copying them, so the caller must keep the
    // bytes alive for as long as the returned interpreter.
    std::unique_ptr<TfLiteModel, ModelDeleter> model(
        TfLiteModelCreate(modelBytes.data(), modelBytes.size()));
    if (!model) {
        return {nullptr,
                Status::Failure(modelBytes.empty() ? std::string(kEmptyModel)
                                                   : fmt::format("{} ({} bytes)", kInvalidModel,
                                                                 modelBytes.size()))};
    }

    std::unique_ptr<TfLiteInterpreterOptions, OptionsDeleter> runtimeOptions(
        TfLiteInterpreterOptionsCreate());
    if (!runtimeOptions) {
        return {nullptr, Status::Failure("TfLiteInterpreterOptionsCreate failed")};
    }
    TfLiteInterpreterOptionsSetNumThreads(runtimeOptions.get(), options.numThreads);
    // Said outright: the phone's neural-network accelerator stays off, everything runs on CPU.
    TfLiteInterpreterOptionsSetUseNNAPI(runtimeOptions.get(), false);
    // Has to be set before the interpreter is created from these options; that way the reason for
    // a failed creation also lands in errors_.
    TfLiteInterpreterOptionsSetErrorReporter(runtimeOptions.get(), &RuntimeErrorLog::Report,
                                             &interpreter->errors_);

    // The interpreter keeps its own reference to the model; model and options go now.
    interpreter->handle_ = TfLiteInterpreterCreate(model.get(), runtimeOptions.get());
    if (interpreter->handle_ == nullptr) {
        return {nullptr,
                Status::Failure(interpreter->errors_.TextOr("TfLiteInterpreterCreate failed"))};
    }
    return {std::move(interpreter), Status::Ok()};
}

// The body runs before errors_ is destroyed, so the reporter's target still exists while the
// library tears the interpreter down.
TfLiteRuntimeInterpreter::~TfLiteRuntimeInterpreter() {
    TfLiteInterpreterDelete(handle_);
}

Status TfLiteRuntimeInterpreter::ResizeInput(std::span<const int> shape) {
    if (TfLiteInterpreterGetInputTensorCount(handle_) < 1) {
        return Status::Failure("resize of input 0: the model has no input");
    }
    errors_.Clear();
    // Dropped before the library call, so even a failed resize blocks both copies until
    // AllocateTensors succeeds again.
    allocated_ = false;
    if (TfLiteInterpreterResizeInputTensor(handle_, 0, shape.data(),
                                           static_cast<std::int32_t>(shape.size())) != kTfLiteOk) {
        return Status::Failure(errors_.TextOr("resize of input 0 failed"));
    }
    return Status::Ok();
}

Status TfLiteRuntimeInterpreter::AllocateTensors() {
    errors_.Clear();
    // A failed allocation leaves the flag false, and the copies stay refused until a later attempt
    // succeeds.
    allocated_ = TfLiteInterpreterAllocateTensors(handle_) == kTfLiteOk;
    return allocated_ ? Status::Ok()
                      : Status::Failure(errors_.TextOr("allocation of the tensors failed"));
}

Status TfLiteRuntimeInterpreter::CopyToInput(std::span<const float> values) {
    // Without an input, index 0 is not asked for; the tensor stays null and CheckCopy turns that
    // into a failure.
    TfLiteTensor* tensor = TfLiteInterpreterGetInputTensorCount(handle_) > 0
                               ? TfLiteInterpreterGetInputTensor(handle_, 0)
                               : nullptr;
    if (Status checked = CheckCopy(tensor, "input 0", values.size(), allocated_); !checked.ok()) {
        return checked;
    }
    errors_.Clear();
    if (TfLiteTensorCopyFromBuffer(tensor, values.data(), values.size_bytes()) != kTfLiteOk) {
        return Status::Failure(errors_.TextOr("copy into input 0 failed"));
    }
    return Status::Ok();
}

Status TfLiteRuntimeInterpreter::Invoke() {
    errors_.Clear();
    if (TfLiteInterpreterInvoke(handle_) != kTfLiteOk) {
        return Status::Failure(errors_.TextOr("invoke failed"));
    }
    return Status::Ok();
}

Status TfLiteRuntimeInterpreter::CopyFromOutput(std::span<float> values) const {
    const TfLiteTensor* tensor = TfLiteInterpreterGetOutputTensorCount(handle_) > 0
                                     ? TfLiteInterpreterGetOutputTensor(handle_, 0)
                                     : nullptr;
    if (Status checked = CheckCopy(tensor, "output 0", values.size(), allocated_); !checked.ok()) {
        return checked;
    }
    // Possible in a const method because errors_ is mutable, so const here does not mean that two
    // threads may call it at once.
    errors_.Clear();
    if (TfLiteTensorCopyToBuffer(tensor, values.data(), values.size_bytes()) != kTfLiteOk) {
        return Status::Failure(errors_.TextOr("copy from output 0 failed"));
    }
    return Status::Ok();
}

}  // namespace nn
