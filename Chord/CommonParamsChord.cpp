#include "Chord/CommonParamsChord.h"

#include <algorithm>
#include <string>

#include "foundation/Util/CommonParams.h"

namespace {

// MIDI number of the lowest piano key, A0.
constexpr int LOWEST_MIDI = 21;

// The key's sharp spelling, then its other common spelling where it has one: a black key as
// the flat of the next letter, E as F flat, F as E sharp, B as C flat of the octave above and
// C as B sharp of the octave below.
std::string KeyName(int midi) {
    const int octave = midi / 12 - 1;
    const std::string pitch(CommonParams::PITCH_NAME_WHITE_BLACK[midi % 12]);
    const std::string name = pitch + std::to_string(octave);
    const char letter = pitch[0];
    if (pitch.size() == 2) {
        const char next = letter == 'G' ? 'A' : static_cast<char>(letter + 1);
        return name + "|" + next + "$" + std::to_string(octave);
    }
    switch (letter) {
        case 'E':
            return name + "|F$" + std::to_string(octave);
        case 'F':
            return name + "|E#" + std::to_string(octave);
        case 'B':
            return name + "|C$" + std::to_string(octave + 1);
        case 'C':
            return name + "|B#" + std::to_string(octave - 1);
        default:
            return name;
    }
}

using Options = std::vector<std::string>;

Options Join(std::initializer_list<Options> parts) {
    Options joined;
    for (const Options& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

}  // namespace

CommonParamsChord::CommonParamsChord() {
    for (int i = 0; i < KEY_COUNT; ++i)
        key88Name[static_cast<std::size_t>(i)] = KeyName(LOWEST_MIDI + i);
}

const std::array<std::vector<std::string>, CommonParamsChord::LEVEL_COUNT>&
CommonParamsChord::selectOption1() {
    static const auto table = [] {
        const Options major{"C|1", "F|1", "G|1"};
        const Options minor{"Dm|1", "Em|1", "Am|1", "Bdim|1"};
        const Options all{"C|1", "Dm|1", "Em|1", "F|1", "G|1", "Am|1", "Bdim|1"};
        const Options c{"C|1", "C/E", "C/G"};
        const Options f{"F|1", "F/A", "F/C"};
        const Options g{"G|1", "G/B", "G/D"};
        const Options dm{"Dm|1", "Dm/F", "Dm/A"};
        const Options em{"Em|1", "Em/G", "Em/B"};
        const Options am{"Am|1", "Am/C", "Am/E"};
        // Each inversion block is played first in the treble and then in the bass register
        // with the same buttons.
        const std::array<Options, 6> majorInversions{
            c, f, g, Join({c, f}), Join({f, g}), Join({c, f, g})};
        const std::array<Options, 6> minorInversions{
            dm, em, am, Join({dm, em}), Join({em, am}), Join({dm, em, am})};
        std::array<Options, LEVEL_COUNT> rows{major, minor, all, major, minor, all, all};
        for (std::size_t i = 0; i < 6; ++i) {
            rows[7 + i] = rows[13 + i] = majorInversions[i];
            rows[19 + i] = rows[25 + i] = minorInversions[i];
        }
        return rows;
    }();
    return table;
}

void CommonParamsChord::SetCurrentSelectOption(int level) {
    if (level < 1 || level > LEVEL_COUNT) {
        currentSelectOption.clear();
        return;
    }
    currentSelectOption = selectOption1()[static_cast<std::size_t>(level - 1)];
}

void CommonParamsChord::RestKey88Weight() {
    std::fill(key88Weight.begin(), key88Weight.end(), 0);
}

void CommonParamsChord::RestChordIntervalWeight() {
    std::fill(chordIntervalWeight.begin(), chordIntervalWeight.end(), 0);
}

void CommonParamsChord::RestInversionWeight() {
    std::fill(inversionWeight.begin(), inversionWeight.end(), 0);
}

void CommonParamsChord::RestInversionDirectionWeight() {
    std::fill(inversionDirectionWeight.begin(), inversionDirectionWeight.end(), 0);
}

std::string_view CommonParamsChord::Key88FirstName(int index) const {
    if (index < 0 || index >= KEY_COUNT)
        return {};
    const std::string_view name = key88Name[static_cast<std::size_t>(index)];
    return name.substr(0, name.find('|'));
}

int CommonParamsChord::Key88Index(std::string_view name) const {
    for (int i = 0; i < KEY_COUNT; ++i)
        if (Key88FirstName(i) == name)
            return i;
    return -1;
}

void CommonParamsChord::ChordPitchType(int value) {
    chordPitchType = value;
    CommonParams::Instance().pianoPickBool = value == 2;
}
