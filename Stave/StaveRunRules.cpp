/*
 * Derives study and exam progress from a run's counters, leaving the arithmetic to the shared base
 * rules.
 */
#include "Stave/StaveRunRules.h"

#include "score/BaseCommonParamsFlow.h"

namespace {

// The bars join: study covers 0.1 to 0.1 + 0.4 = 0.5, where the exam's begins and runs to 0.9.
constexpr StudyExamRules::Bar kStudyBar{.start = 0.1f, .span = 0.4f};
constexpr StudyExamRules::Bar kExamBar{.start = 0.5f, .span = 0.4f};

}  // namespace

StaveRunRules::StudyProgress StaveRunRules::Study(const BaseCommonParamsFlow& counters) {
    StudyProgress progress;
    progress.accuracy = StudyAccuracy(counters);
    progress.fill = Fill(progress.accuracy, counters.studyAccuracy, kStudyBar);
    progress.examReady = progress.accuracy >= counters.studyAccuracy;
    return progress;
}

StaveRunRules::ExamProgress StaveRunRules::Exam(const BaseCommonParamsFlow& counters,
                                                int testCheckNumber) {
    return CountExam(counters, testCheckNumber, kExamBar);
}
