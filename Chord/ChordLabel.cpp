/*
 * Spells a triad from its parts: D, m and first inversion over F give Dm/F, with (一转) beneath on
 * the staff.
 */
#include "Chord/ChordLabel.h"

std::string ChordLabel::Text() const {
    if (inversion == 0)
        return rootLetter + quality;
    return rootLetter + quality + "/" + bassLetter;
}

std::string ChordLabel::ScoreText() const {
    switch (inversion) {
        case 1:
            return Text() + "\n(一转)";
        case 2:
            return Text() + "\n(二转)";
        default:
            return Text();
    }
}
