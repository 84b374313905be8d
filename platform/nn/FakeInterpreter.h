#pragma once

#include <memory>
#include <vector>

#include "platform/nn/FakeRuntime.h"
#include "platform/nn/Interpreter.h"

namespace nn {

// The interpreter of FakeRuntime: keeps the real call rules and reports to the shared state.
class FakeInterpreter final : public Interpreter {
  public:
    // inputShape: input 0 as the model declares it, before any resize.
    FakeInterpreter(std::shared_ptr<FakeRuntime::State> state, std::vector<int> inputShape);

    Status ResizeInput(std::span<const int> shape) override;
    Status AllocateTensors() override;
    Status CopyToInput(std::span<const float> values) override;
    Status Invoke() override;
    Status CopyFromOutput(std::span<float> values) const override;

  private:
    std::shared_ptr<FakeRuntime::State> state_;
    std::vector<int> inputShape_;
    std::vector<float> input_;
    std::vector<float> output_;
    bool allocated_ = false;
};

}  // namespace nn
