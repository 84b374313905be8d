/*
 * Turns the run's counters into progress and a score without keeping state or changing the
 * counters, so the calls may come in any order.
 */
#include "Chord/ChordRunRules.h"

#include <cmath>

#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr StudyExamRules::Bar kStudyBar{.start = 0.12f, .span = 0.4f};
constexpr StudyExamRules::Bar kExamBar{.start = 0.5f, .span = 0.3f};

}  // namespace

ChordRunRules::StudyProgress ChordRunRules::Study(const BaseCommonParamsFlow& counters) {
    StudyProgress progress;
    progress.accuracy = StudyAccuracy(counters);
    progress.examReady = progress.accuracy >= counters.studyAccuracy;
    if (!progress.examReady) {
        progress.fill = Fill(progress.accuracy, counters.studyAccuracy, kStudyBar);
    }
    return progress;
}

ChordRunRules::ExamProgress ChordRunRules::Exam(const BaseCommonParamsFlow& counters) {
    return CountExam(counters, counters.testCheckNumber, kExamBar);
}

int ChordRunRules::FinalScore(float testRealAccuracy, float studyUseTime, int comboScore) {
    // An accuracy of 80, 60 seconds and a combo score of 50 give 80 * (120 + 50) / 100 = 136.
    const float score =
        testRealAccuracy * (2 * studyUseTime + static_cast<float>(comboScore)) / 100;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(score));
}
