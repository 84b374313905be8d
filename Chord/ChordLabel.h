#pragma once

#include <string>

// The name of one triad as the answer buttons write it: the root letter, the quality suffix
// and, for an inversion, "/" and the letter of the lowest note ("C", "Dm", "Bdim", "C/E",
// "Am/E"). Under the chord on the staff an inversion also says which one it is.
struct ChordLabel {
    std::string rootLetter;
    std::string quality;
    // 0 root position, 1 first, 2 second inversion.
    int inversion = 0;
    // Letter of the lowest note; used for an inversion only.
    std::string bassLetter;

    // What the buttons show and the judge compares.
    std::string Text() const;
    // What is drawn under the chord: the text and, for an inversion, a second line.
    std::string ScoreText() const;
};
