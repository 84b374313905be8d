#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Recorder.h"
#include "platform/audio/RecorderClock.h"

namespace audio {

// What `--mic` asks for instead of the microphone: a WAV file or a notes text to "hear".
struct MicOption {
    enum class Kind { Wav, Notes };
    Kind kind = Kind::Wav;
    std::string argument;  // the file path, or the notes text
};

struct MicOptionResult {
    std::optional<MicOption> option;
    std::string error;
};

// Reads "wav:FILE" or "notes:C4,E4+G4,...".
MicOptionResult parseMicOption(std::string_view text);

struct RecorderResult {
    std::unique_ptr<Recorder> recorder;  // null on failure
    std::string error;
};

// The recorder that plays what the option names on `clock`: the WAV file, or the notes
// rendered at `sampleRate` with FluidSynth (`soundFont` empty: the system's soundfont).
RecorderResult openMicRecorder(const MicOption& option, RecorderClock clock, int sampleRate,
                               const std::filesystem::path& soundFont = {});

}  // namespace audio
