// Every operator our models use, each in a file of its own, loaded and run by the real runtime
// and compared with the same arithmetic in plain C++.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "tests/nn/ReferenceOps.h"
#include "tools/tflite/ModelWriter.h"

namespace {

using namespace nn_test;
using tflite_writer::Activation;
using tflite_writer::ModelWriter;
using tflite_writer::Padding;
using TensorId = ModelWriter::TensorId;

// One row of the test table. build and reference must describe the same operator with the same
// constants, because nothing but the final comparison ties them together. reference sees only flat
// values, so it has to know the shape itself.
struct OperatorCase {
    std::string name;
    std::vector<int> inputShape;
    // Adds the operator under test after the model's input and returns its output.
    std::function<TensorId(ModelWriter&, TensorId)> build;
    std::function<std::vector<float>(const std::vector<float>&)> reference;
};

void PrintTo(const OperatorCase& c, std::ostream* out) {
    *out << c.name;
}

// The size_t start value makes the product a size_t instead of an int. {2, 3, 4} gives 24, and an
// empty shape gives 1, the count of a scalar.
std::size_t Count(const std::vector<int>& shape) {
    return std::accumulate(shape.begin(), shape.end(), std::size_t{1},
                           [](std::size_t n, int extent) { return n * extent; });
}

// The fixed seed gives the same weights and bias to each call, so the cases with and without Relu
// differ only in the activation. The input (3, 2, 6) has an extra leading axis, which makes 3 * 2
// = 6 rows of depth 6.
OperatorCase FullyConnectedCase(std::string name, Activation activation) {
    std::mt19937 random(7);
    const auto weights = RandomValues(4 * 6, random);
    const auto bias = RandomValues(4, random);
    // Both lambdas run long after this function has returned, so they capture copies; a reference
    // to weights or bias would dangle.
    return {std::move(name),
            {3, 2, 6},
            [=](ModelWriter& writer, TensorId input) {
                return writer.FullyConnected(input, writer.AddConstant({4, 6}, weights),
                                             writer.AddConstant({4}, bias), activation);
            },
            [=](const std::vector<float>& input) {
                return FullyConnected(input, weights, bias, 4, activation);
            }};
}

// Takes input shape, filter shape, strides and padding from one ConvShape, so the written model
// and the reference cannot disagree about them. Batch is fixed at 1, as the reference handles a
// single image.
OperatorCase ConvCase(std::string name, ConvShape shape, Activation activation) {
    std::mt19937 random(11);
    const auto filter = RandomValues(
        Count({shape.outChannels, shape.kernelHeight, shape.kernelWidth, shape.channels}), random);
    const auto bias = RandomValues(shape.outChannels, random);
    return {std::move(name),
            {1, shape.height, shape.width, shape.channels},
            [=](ModelWriter& writer, TensorId input) {
                return writer.Conv2D(
                    input,
                    writer.AddConstant(
                        {shape.outChannels, shape.kernelHeight, shape.kernelWidth, shape.channels},
                        filter),
                    writer.AddConstant({shape.outChannels}, bias), shape.strideHeight,
                    shape.strideWidth, shape.padding, activation);
            },
            [=](const std::vector<float>& input) {
                return Conv2D(input, filter, bias, shape, activation);
            }};
}

// The ConvShape braces are positional: input height, width, channels, then output channels, kernel
// height and width, strides, padding. {6, 7, 1, 2, 4, 2, 2, 2, Same} is a 6 x 7 input of one
// channel with two 4 x 2 filters at stride 2, giving 3 x 4 x 2 outputs. Its height is padded by
// one row on both sides and its width by one column on the right only, so it covers even and
// uneven padding.
std::vector<OperatorCase> Cases() {
    return {
        {"Reshape",
         {2, 3, 4},
         [](ModelWriter& writer, TensorId input) {
             // 24 values over 4 rows make the -1 a 6. Reshaping keeps the row-major order, so the
             // reference returns its input as it is.
             return writer.Reshape(input, {4, -1});
         },
         [](const std::vector<float>& input) { return input; }},
        FullyConnectedCase("FullyConnected", Activation::None),
        FullyConnectedCase("FullyConnectedWithRelu", Activation::Relu),
        ConvCase("Conv2DSame", {5, 6, 2, 3, 3, 3, 1, 1, Padding::Same}, Activation::None),
        ConvCase("Conv2DSameStride2EvenKernel", {6, 7, 1, 2, 4, 2, 2, 2, Padding::Same},
                 Activation::None),
        ConvCase("Conv2DValidStride2WithRelu", {7, 6, 2, 2, 3, 2, 2, 2, Padding::Valid},
                 Activation::Relu),
        {"Relu",
         {3, 5},
         [](ModelWriter& writer, TensorId input) { return writer.Relu(input); },
         [](const std::vector<float>& input) { return Relu(input); }},
        {"Logistic",
         {3, 5},
         [](ModelWriter& writer, TensorId input) { return writer.Logistic(input); },
         [](const std::vector<float>& input) { return Logistic(input); }},
        {"ReduceMaxOverAllAxes",
         {1, 7, 4, 1},
         [](ModelWriter& writer, TensorId input) {
             return writer.ReduceMax(input, {0, 1, 2, 3}, true);
         },
         [](const std::vector<float>& input) {
             // The braces make a vector of one float. Only flat values are compared, so this case
             // does not check the shape the runtime gives the result.
             return std::vector{*std::max_element(input.begin(), input.end())};
         }},
        {"ReduceMaxOverOneAxis",
         {3, 4},
         [](ModelWriter& writer, TensorId input) { return writer.ReduceMax(input, {1}, false); },
         [](const std::vector<float>& input) {
             std::vector<float> rowMax;
             for (std::size_t row = 0; row < 3; ++row) {
                 // Reducing axis 1 of (3, 4) leaves one maximum for each run of 4 values; row 1
                 // covers elements 4 to 7.
                 rowMax.push_back(
                     *std::max_element(input.begin() + row * 4, input.begin() + row * 4 + 4));
             }
             return rowMax;
         }},
        {"SubBroadcastConstant",
         {2, 3, 4},
         [](ModelWriter& writer, TensorId input) {
             // The constant lines up with the last axis and repeats for each group of 4. Element 5
             // has 5 % 4 = 1, so -1.0 is subtracted from it and its value rises by 1. The
             // reference below repeats these numbers, and the two lists must be changed together.
             return writer.Sub(input, writer.AddConstant({4}, {0.5f, -1.0f, 2.0f, 0.0f}));
         },
         [](std::vector<float> input) {
             const float b[] = {0.5f, -1.0f, 2.0f, 0.0f};
             for (std::size_t i = 0; i < input.size(); ++i) {
                 input[i] -= b[i % 4];
             }
             return input;
         }},
        // How a model scales its input to the window's loudest value.
        {"SubOfTheInputMaximum",
         {1, 6, 5, 1},
         [](ModelWriter& writer, TensorId input) {
             // The input feeds two operators here, the reduction and the subtraction, so its
             // tensor must still be intact when the subtraction runs.
             return writer.Sub(input, writer.ReduceMax(input, {0, 1, 2, 3}, true));
         },
         [](std::vector<float> input) {
             // The maximum is taken before the loop because the loop overwrites the values.
             // Afterwards the largest element is 0 and no element is above it.
             const float top = *std::max_element(input.begin(), input.end());
             for (float& value : input) {
                 value -= top;
             }
             return input;
         }},
    };
}

class TfLiteOperatorTest : public testing::TestWithParam<OperatorCase> {};

TEST_P(TfLiteOperatorTest, MatchesTheSameArithmeticInCpp) {
    const OperatorCase& c = GetParam();
    ModelWriter writer;
    // Nesting fixes the order: the input is added first, then the operator with its constants, and
    // its result is marked as the output last.
    writer.AddOutput(c.build(writer, writer.AddInput(c.inputShape)));
    const tflite_writer::WrittenModel model = writer.Finish(c.name);
    // Without a finished model there is nothing to load, so the test ends here with the writer's
    // own message.
    ASSERT_EQ(model.error, "");

    // The seed differs from the 7 and 11 used for weights and filters; with an equal one the input
    // would begin with the same numbers as those constants.
    std::mt19937 random(3);
    const std::vector<float> input = RandomValues(Count(c.inputShape), random);
    const std::vector<float> expected = c.reference(input);
    // The reference decides how many values are copied out, so a case needs no output shape of its
    // own.
    const RunResult run = RunModel(model.bytes, c.inputShape, input, expected.size());
    // This has to end the test on failure: after a failed creation run.output is empty and the
    // loop below would index past its end.
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The tolerance is absolute and leaves room for rounding, since the reference sums in
        // double and the order of additions in the runtime may differ.
        EXPECT_NEAR(run.output[i], expected[i], 1e-5f) << "element " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EachOperator, TfLiteOperatorTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<OperatorCase>& info) {
                             // The name becomes part of the test's name, so each case needs a
                             // unique one made of letters, digits and underscores.
                             return info.param.name;
                         });

}  // namespace
