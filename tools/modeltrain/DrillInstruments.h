#pragma once

#include <array>

namespace modeltrain {

// The instruments the single-note drill offers besides the piano, as General MIDI programs
// over the range of the drill's note list (MIDI numbers, sounding pitch).
struct DrillInstrument {
    const char* name;
    int program;
    int lowestKey;
    int highestKey;
};

inline constexpr std::array<DrillInstrument, 4> kDrillInstruments{{
    {"violin G3-G6", 40, 55, 91},
    {"nylon guitar E2-E5", 24, 40, 76},
    {"steel guitar E2-E5", 25, 40, 76},
    {"harmonica C4-C#7", 22, 60, 97},
}};

}  // namespace modeltrain
