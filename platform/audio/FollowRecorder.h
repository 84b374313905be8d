#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/RecorderClock.h"
#include "platform/audio/SampleRing.h"

namespace audio {

// A microphone's own hiss, some 80 dB below full scale, added to `samples`. A real microphone
// is never digitally silent; sound that is would leave the onset detector, which only sees
// buffers that changed, without the history it judges a new note against.
void addMicrophoneHiss(std::span<float> samples, std::mt19937& random);

// A recorder that hears a learner at an instrument (a piano unless told otherwise) who plays
// what is asked: each stroke is rendered
// with FluidSynth and sounds from that moment on the given clock, the microphone's hiss
// throughout. What has sounded up to the clock's now is fed into a ring of the newest
// samples, as a microphone would fill it.
class FollowRecorder : public Recorder {
  public:
    // `soundFont` empty: the system's soundfont. Refused when none loads.
    static Result<std::unique_ptr<FollowRecorder>> create(const std::filesystem::path& soundFont,
                                                          int sampleRate, RecorderClock clock);

    std::vector<std::string> deviceNames() override { return {"follow"}; }
    void audioRecordStart(int sampleRate, int bufferLength) override;
    std::optional<std::vector<float>> runRecord() override;
    void audioRecordStop() override { recording_ = false; }

    // Strikes the named keys ("C4", "E4", ...) together now on the General MIDI instrument
    // `program` (0 the piano); false when a name is no key.
    bool play(const std::vector<std::string>& names, int program = 0);
    int notesPlayed() const { return notesPlayed_; }

  private:
    FollowRecorder(std::unique_ptr<FluidSynthRenderer> synth, RecorderClock clock);
    // Moves what has sounded up to now from the pending sound into the ring.
    void catchUp();

    std::unique_ptr<FluidSynthRenderer> synth_;
    RecorderClock clock_;
    SampleRing ring_;
    std::vector<float> pending_;  // sound yet to be heard, from the next sample on
    long long heard_ = 0;         // samples fed into the ring since the start
    double startTime_ = 0.0;
    bool recording_ = false;
    int notesPlayed_ = 0;
    std::mt19937 hiss_;
};

}  // namespace audio
