#pragma once

#include "score/BaseScoreGenerator.h"

// The Stave mode's score generator: the template is completed as every score is.
class ScoreGeneratorStave : public BaseScoreGenerator {
  public:
    using BaseScoreGenerator::BaseScoreGenerator;
};
