#pragma once

#include <optional>

#include "score/StudyExamRules.h"

class BaseCommonParamsFlow;

// What one judged beat of a Chord run means for the progress bar, the stars and the end of
// the run, and the score a finished run is worth.
class ChordRunRules : public StudyExamRules {
  public:
    struct StudyProgress {
        // Percent right of the full study window, two decimals.
        float accuracy = 0;
        // The bar's new fill; none once the exam is open (the bar then stays).
        std::optional<float> fill;
        bool examReady = false;
    };

    static StudyProgress Study(const BaseCommonParamsFlow& counters);
    // An exam of the counters' testCheckNumber chords.
    static ExamProgress Exam(const BaseCommonParamsFlow& counters);
    // The run's score: the exam accuracy's share of twice the practice seconds plus the combo
    // score, rounded half to even.
    static int FinalScore(float testRealAccuracy, float studyUseTime, int comboScore);
};
