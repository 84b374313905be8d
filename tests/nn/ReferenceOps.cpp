/*
 * Computes operator results with plain loops and, in RunModel, gets the runtime's results for a
 * written model, so that a test can compare the two. The operators work on flat vectors and derive
 * extents from vector sizes or from ConvShape. Sums are kept in double and rounded to float once,
 * before the activation is applied. The operators do not check that sizes agree, so callers must
 * pass matching ones, whereas RunModel reports failures through its status.
 */
#include "tests/nn/ReferenceOps.h"

#include <algorithm>
#include <cmath>

#include "platform/nn/TfLiteRuntime.h"

namespace nn_test {

using tflite_writer::Activation;
using tflite_writer::Padding;

// The generator is taken by reference and moves on, so successive calls draw different values
// while an equal seed and call order repeat them. The exact floats may differ between standard
// libraries, so tests must not hard-code them.
std::vector<float> RandomValues(std::size_t count, std::mt19937& random) {
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> values(count);
    for (float& value : values) {
        value = uniform(random);
    }
    return values;
}

namespace {

float Activate(float value, Activation activation) {
    return activation == Activation::Relu ? std::max(value, 0.0f) : value;
}

}  // namespace

std::vector<float> FullyConnected(const std::vector<float>& input,
                                  const std::vector<float>& weights, const std::vector<float>& bias,
                                  int units, Activation activation) {
    // Leading axes of the input fold into rows. With 24 weights, 4 units and 36 inputs, depth is
    // 24 / 4 = 6, rows is 36 / 6 = 6 and the output has 24 values.
    const std::size_t depth = weights.size() / units;
    const std::size_t rows = input.size() / depth;
    std::vector<float> output(rows * units);
    for (std::size_t r = 0; r < rows; ++r) {
        for (int n = 0; n < units; ++n) {
            double sum = bias[n];
            for (std::size_t k = 0; k < depth; ++k) {
                sum += double{input[r * depth + k]} * weights[n * depth + k];
            }
            output[r * units + n] = Activate(static_cast<float>(sum), activation);
        }
    }
    return output;
}

std::vector<float> Conv2D(const std::vector<float>& input, const std::vector<float>& filter,
                          const std::vector<float>& bias, const ConvShape& s,
                          Activation activation) {
    // SAME rounds size / stride up whatever the kernel: 7 at stride 2 gives (7 + 1) / 2 = 4. VALID
    // counts only windows that fit entirely: 7 with kernel 3 and stride 2 gives (7 - 3 + 2) / 2 =
    // 3.
    const auto outExtent = [&](int size, int kernel, int stride) {
        return s.padding == Padding::Same ? (size + stride - 1) / stride
                                          : (size - kernel + stride) / stride;
    };
    const int outHeight = outExtent(s.height, s.kernelHeight, s.strideHeight);
    const int outWidth = outExtent(s.width, s.kernelWidth, s.strideWidth);
    // Padding before the first element is half the total, rounded down. Size 7, kernel 2, stride 2
    // and 4 outputs need 3 * 2 + 2 - 7 = 1 in total, so 0 goes before and 1 after. The max covers
    // kernels smaller than the stride, where the total can come out negative.
    const auto before = [&](int out, int size, int kernel, int stride) {
        return s.padding == Padding::Same ? std::max((out - 1) * stride + kernel - size, 0) / 2 : 0;
    };
    const int top = before(outHeight, s.height, s.kernelHeight, s.strideHeight);
    const int left = before(outWidth, s.width, s.kernelWidth, s.strideWidth);

    std::vector<float> output(static_cast<std::size_t>(outHeight) * outWidth * s.outChannels);
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            for (int o = 0; o < s.outChannels; ++o) {
                double sum = bias[o];
                for (int ky = 0; ky < s.kernelHeight; ++ky) {
                    for (int kx = 0; kx < s.kernelWidth; ++kx) {
                        const int iy = y * s.strideHeight + ky - top;
                        const int ix = x * s.strideWidth + kx - left;
                        // Leaving the position out equals adding a padded zero, and it keeps the
                        // index into input within bounds.
                        if (iy < 0 || iy >= s.height || ix < 0 || ix >= s.width) {
                            continue;
                        }
                        for (int c = 0; c < s.channels; ++c) {
                            // Channels vary fastest in both tensors, then width, then height; the
                            // filter has the output channel as its outermost axis.
                            sum += double{input[(iy * s.width + ix) * s.channels + c]} *
                                   filter[((o * s.kernelHeight + ky) * s.kernelWidth + kx) *
                                              s.channels +
                                          c];
                        }
                    }
                }
                output[(y * outWidth + x) * s.outChannels + o] =
                    Activate(static_cast<float>(sum), activation);
            }
        }
    }
    return output;
}

std::vector<float> Relu(std::vector<float> values) {
    for (float& value : values) {
        value = Activate(value, Activation::Relu);
    }
    return values;
}

std::vector<float> Logistic(std::vector<float> values) {
    for (float& value : values) {
        // For a very negative value exp overflows to infinity in double, and the quotient becomes
        // 0 as it should.
        value = static_cast<float>(1.0 / (1.0 + std::exp(-double{value})));
    }
    return values;
}

RunResult RunModel(const std::vector<std::uint8_t>& model, const std::vector<int>& inputShape,
                   const std::vector<float>& input, std::size_t outputCount) {
    RunResult result;
    // The runtime is a temporary that dies at the end of this statement, so the interpreter used
    // below must be able to outlive it.
    nn::CreatedInterpreter created = nn::TfLiteRuntime().CreateInterpreter(model, {});
    if (!created.status.ok()) {
        result.status = created.status;
        return result;
    }
    nn::Interpreter& interpreter = *created.interpreter;
    // From here on output has outputCount elements, zeros if a later step fails; after a failed
    // creation it stays empty.
    result.output.resize(outputCount);
    nn::Status status = interpreter.ResizeInput(inputShape);
    if (status.ok()) {
        status = interpreter.AllocateTensors();
    }
    if (status.ok()) {
        status = interpreter.CopyToInput(input);
    }
    if (status.ok()) {
        status = interpreter.Invoke();
    }
    if (status.ok()) {
        status = interpreter.CopyFromOutput(result.output);
    }
    result.status = status;
    return result;
}

}  // namespace nn_test
