/*
 * Turns the `--mic` text into a recorder in two stages. parseMicOption() checks only the form of
 * the text and splits it into kind and argument; openMicRecorder() then hands the argument to the
 * helper for its kind, which loads or renders the sound and passes on the clock. Failures travel
 * as text beside an empty option or a null recorder, so the result must be tested before use.
 */
#include "platform/audio/MicOption.h"

#include "platform/audio/ClipRecorder.h"
#include "platform/audio/FileBytes.h"
#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/FollowRecorder.h"
#include "platform/audio/NotesText.h"
#include "platform/audio/WavReader.h"

namespace audio {
namespace {

constexpr std::uintmax_t kLargestWav = 512ull << 20;
// What microphones record at; a file at another rate is no recording, and resampling, say,
// 1 Hz to the recorder's rate would multiply its size without bound.
constexpr int kLowestWavRate = 8000;
constexpr int kHighestWavRate = 192000;
// Longer than any practice run, and small enough resampled to any recorder rate.
constexpr double kLongestWavSeconds = 20 * 60;

RecorderResult wavRecorder(const std::string& path, RecorderClock clock) {
    const Result<std::vector<std::uint8_t>> bytes = readFileBytes(path, kLargestWav);
    if (!bytes) {
        return {nullptr, bytes.error()};
    }
    Result<ClipPtr> read = readWav(*bytes, path);
    if (!read) {
        return {nullptr, path + ": " + read.error()};
    }
    const ClipPtr clip = *read;
    const int rate = clip->sampleRate();
    // Also keeps the division below from meeting a rate of zero.
    if (rate < kLowestWavRate || rate > kHighestWavRate) {
        return {nullptr, path + ": a sample rate of " + std::to_string(rate) +
                             " Hz is none a microphone records at (8000 to 192000 Hz)"};
    }
    // Exactly 20 minutes still passes: 9,600,000 frames at 8000 Hz give 1200.0, which is not above
    // the limit.
    if (static_cast<double>(clip->frames()) / rate > kLongestWavSeconds) {
        return {nullptr, path + ": longer than 20 minutes"};
    }
    return {std::make_unique<ClipRecorder>("wav:" + path, clip, std::move(clock)), ""};
}

// The text is parsed before a synthesizer is made, so a misspelt note is reported without loading
// a soundfont. The whole clip is rendered up front; the renderer is gone once this returns.
RecorderResult notesRecorder(const std::string& text, RecorderClock clock, int sampleRate,
                             const std::filesystem::path& soundFont) {
    const NotesTextResult parsed = parseNotesText(text);
    if (!parsed.error.empty()) {
        return {nullptr, "notes: " + parsed.error};
    }
    Result<std::unique_ptr<FluidSynthRenderer>> renderer =
        FluidSynthRenderer::create(soundFont, sampleRate);
    if (!renderer) {
        return {nullptr, renderer.error()};
    }
    return {std::make_unique<ClipRecorder>(
                "notes:" + text, renderNoteSteps(**renderer, parsed.steps), std::move(clock)),
            ""};
}

RecorderResult followRecorder(const std::string& soundFont, RecorderClock clock, int sampleRate) {
    Result<std::unique_ptr<FollowRecorder>> created =
        FollowRecorder::create(soundFont, sampleRate, std::move(clock));
    if (!created) {
        return {nullptr, created.error()};
    }
    // Taken before the move empties `created`. Moving the unique_ptr leaves the object where it
    // is, so this pointer stays good for as long as the recorder returned with it lives.
    FollowRecorder* follow = created->get();
    return {std::move(*created), "", follow};
}

}  // namespace

// Only the first colon splits, so later ones stay in the argument: "notes:C4:0.5" gives the kind
// "notes" and the argument "C4:0.5".
MicOptionResult parseMicOption(std::string_view text) {
    const auto colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const std::string_view argument =
        colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    if (kind == "follow") {
        // "follow" alone leaves the argument empty, which asks for the system's soundfont; a colon
        // with nothing after it is refused.
        if (colon != std::string_view::npos && argument.empty()) {
            return {std::nullopt, "--mic follow: needs a soundfont file, or no colon"};
        }
        return {MicOption{MicOption::Kind::Follow, std::string(argument)}, ""};
    }
    if (colon == std::string_view::npos || (kind != "wav" && kind != "notes")) {
        return {std::nullopt, "--mic takes wav:FILE, notes:C4,E4+G4,... or follow[:SOUNDFONT]"};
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
    switch (option.kind) {
        case MicOption::Kind::Wav:
            return wavRecorder(option.argument, std::move(clock));
        case MicOption::Kind::Follow:
            return followRecorder(option.argument, std::move(clock), sampleRate);
        case MicOption::Kind::Notes:
            // Handled after the switch, so the function returns a value on every path.
            break;
    }
    return notesRecorder(option.argument, std::move(clock), sampleRate, soundFont);
}

}  // namespace audio
