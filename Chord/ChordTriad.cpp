/*
 * Builds a triad by arithmetic on key indexes and turns the indexes into pitch texts only at the
 * end. The root letter picks the quality, the quality picks the two intervals, and the inversion
 * then shifts single tones by twelve keys. The label is filled last, from the finished texts.
 */
#include "Chord/ChordTriad.h"

#include <algorithm>
#include <string_view>

#include "Chord/CommonParamsChord.h"

namespace {

constexpr int MAJOR = 0;
constexpr int MINOR = 1;
constexpr int DIMINISHED = 2;

int QualityOf(std::string_view letter) {
    if (letter == "B")
        return DIMINISHED;
    if (letter == "D" || letter == "E" || letter == "A")
        return MINOR;
    return MAJOR;
}

// The key's first spelling without its sharp: every tone of a C-major triad is a white key.
std::string ToneText(const CommonParamsChord& model, int key) {
    std::string text(model.Key88FirstName(key));
    text.erase(std::remove(text.begin(), text.end(), '#'), text.end());
    return text;
}

}  // namespace

bool ChordTriad::OnBassStaff() const {
    // The octave is one digit at the end of the text, so comparing characters is enough. The root
    // is tested after the inversion moved it: C3 raised to C4 counts as treble.
    return !root.empty() && root.back() <= '3';
}

std::optional<ChordTriad> ChordTriad::Voice(const CommonParamsChord& model, int rootKey,
                                            int inversion, int direction) {
    const std::string_view name = model.Key88FirstName(rootKey);
    if (name.empty())
        return std::nullopt;
    const int quality = QualityOf(name.substr(0, name.find_first_of("0123456789")));
    const auto& interval = CommonParamsChord::chordInterval[static_cast<std::size_t>(quality)];
    const int up = CommonParamsChord::inversionMove[0];
    const int down = CommonParamsChord::inversionMove[1];
    int root = rootKey;
    // For C4 (39) the third is 43 (E4) and the fifth 46 (G4); a second inversion in direction 0
    // then drops the fifth to 34 (G3).
    int third = rootKey + interval[0];
    int fifth = rootKey + interval[1];
    if (inversion == 1) {
        root += up;
    } else if (inversion == 2 && direction == 1) {
        root += up;
        third += up;
    } else if (inversion == 2) {
        fifth += down;
    }

    ChordTriad triad{ToneText(model, root), ToneText(model, third), ToneText(model, fifth), {}};
    // A key off the keyboard has an empty name, so this one test covers each shifted tone.
    if (triad.root.empty() || triad.third.empty() || triad.fifth.empty())
        return std::nullopt;
    triad.label.rootLetter = triad.root.substr(0, 1);
    triad.label.quality = CommonParamsChord::chordName[static_cast<std::size_t>(quality)];
    if (inversion == 1 || inversion == 2) {
        triad.label.inversion = inversion;
        // The bass letter names the lowest tone: the third in a first inversion, the fifth in a
        // second.
        triad.label.bassLetter = (inversion == 1 ? triad.third : triad.fifth).substr(0, 1);
    }
    return triad;
}
