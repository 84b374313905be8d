/*
 * Tests ModelWriter without running any model: what Finish returns for a good graph and for faulty
 * ones. Building calls pass tensor ids from one operator to the next and report no error
 * themselves; Finish hands back either bytes or an error text. The faulty graphs are a table of
 * Mistake entries, each run through the same parameterized test.
 */
#include "tools/tflite/ModelWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tflite_writer::Activation;
using tflite_writer::ModelWriter;
using tflite_writer::Padding;

TEST(ModelWriterTest, WritesTheFormatsFileIdentifier) {
    ModelWriter writer;
    writer.AddOutput(writer.Relu(writer.AddInput({2})));
    const auto model = writer.Finish("identifier");
    ASSERT_EQ(model.error, "");
    // Stops the test before the iterators below could run past the end of a short buffer.
    ASSERT_GE(model.bytes.size(), 8u);
    // A FlatBuffer starts with a 4-byte root offset, so the identifier takes bytes 4 to 7.
    EXPECT_EQ(std::string(model.bytes.begin() + 4, model.bytes.begin() + 8), "TFL3");
}

// error is only a part of the expected message, so the rest of the wording may change without
// breaking a case.
struct Mistake {
    const char* name;
    std::function<void(ModelWriter&)> build;
    const char* error;
};

// gtest finds this overload by argument-dependent lookup and uses it to show the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

class ModelWriterMistakeTest : public testing::TestWithParam<Mistake> {};

TEST_P(ModelWriterMistakeTest, IsReportedByFinishAndWritesNothing) {
    ModelWriter writer;
    GetParam().build(writer);
    const auto model = writer.Finish("mistake");
    EXPECT_TRUE(model.bytes.empty());
    EXPECT_NE(model.error.find(GetParam().error), std::string::npos) << model.error;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ModelWriterMistakeTest,
    testing::Values(
        Mistake{"NoOutput", [](ModelWriter& w) { w.Relu(w.AddInput({2})); }, "one output"},
        Mistake{"ConstantOfTheWrongSize",
                [](ModelWriter& w) {
                    // Shape (2, 2) needs 4 values and gets 3.
                    w.AddOutput(w.AddConstant({2, 2}, {1, 2, 3}));
                },
                "given 3 values"},
        Mistake{"UnknownTensor", [](ModelWriter& w) { w.AddOutput(w.Relu(7)); },
                "RELU given unknown tensor 7"},
        Mistake{"ReshapeToAnotherCount",
                [](ModelWriter& w) {
                    // The 6 input values do not divide by 4, so no whole number can stand in for
                    // the -1.
                    w.AddOutput(w.Reshape(w.AddInput({2, 3}), {4, -1}));
                },
                "RESHAPE"},
        Mistake{"FullyConnectedDepthMismatch",
                [](ModelWriter& w) {
                    // Only the depth is wrong: the input's last extent is 5 and the weights have 4
                    // per unit, while the 2 biases fit the 2 units.
                    w.AddOutput(w.FullyConnected(w.AddInput({3, 5}),
                                                 w.AddConstant({2, 4}, std::vector<float>(8)),
                                                 w.AddConstant({2}, {0, 0}), Activation::None));
                },
                "FULLY_CONNECTED"},
        Mistake{"ConvChannelMismatch",
                [](ModelWriter& w) {
                    // The filter's last extent is 1 but the input has 2 channels; the 9 filter
                    // values do fill (1, 3, 3, 1).
                    w.AddOutput(w.Conv2D(w.AddInput({1, 4, 4, 2}),
                                         w.AddConstant({1, 3, 3, 1}, std::vector<float>(9)),
                                         w.AddConstant({1}, {0}), 1, 1, Padding::Same,
                                         Activation::None));
                },
                "CONV_2D"},
        Mistake{"SubOfShapesThatDoNotBroadcast",
                [](ModelWriter& w) {
                    const auto input = w.AddInput({2, 3});
                    // Broadcasting lines shapes up from the last axis, where 3 meets 2 and neither
                    // is 1.
                    w.AddOutput(w.Sub(input, w.AddConstant({2}, {1, 2})));
                },
                "SUB"},
        Mistake{"ReduceOverAMissingAxis",
                [](ModelWriter& w) {
                    // A (2, 3) input has axes 0 and 1 only.
                    w.AddOutput(w.ReduceMax(w.AddInput({2, 3}), {2}, false));
                },
                "REDUCE_MAX"}),
    [](const testing::TestParamInfo<Mistake>& info) { return info.param.name; });

}  // namespace
