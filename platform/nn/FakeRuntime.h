#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/nn/InferenceRuntime.h"

namespace nn {

// Stands in for the runtime in tests. Its interpreters check every call as the real one does
// (shapes, sizes, allocation before copies) and answer each invoke with the output set here,
// whatever the model bytes and input are. It can also be told to fail creation or invokes.
// Safe to use from a test thread while a worker runs the interpreter.
class FakeRuntime final : public InferenceRuntime {
  public:
    // inputShape: input 0 as the model declares it; output: what output 0 holds after invoke.
    FakeRuntime(std::vector<int> inputShape, std::vector<float> output);

    CreatedInterpreter CreateInterpreter(std::span<const std::uint8_t> modelBytes,
                                         const InterpreterOptions& options) const override;

    // Takes effect at the next invoke of every interpreter made here.
    void SetOutput(std::vector<float> output);
    // An empty message means no failure.
    void FailCreation(std::string message);
    void FailInvoke(std::string message);

    std::vector<float> LastInput() const;
    std::vector<int> LastInputShape() const;
    InterpreterOptions LastOptions() const;
    int InvokeCount() const;

    // Shared with the interpreters, which may outlive the runtime object.
    struct State {
        mutable std::mutex mutex;
        std::vector<int> inputShape;
        std::vector<float> output;
        std::string creationFailure;
        std::string invokeFailure;
        std::vector<float> lastInput;
        std::vector<int> lastInputShape;
        InterpreterOptions lastOptions;
        int invokeCount = 0;
    };

  private:
    std::shared_ptr<State> state_;
};

}  // namespace nn
