/*
 * Parses a notes text into steps and renders them to one clip. parseNotesText() cuts the text at
 * commas and hands each piece to parseStep(), which splits off the length and looks up the key
 * names; the first error ends the parse. renderNoteSteps() then lays the steps out one after
 * another in time.
 */
#include "platform/audio/NotesText.h"

#include <charconv>
#include <cmath>

#include "platform/audio/FluidSynthRenderer.h"
#include "platform/audio/NoteNames.h"

namespace audio {
namespace {

constexpr float kLongestStep = 60.f;
constexpr float kReleaseTail = 0.5f;

// Strips spaces only; a tab stays and makes the key lookup or the number fail.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// One step; `error` set on failure.
NoteStep parseStep(std::string_view text, std::string& error) {
    NoteStep step;
    std::string_view notes = text;
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        notes = text.substr(0, colon);
        const std::string_view length = trimmed(text.substr(colon + 1));
        float seconds = 0.f;
        const auto [end, ec] =
            std::from_chars(length.data(), length.data() + length.size(), seconds);
        // from_chars stops at the first character it cannot use, so the `end` test refuses "0.5s";
        // it also reads "inf" and "nan", hence the finite test.
        if (ec != std::errc{} || end != length.data() + length.size() || !std::isfinite(seconds) ||
            seconds <= 0.f || seconds > kLongestStep) {
            error =
                "bad step length \"" + std::string(length) + "\" (seconds, above 0, at most 60)";
            return step;
        }
        step.seconds = seconds;
    }
    std::size_t at = 0;
    // `<=` lets a last, empty name be seen, so "C4+" and an empty step are refused rather than
    // passed over.
    while (at <= notes.size()) {
        const std::size_t plus = std::min(notes.find('+', at), notes.size());
        const std::string_view name = trimmed(notes.substr(at, plus - at));
        const auto key = midiKeyOfNoteName(name);
        if (!key) {
            error = "\"" + std::string(name) + "\" is not a piano key (A0 to C8, sharps as C#4)";
            return step;
        }
        step.keys.push_back(*key);
        at = plus + 1;
    }
    return step;
}

}  // namespace

NotesTextResult parseNotesText(std::string_view text) {
    NotesTextResult result;
    std::size_t at = 0;
    // In the same way "C4," and an empty text are errors, not a shorter or empty list of steps.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        NoteStep step = parseStep(text.substr(at, comma - at), result.error);
        if (!result.error.empty()) {
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(step));
        at = comma + 1;
    }
    return result;
}

ClipPtr renderNoteSteps(FluidSynthRenderer& renderer, const std::vector<NoteStep>& steps) {
    std::vector<SoundEvent> events;
    float t = 0.f;
    for (const NoteStep& step : steps) {
        for (int key : step.keys) {
            events.push_back(pianoNote(key, t, step.seconds));
        }
        // For "C4,E4:0.5" the steps start at 0 and 1.25 s, t ends at 2.0 and the clip is asked to
        // last 2.5 s.
        t += step.seconds + kNoteStepRest;
    }
    return renderer.render("notes", events, t + kReleaseTail);
}

}  // namespace audio
