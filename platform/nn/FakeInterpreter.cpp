/*
 * Imitates a model interpreter without computing anything: it checks the order and sizes of calls
 * and answers with an output taken from the shared state. The path is ResizeInput if wanted, then
 * AllocateTensors, CopyToInput, Invoke and CopyFromOutput. Tensors and the allocated flag belong
 * to this object and have no lock, while the contents of the shared state are accessed under its
 * mutex.
 */
#include "platform/nn/FakeInterpreter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace nn {

namespace {

// {1, 4, 3} gives 12, a zero extent gives 0, and an empty shape gives 1, as for a scalar.
std::size_t ElementCount(const std::vector<int>& shape) {
    return std::accumulate(
        shape.begin(), shape.end(), std::size_t{1},
        [](std::size_t count, int extent) { return count * static_cast<std::size_t>(extent); });
}

}  // namespace

FakeInterpreter::FakeInterpreter(std::shared_ptr<FakeRuntime::State> state,
                                 std::vector<int> inputShape)
    : state_(std::move(state)), inputShape_(std::move(inputShape)) {}

Status FakeInterpreter::ResizeInput(std::span<const int> shape) {
    // Checked before anything changes, so a refused shape leaves the earlier shape and allocation
    // usable.
    if (std::any_of(shape.begin(), shape.end(), [](int extent) { return extent < 0; })) {
        return Status::Failure("fake runtime: negative extent in the new input shape");
    }
    inputShape_.assign(shape.begin(), shape.end());
    allocated_ = false;
    std::lock_guard lock(state_->mutex);
    state_->lastInputShape = inputShape_;
    return Status::Ok();
}

Status FakeInterpreter::AllocateTensors() {
    input_.assign(ElementCount(inputShape_), 0.0f);
    std::lock_guard lock(state_->mutex);
    // The output size is taken from the state at this moment; zeros stand in it until the first
    // invoke.
    output_.assign(state_->output.size(), 0.0f);
    allocated_ = true;
    return Status::Ok();
}

Status FakeInterpreter::CopyToInput(std::span<const float> values) {
    if (!allocated_) {
        return Status::Failure("fake runtime: input 0 copied before AllocateTensors");
    }
    if (values.size() != input_.size()) {
        return Status::Failure(fmt::format("fake runtime: input 0 holds {} floats, not {}",
                                           input_.size(), values.size()));
    }
    input_.assign(values.begin(), values.end());
    return Status::Ok();
}

Status FakeInterpreter::Invoke() {
    if (!allocated_) {
        return Status::Failure("fake runtime: invoke before AllocateTensors");
    }
    std::lock_guard lock(state_->mutex);
    // A configured failure returns before anything is recorded: last input, invoke count and
    // output stay as they were.
    if (!state_->invokeFailure.empty()) {
        return Status::Failure(state_->invokeFailure);
    }
    state_->lastInput = input_;
    state_->invokeCount += 1;
    // The copy may change the size: if a test set 5 values after an allocation for 3,
    // CopyFromOutput expects 5 from here on.
    output_ = state_->output;
    return Status::Ok();
}

Status FakeInterpreter::CopyFromOutput(std::span<float> values) const {
    if (!allocated_) {
        return Status::Failure("fake runtime: output 0 copied before AllocateTensors");
    }
    if (values.size() != output_.size()) {
        return Status::Failure(fmt::format("fake runtime: output 0 holds {} floats, not {}",
                                           output_.size(), values.size()));
    }
    std::copy(output_.begin(), output_.end(), values.begin());
    return Status::Ok();
}

}  // namespace nn
