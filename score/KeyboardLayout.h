#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Key names, positions and the press sound of the on-screen keyboards.
class KeyboardLayout {
  public:
    // Black keys of one octave, and their x on the small keyboard.
    static constexpr std::array<std::string_view, 5> halfStep7{"C#", "D#", "F#", "G#", "A#"};
    static constexpr std::array<float, 5> blackKeyX7{85, 275, 565, 740, 915};
    // Black keys of the two-octave fingering chart.
    static constexpr std::array<float, 10> blackKeyX14{85,   275,  565,  740,  915,
                                                       1215, 1405, 1695, 1870, 2045};
    static constexpr float whiteKeyStep88 = 42;
    static constexpr float boardWidth88 = 52 * 42.173f;
    static constexpr const char* missClip = "Audio/single-miss";

    // The 52 white and the 36 black keys of the piano, rising.
    static const std::vector<std::string>& fullStep88();
    static const std::vector<std::string>& halfStep88();
    // x of black key i of the 88-key board: 30, then gaps of 84, 42, 84, 42, 42 repeating.
    static float BlackKeyX88(int index);

    // The clip of a key press on the small keyboard: "Audio/88/" and the sharp spelling of the
    // last bubble whose name (digits aside) holds the key's name followed by '*', or the miss
    // sound when none does. Spellings with '$', "B#", "E#" and "C#8" are never played, nor
    // names outside the 88 keys.
    static std::string PressClip(std::string_view pitchString,
                                 const std::vector<std::string>& bubbleNames);
};
