#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace audio {

// The closed table of the 88 piano keys as the app names them: letter, "#" for a sharp, octave
// ("A0", "A#0", ... "C4", "C#4", ... "C8"). Nothing outside the table is a note.
constexpr int kLowestKey = 21;    // MIDI number of A0
constexpr int kHighestKey = 108;  // MIDI number of C8

std::optional<int> midiKeyOfNoteName(std::string_view name);
// The name of a MIDI key in the table; empty outside A0..C8.
std::string noteNameOfMidiKey(int key);

}  // namespace audio
