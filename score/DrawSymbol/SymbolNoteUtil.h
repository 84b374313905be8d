#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Util/BaseSingletonManager.h"
#include "score/DrawSymbol/Measure.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/Slur.h"

// Note rules shared by the reader and the measure generators: staff positions, the names a
// note is judged and shown by, key-signature letters, beam groups and the pairing of staves.
class SymbolNoteUtil : public BaseSingletonManager<SymbolNoteUtil> {
  public:
    // How a set is closed when one staff has no symbols left.
    enum class PairingRule {
        // The reader: the staff that must grow to meet the other may still take symbols.
        GrowShorterStaff,
        // The rhythm exercises: a set closes as soon as either staff is used up.
        StopWhenEitherEnds,
    };
    struct Pairing {
        MeasureSymbolList sets;
        // Symbols taken from the fuller staff (positions advance on both staves per set).
        int count = 0;
    };

    // Sets the note's shift: half a unit per diatonic step from the staff's middle line.
    // False (shift unchanged) when an octave is not an integer.
    bool SetShift(Note& note, std::string_view standardStep, std::string_view standardOctave) const;
    // Diatonic index: C1 is 1, C4 22, B4 28; a letter outside C to B counts as C.
    std::optional<int> GetDigitizedPitch(std::string_view step, std::string_view octave) const;

    // Regroups the beams of the note's staff by its beam word ("begin", "continue", "end"),
    // linking neighbours both ways; "end" fixes the group's stems.
    void SetBeam(const std::shared_ptr<Note>& note);

    // Letters the key raises (order of sharps) or lowers (order of flats).
    std::string GetUpOctavesValue(int fifthsInt) const;
    std::string GetDownOctavesValue(int fifthsInt) const;

    // SharpPitchName of a written note: flats respelled as sharps ("A" "4" "flat" gives "G#4");
    // "" for an accidental other than "sharp", "flat" or "", or an octave that is no integer.
    std::string ConvertStepOctaveAccidentalValue(std::string_view step, std::string_view octave,
                                                 std::string_view accidental) const;
    // Bubble object name: the note's own spelling and then its enharmonic twin, each closed by
    // '*', '$' for a flat (C#4*D$4*, D$4*C#4*, C4*); "" when the note cannot be named.
    std::string GetNoteObjectName(const Note& note) const;

    // Pairs the treble and bass lists of a rhythm measure into sets.
    MeasureSymbolList ArrangeMeasure(const SymbolList& highSymbolMeasure,
                                     const SymbolList& lowSymbolMeasure) const;
    static Pairing PairStaves(const SymbolList& high, const SymbolList& low, PairingRule rule);
    // Sums of three-decimal durations meet when they differ by no more than one thousandth.
    static bool IsSameTime(float a, float b);

  private:
    friend class BaseSingletonManager<SymbolNoteUtil>;
    SymbolNoteUtil() = default;

    // Position of a letter in CommonParams::PITCH_NAME, or -1.
    static int LetterIndex(std::string_view step);
    static std::string Letter(int index);
    static std::optional<int> ParseOctave(std::string_view octave);

    // Open beam groups of the treble and the bass staff.
    std::shared_ptr<Slur> _slur;
    std::shared_ptr<Slur> _lowSlur;
};
