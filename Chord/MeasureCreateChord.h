#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Chord/ChordTriad.h"
#include "score/BaseMeasureCreate.h"
#include "score/DrawSymbol/Measure.h"

class CommonParamsChord;

// Makes the endless Chord exercise one 4/4 measure at a time: copies of the template's chord
// cell, each re-pitched as a random triad of the level, on the staff its root's register
// belongs to. The label of every chord made joins the model's queue of chords to answer.
class MeasureCreateChord : public BaseMeasureCreate {
  public:
    // None when the template lacks the shape: a first measure whose first set's treble list
    // starts with a rest and whose second set's treble list is a cell that starts with a note,
    // takes time and holds chords of three notes. A mode-and-key text that is not four valid
    // fields counts as the default "01|C|0|0".
    static std::unique_ptr<MeasureCreateChord> Create(const MeasureList& measureList,
                                                      const std::string& currentModeAndKey,
                                                      int initLevel);

    // Writes the weights of a level (1 to 31) into the model; any other level writes none.
    void initLevel(int level);
    // The lead-in measure: four beats of rests on both staves.
    std::shared_ptr<Measure> CreateFirstMeasure() const;
    // The next measure of chords; none when the level's weights give no chord to draw.
    std::shared_ptr<Measure> CreateMeasureLevel();

    // Fresh copies of the chord cell until they fill sumDuration beats; after 1000 tries
    // whatever fitted.
    std::vector<SymbolList> createSymbolListList(float sumDuration) const;
    // Turns every note of the cells into a drawn triad and queues its label; false, with
    // nothing changed, when no triad can be drawn.
    bool createFreeValueList(const std::vector<SymbolList>& cells);
    // The SharpPitchName as spelled in the key; the note's sol-fa name, which carries the
    // chord's label here, is left alone.
    std::string getStepOctaveAccidentalValue(Note& note) override;

    int CurrentLevel() const { return currentLevel; }
    const std::string& CurrentModeAndKey() const { return currentModeAndKey; }

  private:
    MeasureCreateChord(const MeasureList& measureList, std::string currentModeAndKey);

    std::optional<ChordTriad> drawTriad() const;
    void placeTriad(const std::shared_ptr<Note>& note, const ChordTriad& triad,
                    const SymbolList& cell);
    // One quarter rest per started beat of the notes of a cell.
    SymbolList restsFor(const SymbolList& cell) const;
    // A copy of the template's last measure holding these sets.
    std::shared_ptr<Measure> frameWith(MeasureSymbolList sets) const;

    CommonParamsChord& commonParamsChord;
    int currentLevel = 0;
    MeasureList measureList;
    std::string currentModeAndKey;
    // The template's rest cell and its chord cell (a note with its two chord notes).
    SymbolList restCopy;
    SymbolList CMajorHight;
};
