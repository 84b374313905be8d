#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Util/BaseSingletonManager.h"
#include "score/ChordDrillModel.h"

// The Chord mode's shared model: the tables the triads are built from, the weights a level
// writes, the answer state the buttons and the judge share, and the answer-button sets of the
// levels. It lives for the whole run; the scene clears the queue and picks the button set when
// it starts, and the weights are cleared before each generator is built.
class CommonParamsChord : public BaseSingletonManager<CommonParamsChord>, public ChordDrillModel {
  public:
    static constexpr int KEY_COUNT = 88;
    static constexpr int LEVEL_COUNT = 31;

    // Names of the 88 piano keys, "A0" to "C8"; most carry a second spelling after "|"
    // ("C#1|D$1", "B0|C$1", "C4|B#3").
    std::array<std::string, KEY_COUNT> key88Name;
    // Weight of each key as the root of a chord.
    std::vector<int> key88Weight = std::vector<int>(KEY_COUNT, 0);
    // Semitones from the root to the third and the fifth: major, minor, diminished.
    static constexpr std::array<std::array<int, 2>, 3> chordInterval{{{4, 7}, {3, 7}, {3, 6}}};
    // Name suffixes of the three qualities.
    static constexpr std::array<std::string_view, 3> chordName{"", "m", "dim"};
    // Major and minor weights of a level; the quality follows the root letter, so only the
    // level table writes these.
    std::vector<int> chordIntervalWeight = std::vector<int>(2, 0);
    // Root position, first and second inversion, and their weights.
    static constexpr std::array<int, 3> inversion{0, 1, 2};
    std::vector<int> inversionWeight = std::vector<int>(3, 0);
    // One octave up and one octave down, in keys.
    static constexpr std::array<int, 2> inversionMove{12, -12};
    // How a second inversion is voiced: the fifth an octave down (0), or the root and the
    // third an octave up (1).
    std::vector<int> inversionDirectionWeight = std::vector<int>(2, 0);

    // Labels of the generated chords not yet answered, in score order: the head is the chord
    // at the judge line.
    std::deque<std::string> chordQueue;
    // Answer buttons of each level; an entry ending in "|1" is the pink button of a
    // root-position chord, the button text is the part before "|".
    static const std::array<std::vector<std::string>, LEVEL_COUNT>& selectOption1();
    // The button set of the running level, in table order.
    std::vector<std::string> currentSelectOption;
    // Label of the button pressed last.
    std::string currentRightOption;

    // The button set of a level (1 to 31) becomes the current one; any other level leaves
    // no buttons.
    void SetCurrentSelectOption(int level);

    void RestKey88Weight();
    void RestChordIntervalWeight();
    void RestInversionWeight();
    void RestInversionDirectionWeight();

    // Index of the key whose first spelling is name ("C4" gives 39); -1 when there is none.
    int Key88Index(std::string_view name) const;
    // The first spelling of a key ("C#4" of "C#4|D$4"); "" for an index off the keyboard.
    std::string_view Key88FirstName(int index) const;

    // The answer input: 1 taps the chord-name buttons, 2 plays the chord on a real
    // instrument, which is when the microphone is listened to.
    int ChordPitchType() const { return chordPitchType; }
    void ChordPitchType(int value);
    int MaxLevelChord() const { return maxLevelChord; }
    // False once a wrong button was pressed for the chord at the judge line.
    bool ClickRight() const { return clickRight; }
    void ClickRight(bool value) { clickRight = value; }

  private:
    friend class BaseSingletonManager<CommonParamsChord>;
    CommonParamsChord();

    int chordPitchType = 1;
    int maxLevelChord = LEVEL_COUNT;
    bool clickRight = true;
};
