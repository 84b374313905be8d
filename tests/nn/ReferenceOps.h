#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/nn/Status.h"
#include "tools/tflite/ModelWriter.h"

// Plain C++ versions of the operators our models use, to compare the runtime's results with.
// Tensors are row-major float vectors; shapes as the model writer takes them.
namespace nn_test {

std::vector<float> RandomValues(std::size_t count, std::mt19937& random);

// input (rows, K), weights (N, K), bias (N) -> (rows, N).
std::vector<float> FullyConnected(const std::vector<float>& input,
                                  const std::vector<float>& weights, const std::vector<float>& bias,
                                  int units, tflite_writer::Activation activation);

struct ConvShape {
    int height, width, channels;  // of the input (batch 1)
    int outChannels, kernelHeight, kernelWidth;
    int strideHeight, strideWidth;
    tflite_writer::Padding padding;
};
// Input (1, h, w, c), filter (o, kh, kw, c) -> (1, outH, outW, o), zero padding where SAME
// needs it, the extra row or column of padding going to the bottom and right.
std::vector<float> Conv2D(const std::vector<float>& input, const std::vector<float>& filter,
                          const std::vector<float>& bias, const ConvShape& shape,
                          tflite_writer::Activation activation);

std::vector<float> Relu(std::vector<float> values);
std::vector<float> Logistic(std::vector<float> values);

// Resizes input 0, allocates, copies in, invokes, copies out through the real
// runtime. The status is the first failure.
struct RunResult {
    nn::Status status = nn::Status::Ok();
    std::vector<float> output;
};
RunResult RunModel(const std::vector<std::uint8_t>& model, const std::vector<int>& inputShape,
                   const std::vector<float>& input, std::size_t outputCount);

}  // namespace nn_test
