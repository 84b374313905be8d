#pragma once

#include "score/StudyExamRules.h"

class BaseCommonParamsFlow;

// What one judged beat of a Stave run means: the accuracy of the answer window, the
// progress bar, whether the exam may start, lights its star, or has ended.
class StaveRunRules : public StudyExamRules {
  public:
    struct StudyProgress {
        // Percent right of the full study window, two decimals.
        float accuracy = 0;
        float fill = 0;
        bool examReady = false;
    };

    static StudyProgress Study(const BaseCommonParamsFlow& counters);
    // testCheckNumber: notes in an exam (the Stave model's, not the counters').
    static ExamProgress Exam(const BaseCommonParamsFlow& counters, int testCheckNumber);
};
