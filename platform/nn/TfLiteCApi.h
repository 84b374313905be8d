#pragma once

// The parts of TensorFlow Lite's C library (version 2.9) that the runtime calls. The library
// we link ships without headers, so the functions are declared here as the library's public
// C interface documents them; only what this folder uses is declared.

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace nn::capi {

extern "C" {

// Handles the library owns; we only pass them back.
struct TfLiteModel;
struct TfLiteInterpreterOptions;
struct TfLiteInterpreter;
struct TfLiteTensor;

enum TfLiteStatus : int {
    kTfLiteOk = 0,
};

// Element types; the library's enumeration has more members, but the runtime only accepts
// float tensors.
enum TfLiteType : int {
    kTfLiteFloat32 = 1,
};

using TfLiteErrorReporterCallback = void (*)(void* userData, const char* format, va_list args);

// The model keeps pointers into modelData, which must outlive the model and every
// interpreter made from it.
TfLiteModel* TfLiteModelCreate(const void* modelData, std::size_t modelSize);
void TfLiteModelDelete(TfLiteModel* model);

TfLiteInterpreterOptions* TfLiteInterpreterOptionsCreate(void);
void TfLiteInterpreterOptionsDelete(TfLiteInterpreterOptions* options);
void TfLiteInterpreterOptionsSetNumThreads(TfLiteInterpreterOptions* options,
                                           std::int32_t numThreads);
void TfLiteInterpreterOptionsSetErrorReporter(TfLiteInterpreterOptions* options,
                                              TfLiteErrorReporterCallback reporter, void* userData);
void TfLiteInterpreterOptionsSetUseNNAPI(TfLiteInterpreterOptions* options, bool enable);

// The model and the options may be deleted as soon as the interpreter exists.
TfLiteInterpreter* TfLiteInterpreterCreate(const TfLiteModel* model,
                                           const TfLiteInterpreterOptions* options);
void TfLiteInterpreterDelete(TfLiteInterpreter* interpreter);

std::int32_t TfLiteInterpreterGetInputTensorCount(const TfLiteInterpreter* interpreter);
std::int32_t TfLiteInterpreterGetOutputTensorCount(const TfLiteInterpreter* interpreter);
TfLiteTensor* TfLiteInterpreterGetInputTensor(const TfLiteInterpreter* interpreter,
                                              std::int32_t inputIndex);
const TfLiteTensor* TfLiteInterpreterGetOutputTensor(const TfLiteInterpreter* interpreter,
                                                     std::int32_t outputIndex);
TfLiteStatus TfLiteInterpreterResizeInputTensor(TfLiteInterpreter* interpreter,
                                                std::int32_t inputIndex, const int* inputDims,
                                                std::int32_t inputDimsSize);
TfLiteStatus TfLiteInterpreterAllocateTensors(TfLiteInterpreter* interpreter);
TfLiteStatus TfLiteInterpreterInvoke(TfLiteInterpreter* interpreter);

TfLiteType TfLiteTensorType(const TfLiteTensor* tensor);
std::size_t TfLiteTensorByteSize(const TfLiteTensor* tensor);
void* TfLiteTensorData(const TfLiteTensor* tensor);
TfLiteStatus TfLiteTensorCopyFromBuffer(TfLiteTensor* tensor, const void* inputData,
                                        std::size_t inputDataSize);
TfLiteStatus TfLiteTensorCopyToBuffer(const TfLiteTensor* tensor, void* outputData,
                                      std::size_t outputDataSize);

}  // extern "C"

}  // namespace nn::capi
