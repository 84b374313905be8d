#pragma once

#include "score/BaseScoreGenerator.h"

// The Course mode's score generator: a course is completed as every score is.
class ScoreGeneratorCourse : public BaseScoreGenerator {
  public:
    using BaseScoreGenerator::BaseScoreGenerator;
};
