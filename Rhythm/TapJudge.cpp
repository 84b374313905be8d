/*
 * Turns each tap time into a place on the timeline and pairs it with an expected note still free.
 */
#include "Rhythm/TapJudge.h"

#include <algorithm>

TapJudge::Judgement TapJudge::Judge(std::vector<float> expectedX, const std::vector<float>& taps,
                                    float pixelsPerBeat, float oneBeatDuration) {
    Judgement judgement;
    // Counted before pairing removes entries: 4 notes and 3 taps give 1 error at once.
    if (expectedX.size() > taps.size()) {
        judgement.errorNumber = static_cast<int>(expectedX.size() - taps.size());
    }
    for (const float t : taps) {
        const float x = oneBeatDuration > 0 ? pixelsPerBeat * t / oneBeatDuration : 0;
        // Takes the first match in list order, not the nearest; exactly 20 px away is a miss.
        const auto taken = std::find_if(expectedX.begin(), expectedX.end(), [x](float e) {
            return e - kTolerancePx < x && x < e + kTolerancePx;
        });
        const bool right = taken != expectedX.end();
        if (right) {
            expectedX.erase(taken);
            judgement.rightNumber += 1;
        } else {
            judgement.errorNumber += 1;
        }
        judgement.marks.push_back({x, right});
    }
    return judgement;
}
