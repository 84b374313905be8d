#pragma once

#include <memory>
#include <string>

#include "platform/Result.h"
#include "score/BaseMeasureCreate.h"
#include "score/DrawSymbol/Measure.h"

// Prepares the measures of a song: the lead-in measures of rests, and every written note moved
// up by the key's white-key offset and spelled under the key's signature. An accidental
// written on a note lasts to the end of its measure.
class MeasureCreateSong : public BaseMeasureCreate {
  public:
    // A mode-and-key text that is not four valid fields counts as the default "01|C|0|0".
    explicit MeasureCreateSong(const std::string& currentModeAndKey);

    // Refuses a score with a note that is not one of the white keys "A0" to "C8" or that the
    // key's offset would move beyond "C8", naming the first such note.
    Result<void> CanTranspose(const MeasureList& measures) const;

    // Four quarter rests on both staves, 800 pixels wide, ending in the wide bar line.
    std::shared_ptr<Measure> CreateFirstMeasure(int index) const;
    // Transposes all notes of the measure in place and returns it.
    std::shared_ptr<Measure> createFreeValueList(std::shared_ptr<Measure> measure);
    // Transposes one note; symboList is the note's staff list in its measure.
    void editNote(const std::shared_ptr<Note>& symbol, const SymbolList& symboList);

    const std::string& CurrentModeAndKey() const { return currentModeAndKey; }
    int ScaleBeginIndex() const { return scaleBeginIndex; }

  private:
    std::string currentModeAndKey;
    int scaleBeginIndex = 0;
};
