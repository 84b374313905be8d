#include "platform/audio/MicOption.h"

#include "platform/audio/ClipRecorder.h"
#include "platform/audio/FileBytes.h"
#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/NotesText.h"
#include "platform/audio/WavReader.h"

namespace audio {
namespace {

constexpr std::uintmax_t kLargestWav = 512ull << 20;

RecorderResult wavRecorder(const std::string& path, RecorderClock clock) {
    std::string error;
    const auto bytes = readFileBytes(path, kLargestWav, error);
    if (!bytes) {
        return {nullptr, error};
    }
    WavReadResult read = readWav(*bytes, path);
    if (!read.ok()) {
        return {nullptr, path + ": " + read.error};
    }
    return {std::make_unique<ClipRecorder>("wav:" + path, read.clip, std::move(clock)), ""};
}

RecorderResult notesRecorder(const std::string& text, RecorderClock clock, int sampleRate,
                             const std::filesystem::path& soundFont) {
    const NotesTextResult parsed = parseNotesText(text);
    if (!parsed.error.empty()) {
        return {nullptr, "notes: " + parsed.error};
    }
    std::string error;
    auto renderer = FluidSynthRenderer::create(soundFont, sampleRate, error);
    if (!renderer) {
        return {nullptr, error};
    }
    return {std::make_unique<ClipRecorder>(
                "notes:" + text, renderNoteSteps(*renderer, parsed.steps), std::move(clock)),
            ""};
}

}  // namespace

MicOptionResult parseMicOption(std::string_view text) {
    const auto colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const std::string_view argument =
        colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    if (colon == std::string_view::npos || (kind != "wav" && kind != "notes")) {
        return {std::nullopt, "--mic takes wav:FILE or notes:C4,E4+G4,..."};
    }
    if (argument.empty()) {
        return {std::nullopt, kind == "wav" ? "--mic wav: needs a file name"
                                            : "--mic notes: needs notes such as C4,E4+G4"};
    }
    return {MicOption{kind == "wav" ? MicOption::Kind::Wav : MicOption::Kind::Notes,
                      std::string(argument)},
            ""};
}

RecorderResult openMicRecorder(const MicOption& option, RecorderClock clock, int sampleRate,
                               const std::filesystem::path& soundFont) {
    if (option.kind == MicOption::Kind::Wav) {
        return wavRecorder(option.argument, std::move(clock));
    }
    return notesRecorder(option.argument, std::move(clock), sampleRate, soundFont);
}

}  // namespace audio
