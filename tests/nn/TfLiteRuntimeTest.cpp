/*
 * Checks the runtime wrapper against a second computation of the same networks. Each network is
 * written into memory as a TFLite model while its weights stay at hand, so an interpreter's scores
 * can be compared with those of the reference functions. Ready takes an interpreter through
 * create, resize and allocate; Run then copies the input in, invokes and copies the output out,
 * and ExpectNear compares. The remaining tests break that order, the tensor sizes or the model
 * bytes, and expect a failed status carrying the runtime's own text.
 */
#include "platform/nn/TfLiteRuntime.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/nn/ReferenceOps.h"
#include "tools/tflite/ModelWriter.h"
#include "tools/tflite/TfliteModel_generated.h"

namespace {

using namespace nn_test;
using tflite_writer::Activation;
using tflite_writer::ModelWriter;
using tflite_writer::Padding;

// The shapes a transcription model has: 32 frames of 229 bands in, 32 x 88 key scores out.
const std::vector<int> kInputShape{1, 229, 32, 1};
// 7328 floats, which are 29312 bytes; the test of copy sizes looks for that byte count in an error
// message.
constexpr std::size_t kInputCount = 229 * 32;
constexpr std::size_t kOutputCount = 32 * 88;
constexpr int kHidden = 24;

// A per-frame network: RESHAPE to frames, FULLY_CONNECTED with RELU, FULLY_CONNECTED, LOGISTIC.
struct DenseNetwork {
    // Kept after the model is written, because Reference computes from the same values. Weights
    // are stored one output after another: hiddenWeights holds 24 rows of 229, outputWeights 88
    // rows of 24.
    std::vector<float> hiddenWeights, hiddenBias, outputWeights, outputBias;
    std::vector<std::uint8_t> bytes;

    DenseNetwork() {
        // The fixed seed gives every DenseNetwork the same weights, so a failure can be repeated.
        // The four draws share one generator, and reordering them changes the network.
        std::mt19937 random(1);
        hiddenWeights = RandomValues(kHidden * 229, random);
        hiddenBias = RandomValues(kHidden, random);
        outputWeights = RandomValues(88 * kHidden, random);
        outputBias = RandomValues(88, random);

        ModelWriter writer;
        // RESHAPE moves no values: element k of the flat input becomes band k % 229 of frame k /
        // 229. Element 230, for example, is band 1 of frame 1. That is why Reference can use the
        // flat input as it is.
        const auto frames = writer.Reshape(writer.AddInput(kInputShape), {32, 229});
        const auto hidden =
            writer.FullyConnected(frames, writer.AddConstant({kHidden, 229}, hiddenWeights),
                                  writer.AddConstant({kHidden}, hiddenBias), Activation::Relu);
        const auto scores =
            writer.FullyConnected(hidden, writer.AddConstant({88, kHidden}, outputWeights),
                                  writer.AddConstant({88}, outputBias), Activation::None);
        writer.AddOutput(writer.Logistic(scores));
        bytes = writer.Finish("dense test network").bytes;
    }

    // Repeats the model's steps in the same order on the flat input. The 7328 values make 32
    // frames of 229, then 32 x 24 hidden values, then the 32 x 88 scores that the interpreter must
    // return.
    std::vector<float> Reference(const std::vector<float>& input) const {
        const auto hidden =
            FullyConnected(input, hiddenWeights, hiddenBias, kHidden, Activation::Relu);
        return Logistic(FullyConnected(hidden, outputWeights, outputBias, 88, Activation::None));
    }
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // The sizes must agree before the loop indexes both vectors. A failing ASSERT leaves just this
    // helper, so the calling test goes on, and the first wrong element ends the comparison instead
    // of reporting up to 2816 of them.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NEAR(actual[i], expected[i], 1e-5f) << "element " << i;
    }
}

