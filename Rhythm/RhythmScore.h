#pragma once

#include <string>

// The score of a rhythm run from its right and wrong taps, and the comment that goes with it.
class RhythmScore {
  public:
    struct Result {
        int raw = 0;    // 100 - 50 x wrong / right, truncated; 0 with no right tap
        int shown = 0;  // raw, or 0 when raw is negative
    };
    static Result Score(int rightTaps, int wrongTaps);
    static std::string Comment(int raw);
};
