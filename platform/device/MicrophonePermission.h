#pragma once

#include <optional>

namespace device {

// The runtime permission for the microphone. The desktop asks for none: it is granted, with or
// without a capture device, and a missing device shows as recorder starts that fail, as on a
// phone whose microphone does not start. Tests may fix any of the answers a phone can give.
class MicrophonePermission {
  public:
    enum class Answer { Granted, Denied, DeniedDontAskAgain };

    Answer request() const { return testAnswer_.value_or(Answer::Granted); }
    void setTestAnswer(std::optional<Answer> answer) { testAnswer_ = answer; }

  private:
    std::optional<Answer> testAnswer_;
};

}  // namespace device
