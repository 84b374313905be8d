#pragma once

#include <string_view>

#include "score/DrawSymbol/Measure.h"

class ParamsGetter;

// Base of the modes' score generators: numbers the notes of a parsed score, measures each
// measure's width on screen and marks the first and last measure.
class BaseScoreGenerator {
  public:
    // The time signature's texts ("3", "4"); a text that is no integer makes the generator
    // invalid, and an invalid generator builds no score.
    BaseScoreGenerator(std::string_view beats, std::string_view beatType);
    virtual ~BaseScoreGenerator() = default;

    bool IsValid() const { return _valid; }
    // Completes the measures in place and returns the same list (an empty list when the
    // generator is invalid).
    virtual MeasureList Generate(MeasureList measureList);

  protected:
    int _beats = 0;
    int _beatType = 0;
    ParamsGetter* _paramsGetter;

  private:
    bool _valid = false;
};
