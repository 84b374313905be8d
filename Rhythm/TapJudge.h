#pragma once

#include <vector>

// Judges a hand's taps by their place on its timeline: a tap is right when it lies within
// 20 px of an expected tap that no earlier tap has taken. Expected taps without a tap count
// as wrong only by how many taps fall short of them.
class TapJudge {
  public:
    static constexpr float kTolerancePx = 20;

    struct Mark {
        float x = 0;
        bool right = false;
    };
    struct Judgement {
        int rightNumber = 0;
        int errorNumber = 0;
        std::vector<Mark> marks;  // one per tap, in tap order
    };

    // expectedX: x of each note on the timeline; taps: tap clock values in seconds;
    // pixelsPerBeat and oneBeatDuration turn a tap into its x.
    static Judgement Judge(std::vector<float> expectedX, const std::vector<float>& taps,
                           float pixelsPerBeat, float oneBeatDuration);
};
