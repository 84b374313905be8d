#pragma once

#include <functional>
#include <optional>

namespace device {

// The runtime permission for the microphone. On the desktop it is granted whenever a capture
// device exists; tests may fix any of the answers a phone can give.
class MicrophonePermission {
  public:
    enum class Answer { Granted, Denied, DeniedDontAskAgain };

    explicit MicrophonePermission(std::function<bool()> captureDeviceExists);

    Answer request() const;
    void setTestAnswer(std::optional<Answer> answer) { testAnswer_ = answer; }

  private:
    std::function<bool()> captureDeviceExists_;
    std::optional<Answer> testAnswer_;
};

}  // namespace device
