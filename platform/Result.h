#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/Invariant.h"

// What an operation that can fail gives back: its value, or the reason it failed, in words a
// log or a user message can carry. Failing is for bad input and absent devices; states the code
// itself rules out are invariants (SR_ASSERT), not failures.
//
//   Result<Clip> clip = readWav(bytes);
//   if (!clip) return Failure{"cannot play " + name + ": " + clip.error()};
//   play(*clip);
struct Failure {
    std::string reason;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        SR_ASSERT(ok(), "a failed result has no value");
        return std::get<0>(state_);
    }
    const T& value() const& {
        SR_ASSERT(ok(), "a failed result has no value");
        return std::get<0>(state_);
    }
    T&& value() && {
        SR_ASSERT(ok(), "a failed result has no value");
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The value, or none where the caller has no use for the reason.
    std::optional<T> valueOrNone() && {
        if (!ok()) {
            return std::nullopt;
        }
        return std::get<0>(std::move(state_));
    }

    // Why it failed; empty for a result that holds a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).reason;
    }

  private:
    std::variant<T, Failure> state_;
};

// An operation that gives nothing back but can fail.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}  // NOLINT

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return failure_.reason; }

  private:
    Failure failure_;
    bool ok_ = true;
};
