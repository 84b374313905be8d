#pragma once

namespace device {
class Analytics;
class HostActivity;
class MicrophonePermission;
}  // namespace device

namespace app {

// Connects the foundation's seams to the device services for as long as it lives: usage
// events, permission requests, the installed apps and store pages, and the practice modes'
// models behind their settings and popups. Afterwards the seams are unwired again, so nothing
// reaches a service that is gone.
class FoundationLinks {
  public:
    FoundationLinks(device::Analytics& analytics, const device::MicrophonePermission& microphone,
                    device::HostActivity& host);
    ~FoundationLinks();
    FoundationLinks(const FoundationLinks&) = delete;
    FoundationLinks& operator=(const FoundationLinks&) = delete;
};

}  // namespace app
