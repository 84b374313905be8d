/*
 * Makes fake interpreters and shares one State with them, which holds both what a test configures
 * and what the interpreters record. After construction the state is accessed under its mutex, and
 * getters return copies, so no reference into it outlives the lock.
 */
#include "platform/nn/FakeRuntime.h"

#include "platform/nn/FakeInterpreter.h"

namespace nn {

FakeRuntime::FakeRuntime(std::vector<int> inputShape, std::vector<float> output)
    : state_(std::make_shared<State>()) {
    state_->inputShape = std::move(inputShape);
    state_->output = std::move(output);
}

CreatedInterpreter FakeRuntime::CreateInterpreter(std::span<const std::uint8_t> modelBytes,
                                                  const InterpreterOptions& options) const {
    std::lock_guard lock(state_->mutex);
    // Recorded ahead of the failure checks, so a refused creation still shows its options.
    state_->lastOptions = options;
    if (!state_->creationFailure.empty()) {
        return {nullptr, Status::Failure(state_->creationFailure)};
    }
    if (modelBytes.empty()) {
        return {nullptr, Status::Failure("fake runtime: the model is empty")};
    }
    // Passing the shared pointer under the lock is fine because the interpreter's constructor does
    // not take the mutex.
    return {std::make_unique<FakeInterpreter>(state_, state_->inputShape), Status::Ok()};
}

void FakeRuntime::SetOutput(std::vector<float> output) {
    std::lock_guard lock(state_->mutex);
    state_->output = std::move(output);
}

void FakeRuntime::FailCreation(std::string message) {
    std::lock_guard lock(state_->mutex);
    state_->creationFailure = std::move(message);
}

void FakeRuntime::FailInvoke(std::string message) {
    std::lock_guard lock(state_->mutex);
    state_->invokeFailure = std::move(message);
}

std::vector<float> FakeRuntime::LastInput() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastInput;
}

// Empty until some interpreter is resized; the declared shape is not reported here.
std::vector<int> FakeRuntime::LastInputShape() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastInputShape;
}

InterpreterOptions FakeRuntime::LastOptions() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastOptions;
}

// Counts successful invokes across all interpreters made by this runtime.
int FakeRuntime::InvokeCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->invokeCount;
}

}  // namespace nn