class TfLiteRuntimeTest : public testing::Test {
  protected:
    // Made as the detector makes it: two threads, input resized, tensors allocated.
    std::unique_ptr<nn::Interpreter> Ready(const std::vector<std::uint8_t>& model) {
        nn::CreatedInterpreter created = runtime.CreateInterpreter(model, {});
        EXPECT_TRUE(created.status.ok()) << created.status.message();
        // EXPECT does not stop the function, so a failed creation has to return here, before the
        // pointer is used. Callers check for null with ASSERT_NE.
        if (!created.interpreter) {
            return nullptr;
        }
        EXPECT_TRUE(created.interpreter->ResizeInput(kInputShape).ok());
        EXPECT_TRUE(created.interpreter->AllocateTensors().ok());
        // The interpreter is a member of a local result, so it has to be moved out explicitly; a
        // unique_ptr cannot be copied.
        return std::move(created.interpreter);
    }

    // Needs an interpreter whose tensors are allocated for kInputShape. The checks are EXPECTs
    // because a function with a return value cannot use ASSERT; after a failure the 2816 output
    // values still come back and the comparison fails as well.
    std::vector<float> Run(nn::Interpreter& interpreter, const std::vector<float>& input) {
        std::vector<float> output(kOutputCount);
        EXPECT_TRUE(interpreter.CopyToInput(input).ok());
        nn::Status invoked = interpreter.Invoke();
        EXPECT_TRUE(invoked.ok()) << invoked.message();
        EXPECT_TRUE(interpreter.CopyFromOutput(output).ok());
        return output;
    }

    // The fixture's members outlive the locals of a test body, so the runtime and the model bytes
    // are still there when a test's interpreters are destroyed.
    nn::TfLiteRuntime runtime;
    DenseNetwork network;
    std::mt19937 random{5};
};

TEST_F(TfLiteRuntimeTest, DenseNetworkMatchesTheSameArithmeticOverRepeatedInvokes) {
    auto interpreter = Ready(network.bytes);
    ASSERT_NE(interpreter, nullptr);
    // One interpreter serves all three rounds, and the generator moves on between them. A result
    // left over from an earlier invoke would therefore show up as a mismatch.
    for (int detection = 0; detection < 3; ++detection) {
        const auto input = RandomValues(kInputCount, random);
        ExpectNear(Run(*interpreter, input), network.Reference(input));
    }
}

TEST_F(TfLiteRuntimeTest, ConvolutionalNetworkMatchesTheSameArithmetic) {
    // Frames as rows of an image: (1, 32 frames, 229 bands, 1), eight 3x3 filters, then a
    // per-frame FULLY_CONNECTED over the 229 x 8 filtered bands.
    const ConvShape conv{32, 229, 1, 8, 3, 3, 1, 1, Padding::Same};
    // One weight for each filter, row and column, as the input has a single channel: 8 x 3 x 3 =
    // 72 values, in the order of the {8, 3, 3, 1} constant below.
    const auto filter = RandomValues(8 * 3 * 3, random);
    const auto filterBias = RandomValues(8, random);
    const auto weights = RandomValues(88 * 229 * 8, random);
    const auto bias = RandomValues(88, random);

    ModelWriter writer;
    const auto image = writer.Reshape(writer.AddInput(kInputShape), {1, 32, 229, 1});
    const auto filtered =
        writer.Conv2D(image, writer.AddConstant({8, 3, 3, 1}, filter),
                      writer.AddConstant({8}, filterBias), 1, 1, Padding::Same, Activation::Relu);
    // Same padding at step 1 keeps all 32 x 229 positions, each now with 8 values. Every frame
    // thus becomes one row of 229 x 8 = 1832 inputs for the dense layer.
    const auto frames = writer.Reshape(filtered, {32, 229 * 8});
    writer.AddOutput(
        writer.Logistic(writer.FullyConnected(frames, writer.AddConstant({88, 229 * 8}, weights),
                                              writer.AddConstant({88}, bias), Activation::None)));
    const auto model = writer.Finish("convolutional test network");
    // Checked before the bytes are used, so that a writer error is not mistaken for a runtime
    // error.
    ASSERT_EQ(model.error, "");

    auto interpreter = Ready(model.bytes);
    ASSERT_NE(interpreter, nullptr);
    const auto input = RandomValues(kInputCount, random);
    const auto expected =
        Logistic(FullyConnected(Conv2D(input, filter, filterBias, conv, Activation::Relu), weights,
                                bias, 88, Activation::None));
    ExpectNear(Run(*interpreter, input), expected);
}

