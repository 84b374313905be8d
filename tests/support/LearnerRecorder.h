#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/RecorderClock.h"
#include "platform/audio/SampleRing.h"

namespace testing_support {

// A recorder that hears a learner at an instrument (a piano unless told otherwise): each note
// the test plays is rendered with FluidSynth and sounds from that moment on the given clock,
// silence in between. What has sounded up to the clock's now is fed into a ring of the newest
// samples, as a microphone would fill it.
class LearnerRecorder : public audio::Recorder {
  public:
    // Null, with `error` set, when no soundfont loads.
    static std::unique_ptr<LearnerRecorder> create(int sampleRate, audio::RecorderClock clock,
                                                   std::string& error);

    std::vector<std::string> deviceNames() override { return {"learner"}; }
    void audioRecordStart(int sampleRate, int bufferLength) override;
    std::optional<std::vector<float>> runRecord() override;
    void audioRecordStop() override { recording_ = false; }

    // Strikes the named keys ("C4", "E4", ...) together now on the General MIDI instrument
    // `program` (0 the piano); false when a name is no key.
    bool play(const std::vector<std::string>& names, int program = 0);
    int notesPlayed() const { return notesPlayed_; }

  private:
    LearnerRecorder(std::unique_ptr<audio::FluidSynthRenderer> synth, audio::RecorderClock clock);
    // Moves what has sounded up to now from the pending sound into the ring.
    void catchUp();

    std::unique_ptr<audio::FluidSynthRenderer> synth_;
    audio::RecorderClock clock_;
    audio::SampleRing ring_;
    std::vector<float> pending_;  // sound yet to be heard, from the next sample on
    long long heard_ = 0;         // samples fed into the ring since the start
    double startTime_ = 0.0;
    bool recording_ = false;
    int notesPlayed_ = 0;
};

}  // namespace testing_support
