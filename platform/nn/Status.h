#pragma once

#include <string>
#include <utility>

namespace nn {

// The outcome of one runtime call: success, or a failure with the runtime's own words.
class Status {
  public:
    static Status Ok() { return Status(); }
    static Status Failure(std::string message) {
        Status status;
        status.failed_ = true;
        status.message_ =
            message.empty() ? std::string("unknown inference runtime failure") : std::move(message);
        return status;
    }

    bool ok() const { return !failed_; }
    // Empty on success.
    const std::string& message() const { return message_; }

  private:
    Status() = default;

    bool failed_ = false;
    std::string message_;
};

}  // namespace nn
