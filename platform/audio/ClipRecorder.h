#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/RecorderClock.h"

namespace audio {

// A recorder that "hears" a clip instead of a microphone: from the start, the clip sounds as
// time goes by on the given clock, followed by silence. Stands in for an instrument in tests
// (on a virtual clock) and for trying the app without one (on real time).
class ClipRecorder : public Recorder {
  public:
    // `deviceName` is what the device list shows for it.
    ClipRecorder(std::string deviceName, ClipPtr clip, RecorderClock clock);

    std::vector<std::string> deviceNames() override { return {deviceName_}; }
    void audioRecordStart(int sampleRate, int bufferLength) override;
    std::optional<std::vector<float>> runRecord() override;
    void audioRecordStop() override { recording_ = false; }

  private:
    std::string deviceName_;
    ClipPtr clip_;
    RecorderClock clock_;
    std::vector<float> heard_;  // the clip as mono at the recording rate
    int sampleRate_ = 0;
    int bufferLength_ = 0;
    double startTime_ = 0.0;
    bool recording_ = false;
};

}  // namespace audio
