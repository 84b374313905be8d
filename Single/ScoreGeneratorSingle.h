#pragma once

#include "score/BaseScoreGenerator.h"

// Cuts a score into measures of one position each: every bubble of the drill (or of a
// children's song) is drawn from one of them, with the clefs and key of the score's start.
class ScoreGeneratorSingle : public BaseScoreGenerator {
  public:
    using BaseScoreGenerator::BaseScoreGenerator;

    MeasureList Generate(MeasureList measureList) override;
};
