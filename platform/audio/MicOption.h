#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Recorder.h"
#include "platform/audio/RecorderClock.h"

namespace audio {

class FollowRecorder;

// What `--mic` asks for instead of the microphone: a WAV file or a notes text to "hear", or
// a learner who plays whatever the judge waits for.
struct MicOption {
    enum class Kind { Wav, Notes, Follow };
    Kind kind = Kind::Wav;
    std::string argument;  // the file path, the notes text, or the soundfont ("": the system's)
};

struct MicOptionResult {
    std::optional<MicOption> option;
    std::string error;
};

// Reads "wav:FILE", "notes:C4,E4+G4,...", "follow" or "follow:SOUNDFONT".
MicOptionResult parseMicOption(std::string_view text);

struct RecorderResult {
    std::unique_ptr<Recorder> recorder;  // null on failure
    std::string error;
    FollowRecorder* follow = nullptr;  // the recorder, when it is a learner to be told what to play
};

// The recorder that plays what the option names on `clock`: the WAV file, or the notes
// rendered at `sampleRate` with FluidSynth (`soundFont` empty: the system's soundfont), or
// the learner's strokes rendered with the option's own soundfont.
RecorderResult openMicRecorder(const MicOption& option, RecorderClock clock, int sampleRate,
                               const std::filesystem::path& soundFont = {});

}  // namespace audio
