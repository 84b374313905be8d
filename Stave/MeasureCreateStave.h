#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Stave/StaveGroupTemplate.h"
#include "Stave/StaveScaleWalk.h"
#include "score/BaseMeasureCreate.h"
#include "score/DrawSymbol/Measure.h"

class StaveModel;

// Makes the endless Stave exercise one 4/4 measure at a time: note-value groups of the
// template, pitched by walks along the scale of the run's key and spelled in that key. The
// walk and the accidental memory run on across measures for the life of the generator.
class MeasureCreateStave : public BaseMeasureCreate {
  public:
    // None when the template lacks the groups (no staff can be shown). A mode-and-key text
    // that is not four valid fields counts as the default "01|C|0|0".
    static std::unique_ptr<MeasureCreateStave> Create(const MeasureList& measureList,
                                                      const std::string& currentModeAndKey,
                                                      int initLevel);

    // Writes the level's preset into the model.
    void initLevel(int currenLevel);
    // Four beats of rests on both staves.
    std::shared_ptr<Measure> CreateFirstMeasure() const;
    // The next measure of the exercise; none when the weights give nothing to draw.
    std::shared_ptr<Measure> CreateMeasureLevel();

    int CurrentLevel() const { return currentLevel; }
    const StaveScaleWalk& Walk() const { return walk; }

  private:
    MeasureCreateStave(StaveGroupTemplate groups, const MeasureList& measureList,
                       const std::string& currentModeAndKey, int keyOffset);

    // Pitches, spells and places every note of the drawn groups; false when a walk cannot go
    // on.
    bool createFreeValueList(const std::vector<SymbolList>& groups);

    StaveModel& staveModel;
    int currentLevel = 0;
    MeasureList measureList;
    std::string currentModeAndKey;
    StaveGroupTemplate groups;
    StaveScaleWalk walk;
};
