#pragma once

#include "score/BaseScoreGenerator.h"

// The Song mode's score generator: the song is numbered and measured as every score is.
class ScoreGeneratorSong : public BaseScoreGenerator {
  public:
    using BaseScoreGenerator::BaseScoreGenerator;
};
