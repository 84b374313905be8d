#pragma once

#include <optional>
#include <string>

#include "Chord/ChordLabel.h"

class CommonParamsChord;

// One diatonic triad of C major voiced on the keyboard: the pitch texts ("C4") of its root,
// third and fifth, wherever the inversion moved them, and its label.
struct ChordTriad {
    std::string root;
    std::string third;
    std::string fifth;
    ChordLabel label;

    // The register of the root decides the staff: octave 3 or lower is written in the bass.
    bool OnBassStaff() const;

    // The triad on the key rootKey (0 "A0" to 87 "C8"), its quality following the root letter
    // (B diminished; D, E and A minor; C, F and G major). A first inversion moves the root an
    // octave up; a second inversion moves the fifth an octave down (direction 0) or the root
    // and the third an octave up (direction 1). None when a tone falls off the keyboard.
    static std::optional<ChordTriad> Voice(const CommonParamsChord& model, int rootKey,
                                           int inversion, int direction);
};
