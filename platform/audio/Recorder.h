#pragma once

#include <optional>
#include <string>
#include <vector>

namespace audio {

// The microphone as the app's detection loop uses it: start at a rate with a buffer length,
// fetch the newest `bufferLength` samples (oldest first, full scale +-1.0) once per frame, stop.
class Recorder {
  public:
    virtual ~Recorder() = default;
    // The names of the capture devices this recorder listens to; empty when there are none.
    virtual std::vector<std::string> deviceNames() = 0;
    // Starts capturing mono sound; starting again restarts.
    virtual void audioRecordStart(int sampleRate, int bufferLength) = 0;
    // The newest `bufferLength` samples, a fresh array each call (silence before the first
    // sound arrived); nothing while not started or before any sound arrived.
    virtual std::optional<std::vector<float>> runRecord() = 0;
    virtual void audioRecordStop() = 0;
};

}  // namespace audio
