#pragma once

#include "score/BaseScoreGenerator.h"

// Measures the rhythm exercise for drawing: clef and time signature, then the notes at the
// mode's pixels per beat. Notes are not numbered, as nothing judges them one by one.
class ScoreGeneratorRhythm : public BaseScoreGenerator {
  public:
    using BaseScoreGenerator::BaseScoreGenerator;
    MeasureList Generate(MeasureList measureList) override;
};