TEST_F(TfLiteRuntimeTest, TwoInterpretersReadOneModelBuffer) {
    auto first = Ready(network.bytes);
    auto second = Ready(network.bytes);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto input = RandomValues(kInputCount, random);
    // The first interpreter is gone before the second one runs, so the second must not lean on
    // anything the first one owned.
    first.reset();
    ExpectNear(Run(*second, input), network.Reference(input));
}

// One way to damage a valid model. The spoil function gets its own copy of the bytes and returns
// the damaged ones; runtimeText is a part of the expected message, not the whole of it.
struct UnreadableModel {
    const char* name;
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> spoil;
    const char* runtimeText;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name;
// otherwise it would fall back to a dump of the object's bytes.
void PrintTo(const UnreadableModel& model, std::ostream* out) {
    *out << model.name;
}

class UnreadableModelTest : public testing::TestWithParam<UnreadableModel> {};

TEST_P(UnreadableModelTest, IsAFailureWithTheRuntimesText) {
    const auto bytes = GetParam().spoil(DenseNetwork().bytes);
    const nn::CreatedInterpreter created = nn::TfLiteRuntime().CreateInterpreter(bytes, {});
    EXPECT_EQ(created.interpreter, nullptr);
    EXPECT_FALSE(created.status.ok());
    // Looks for a fragment, so text that the runtime puts around it does not matter.
    EXPECT_NE(created.status.message().find(GetParam().runtimeText), std::string::npos)
        << created.status.message();
}

INSTANTIATE_TEST_SUITE_P(
    Models, UnreadableModelTest,
    testing::Values(UnreadableModel{"Empty", [](auto) { return std::vector<std::uint8_t>{}; },
                                    "null/empty"},
                    UnreadableModel{"Text",
                                    [](auto) {
                                        // Long enough to hold the FlatBuffer header, but bytes 4
                                        // to 7, where the file identifier belongs, read " is "
                                        // here.
                                        const std::string text = "this is not a model at all";
                                        return std::vector<std::uint8_t>(text.begin(), text.end());
                                    },
                                    "not a valid Flatbuffer"},
                    UnreadableModel{"Truncated",
                                    [](auto bytes) {
                                        // The start of the file survives, so the identifier still
                                        // matches. The damage shows when the contents are checked
                                        // against the halved size.
                                        bytes.resize(bytes.size() / 2);
                                        return bytes;
                                    },
                                    "not a valid Flatbuffer"},
                    UnreadableModel{"WrongIdentifier",
                                    [](auto bytes) {
                                        // A FlatBuffer begins with a four-byte root offset,
                                        // followed by the four-byte file identifier. Just the
                                        // identifier changes here, the rest of the model stays
                                        // valid.
                                        std::memcpy(bytes.data() + 4, "TFL2", 4);
                                        return bytes;
                                    },
                                    "not a valid Flatbuffer"},
                    UnreadableModel{"RootOffsetOutside",
                                    [](auto bytes) {
                                        // Turns the root offset into 0xffffffff, far past the end
                                        // of the buffer, while the identifier stays right.
                                        // Following it unchecked would read foreign memory.
                                        std::memset(bytes.data(), 0xff, 4);
                                        return bytes;
                                    },
                                    "not a valid Flatbuffer"}),
    [](const testing::TestParamInfo<UnreadableModel>& info) { return info.param.name; });

TEST_F(TfLiteRuntimeTest, OperatorTheRuntimeLacksFailsAtCreationWithTheRuntimesText) {
    // As a model written for a newer runtime would look.
    std::vector<std::uint8_t> bytes = network.bytes;
    // The generated accessors change the bytes in place, hence the copy above. A mutate call
    // returns false when the field was not stored in the file, so the ASSERT makes sure that the
    // code really was replaced.
    auto* model = tflite_format::GetMutableModel(bytes.data());
    ASSERT_TRUE(model->mutable_operator_codes()->GetMutableObject(0)->mutate_builtin_code(
        static_cast<tflite_format::BuiltinOperator>(250)));

    const nn::CreatedInterpreter created = runtime.CreateInterpreter(bytes, {});
    EXPECT_EQ(created.interpreter, nullptr);
    // Both of the runtime's reports, one per line.
    EXPECT_EQ(created.status.message(),
              "Op builtin_code out of range: 250. Are you using old TFLite binary with newer "
              "model?\nRegistration failed.");
}

TEST_F(TfLiteRuntimeTest, ShapeTheModelCannotTakeFailsAtAllocationWithTheRuntimesText) {
    nn::CreatedInterpreter created = runtime.CreateInterpreter(network.bytes, {});
    ASSERT_TRUE(created.status.ok());
    // The resize itself succeeds. The mismatch comes up at allocation: 229 x 31 = 7099 values
    // cannot fill the model's 32 x 229 = 7328.
    ASSERT_TRUE(created.interpreter->ResizeInput(std::vector{1, 229, 31, 1}).ok());
    const nn::Status allocated = created.interpreter->AllocateTensors();
    EXPECT_FALSE(allocated.ok());
    EXPECT_NE(allocated.message().find("RESHAPE"), std::string::npos) << allocated.message();

    // The interpreter recovers once given a shape it can take.
    ASSERT_TRUE(created.interpreter->ResizeInput(kInputShape).ok());
    ASSERT_TRUE(created.interpreter->AllocateTensors().ok());
    const auto input = RandomValues(kInputCount, random);
    ExpectNear(Run(*created.interpreter, input), network.Reference(input));
}

TEST_F(TfLiteRuntimeTest, InvokeBeforeAllocationFailsWithTheRuntimesText) {
    nn::CreatedInterpreter created = runtime.CreateInterpreter(network.bytes, {});
    ASSERT_TRUE(created.status.ok());
    // Creation alone is not enough to invoke; AllocateTensors has to come first, as in Ready.
    const nn::Status invoked = created.interpreter->Invoke();
    EXPECT_FALSE(invoked.ok());
    EXPECT_NE(invoked.message().find("not ready"), std::string::npos) << invoked.message();
}

TEST_F(TfLiteRuntimeTest, CopiesNeedAllocatedTensorsOfExactlyTheirSize) {
    nn::CreatedInterpreter created = runtime.CreateInterpreter(network.bytes, {});
    ASSERT_TRUE(created.status.ok());
    nn::Interpreter& interpreter = *created.interpreter;
    std::vector<float> input(kInputCount);
    std::vector<float> output(kOutputCount);

    // Before any allocation, and after a resize to a larger shape that was not allocated yet:
    // a copy then would write past the tensor's old memory.
    EXPECT_FALSE(interpreter.CopyToInput(input).ok());
    ASSERT_TRUE(interpreter.AllocateTensors().ok());
    ASSERT_TRUE(interpreter.ResizeInput(std::vector{2, 229, 32, 1}).ok());
    // Exactly the size of the requested shape, so the copy can fail just because that shape was
    // never allocated. The output vector likewise fits the earlier allocation.
    std::vector<float> twice(2 * kInputCount);
    EXPECT_FALSE(interpreter.CopyToInput(twice).ok());
    EXPECT_FALSE(interpreter.CopyFromOutput(output).ok());

    // Back to the shape the network can take before allocating again: its RESHAPE has no room for
    // the 14656 values of the doubled input.
    ASSERT_TRUE(interpreter.ResizeInput(kInputShape).ok());
    ASSERT_TRUE(interpreter.AllocateTensors().ok());
    // One float short: 29308 bytes where the tensor holds 29312.
    std::vector<float> shortInput(kInputCount - 1);
    const nn::Status copied = interpreter.CopyToInput(shortInput);
    EXPECT_FALSE(copied.ok());
    EXPECT_NE(copied.message().find("29312"), std::string::npos) << copied.message();
    std::vector<float> longOutput(kOutputCount + 1);
    EXPECT_FALSE(interpreter.CopyFromOutput(longOutput).ok());

    // After all the refused copies, the same interpreter still completes a normal run with buffers
    // of the right size.
    EXPECT_TRUE(interpreter.CopyToInput(input).ok());
    EXPECT_TRUE(interpreter.Invoke().ok());
    EXPECT_TRUE(interpreter.CopyFromOutput(output).ok());
}

}  // namespace
