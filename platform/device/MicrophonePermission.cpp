#include "platform/device/MicrophonePermission.h"

namespace device {

MicrophonePermission::MicrophonePermission(std::function<bool()> captureDeviceExists)
    : captureDeviceExists_(std::move(captureDeviceExists)) {}

// Without a device the answer is the askable denial: plugging one in later grants it.
MicrophonePermission::Answer MicrophonePermission::request() const {
    if (testAnswer_) {
        return *testAnswer_;
    }
    return captureDeviceExists_ && captureDeviceExists_() ? Answer::Granted : Answer::Denied;
}

}  // namespace device
