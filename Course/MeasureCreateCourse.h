#pragma once

#include <memory>
#include <string>

#include "score/BaseMeasureCreate.h"
#include "score/DrawSymbol/Measure.h"

class Note;

// Prepares the measures of a course: the lead-in measure of rests, and the transposition of
// every written note into the course's key, moved up by the key's white-key offset and
// spelled under its signature. An accidental written on a note lasts, for its staff and
// pitch, to the end of the course.
class MeasureCreateCourse : public BaseMeasureCreate {
  public:
    static constexpr int kLeadInLength = 800;
    static constexpr int kLeadInPerMinute = 60;

    // A mode-and-key text that is not four valid fields counts as the default "01|C|0|0".
    explicit MeasureCreateCourse(const std::string& currentModeAndKey);

    // Four quarter rests on both staves, 800 pixels wide, closed by the wide bar line.
    std::shared_ptr<Measure> CreateFirstMeasure() const;
    // Transposes every note of the measure in place (chord members before the note that
    // carries them) and returns it.
    std::shared_ptr<Measure> createFreeValueList(std::shared_ptr<Measure> measure);
    // False when the note, moved by the key's offset, leaves the 52 white keys "A0" to "C8".
    bool CanTranspose(const Note& note) const;

    const std::string& CurrentModeAndKey() const { return currentModeAndKey; }
    int ScaleBeginIndex() const { return scaleBeginIndex; }

  private:
    void editNote(const std::shared_ptr<Note>& symbol, const SymbolList& symboList);

    std::string currentModeAndKey;
    int scaleBeginIndex = 0;
};
