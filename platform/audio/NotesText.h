#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/FluidSynthRenderer.h"

namespace audio {

// One step of a notes text: the keys sounding together and for how long.
struct NoteStep {
    std::vector<int> keys;  // MIDI numbers
    float seconds = 1.f;
};

struct NotesTextResult {
    std::vector<NoteStep> steps;
    std::string error;  // empty on success
};

// Reads "C4,E4+G4,A3:0.5": steps apart by ",", notes of a chord joined by "+", each note one
// of the 88 key names ("C#4"), ":S" a step's own length in seconds (0 < S <= 60, else 1 s).
NotesTextResult parseNotesText(std::string_view text);

// The rest after each step, so repeated notes are heard as new attacks.
constexpr float kNoteStepRest = 0.25f;

// The steps played on the piano one after another, each followed by the rest.
ClipPtr renderNoteSteps(FluidSynthRenderer& renderer, const std::vector<NoteStep>& steps);

}  // namespace audio
