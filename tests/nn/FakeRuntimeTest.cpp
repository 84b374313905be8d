/*
 * Drives nn::FakeRuntime the way a caller would: create an interpreter, resize, allocate, copy in,
 * invoke, copy out. The runtime object is both script and recorder, since answers and failures are
 * set on it and the options, input, shape and invoke count are read back from it. What is set on
 * the runtime after creation still reaches an interpreter that already exists. The tests also pin
 * the order of calls the interpreter demands and that it works on after its runtime is gone.
 */
#include "platform/nn/FakeRuntime.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::uint8_t> kModel{1, 2, 3};

// gtest builds a new fixture for each test, so the invoke count and any failure set on the runtime
// never carry over from one test to the next.
class FakeRuntimeTest : public testing::Test {
  protected:
    // A model of input (2, 3) and four outputs, made ready as a caller would.
    std::unique_ptr<nn::Interpreter> Ready() {
        nn::CreatedInterpreter created = runtime.CreateInterpreter(kModel, {});
        EXPECT_TRUE(created.status.ok()) << created.status.message();
        EXPECT_TRUE(created.interpreter->AllocateTensors().ok());
        // The move is needed because a member of a local struct is not moved implicitly on return,
        // and a unique_ptr cannot be copied.
        return std::move(created.interpreter);
    }

    // The shape (2, 3) holds 6 floats and the answer has 4, which is why input and output below
    // have those sizes.
    nn::FakeRuntime runtime{{2, 3}, {0.1f, 0.2f, 0.3f, 0.4f}};
    std::vector<float> input{1, 2, 3, 4, 5, 6};
    std::vector<float> output = std::vector<float>(4);
};

TEST_F(FakeRuntimeTest, AnswersEveryInvokeWithTheGivenOutputAndRecordsTheCalls) {
    nn::InterpreterOptions options;
    options.numThreads = 3;
    nn::CreatedInterpreter created = runtime.CreateInterpreter(kModel, options);
    ASSERT_TRUE(created.status.ok());
    nn::Interpreter& interpreter = *created.interpreter;
    // (1, 6) still holds 6 floats but differs from the (2, 3) given at construction, so
    // LastInputShape can only match if the resize was recorded.
    ASSERT_TRUE(interpreter.ResizeInput(std::vector{1, 6}).ok());
    ASSERT_TRUE(interpreter.AllocateTensors().ok());
    ASSERT_TRUE(interpreter.CopyToInput(input).ok());
    ASSERT_TRUE(interpreter.Invoke().ok());
    ASSERT_TRUE(interpreter.CopyFromOutput(output).ok());

    EXPECT_EQ(output, (std::vector{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(runtime.LastInput(), input);
    EXPECT_EQ(runtime.LastInputShape(), (std::vector{1, 6}));
    EXPECT_EQ(runtime.LastOptions().numThreads, 3);
    EXPECT_EQ(runtime.InvokeCount(), 1);

    runtime.SetOutput({0.9f, 0.8f, 0.7f, 0.6f});
    ASSERT_TRUE(interpreter.CopyFromOutput(output).ok());
    EXPECT_EQ(output[0], 0.1f) << "a new output shows only after the next invoke";
    ASSERT_TRUE(interpreter.Invoke().ok());
    ASSERT_TRUE(interpreter.CopyFromOutput(output).ok());
    EXPECT_EQ(output, (std::vector{0.9f, 0.8f, 0.7f, 0.6f}));
}

TEST_F(FakeRuntimeTest, KeepsTheRuntimesCallRules) {
    nn::CreatedInterpreter created = runtime.CreateInterpreter(kModel, {});
    nn::Interpreter& interpreter = *created.interpreter;
    EXPECT_FALSE(interpreter.CopyToInput(input).ok()) << "copy before allocation";
    EXPECT_FALSE(interpreter.Invoke().ok()) << "invoke before allocation";
    ASSERT_TRUE(interpreter.AllocateTensors().ok());
    ASSERT_TRUE(interpreter.ResizeInput(std::vector{3, 3}).ok());
    EXPECT_FALSE(interpreter.Invoke().ok()) << "invoke after a resize without allocation";
    ASSERT_TRUE(interpreter.AllocateTensors().ok());
    EXPECT_FALSE(interpreter.CopyToInput(input).ok()) << "6 floats into a (3, 3) input";
    std::vector<float> shortOutput(3);
    EXPECT_FALSE(interpreter.CopyFromOutput(shortOutput).ok());
    // Both refused invokes above must leave the count alone; only ones that ran are counted.
    EXPECT_EQ(runtime.InvokeCount(), 0);
}

TEST_F(FakeRuntimeTest, FailsWhereItIsToldTo) {
    EXPECT_FALSE(runtime.CreateInterpreter({}, {}).status.ok()) << "an empty model";

    auto interpreter = Ready();
    runtime.FailInvoke("invoke broke");
    // An invoke failure leaves the other calls working, so the copy still has to succeed.
    ASSERT_TRUE(interpreter->CopyToInput(input).ok());
    const nn::Status invoked = interpreter->Invoke();
    EXPECT_EQ(invoked.message(), "invoke broke");
    runtime.FailInvoke("");
    // The same interpreter recovers without a new allocation or another copy of the input.
    EXPECT_TRUE(interpreter->Invoke().ok());

    runtime.FailCreation("no model here");
    const nn::CreatedInterpreter created = runtime.CreateInterpreter(kModel, {});
    EXPECT_EQ(created.interpreter, nullptr);
    EXPECT_EQ(created.status.message(), "no model here");
}

TEST(FakeRuntimeLifetimeTest, InterpreterOutlivesItsRuntime) {
    std::unique_ptr<nn::Interpreter> interpreter;
    {
        nn::FakeRuntime runtime({1}, {0.5f});
        // The runtime is destroyed at the closing brace, so the interpreter has to own or share
        // whatever it needs for the calls below.
        interpreter = std::move(runtime.CreateInterpreter(kModel, {}).interpreter);
    }
    std::vector<float> output(1);
    ASSERT_TRUE(interpreter->AllocateTensors().ok());
    ASSERT_TRUE(interpreter->Invoke().ok());
    ASSERT_TRUE(interpreter->CopyFromOutput(output).ok());
    EXPECT_EQ(output[0], 0.5f);
}

}  // namespace
