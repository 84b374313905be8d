/*
 * Turns the outcome of a run into the flags and stars of its popup. Stave, Chord and Song take
 * their stars from ByAccuracy; Stave and Chord then add the failure flags from the threshold.
 * Single fills its outcome by itself from counts of right answers.
 */
#include "score/ResultPopupRules.h"

namespace {

// Lights the stars at three accuracy steps; every lit star sets isTwoStar and positiveText
// shows with any of them.
ResultPopupRules::Outcome ByAccuracy(float accuracy, float one, float two, float three) {
    ResultPopupRules::Outcome out;
    out.stars = {accuracy >= one, accuracy >= two, accuracy >= three};
    out.isTwoStar = out.litStars() > 0;
    out.showPositive = out.isTwoStar;
    out.reviewWorthy = accuracy >= 90;
    return out;
}

}  // namespace

ResultPopupRules::Outcome ResultPopupRules::Stave(float accuracy, float threshold) {
    // A threshold of 70 puts the stars at 70, 80 and 90, so a failed run has none.
    Outcome out = ByAccuracy(accuracy, threshold, threshold + 10, threshold + 20);
    out.failed = threshold > accuracy;
    out.showFailed = out.failed;
    return out;
}

ResultPopupRules::Outcome ResultPopupRules::Chord(float accuracy, float threshold) {
    // A threshold of 70 puts the stars at 60, 75 and 86; an accuracy of 65 then lights one star
    // with failed set and showFailed not.
    Outcome out = ByAccuracy(accuracy, threshold - 10, threshold + 5, threshold + 16);
    out.failed = threshold > accuracy;
    out.showFailed = accuracy < threshold - 10;
    return out;
}

ResultPopupRules::Outcome ResultPopupRules::Song(float accuracy) {
    // Both failure flags keep their default of false, whatever the accuracy.
    return ByAccuracy(accuracy, 60, 75, 90);
}

ResultPopupRules::Outcome ResultPopupRules::Single(int rightNumber, int star1, int star2, int star3,
                                                   int level) {
    Outcome out;
    out.failed = rightNumber < star1;
    out.showFailed = out.failed;
    out.stars = {rightNumber >= star1, rightNumber >= star2, rightNumber >= star3};
    out.isTwoStar = out.stars[1] || out.stars[2];
    // On level 5 with star 1 alone this is set although isTwoStar is not.
    out.showPositive = level > 4 && out.stars[0];
    out.reviewWorthy = out.isTwoStar && level >= 6 && level <= 66 && level % 10 == 6;
    return out;
}
