#include "Chord/ChordRunRules.h"

#include <cmath>
#include <numeric>

#include "foundation/Util/NumberText.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr float kStudyBarSpan = 0.4f;
constexpr float kStudyBarStart = 0.12f;
constexpr float kExamBarSpan = 0.3f;
constexpr float kExamBarStart = 0.5f;
// The exam star lights this many points below the pass mark.
constexpr float kStarMargin = 10;

float Percent(int part, int whole) {
    if (whole <= 0) {
        return 0;
    }
    return NumberText::RoundHalfAwayFromZero(static_cast<float>(part) / whole * 100, 2);
}

int Right(const BaseCommonParamsFlow& counters) {
    return std::accumulate(counters.successQueue.begin(), counters.successQueue.end(), 0);
}

}  // namespace

ChordRunRules::StudyProgress ChordRunRules::Study(const BaseCommonParamsFlow& counters) {
    StudyProgress progress;
    progress.accuracy = Percent(Right(counters), counters.studyCheckNumber);
    progress.examReady = progress.accuracy >= counters.studyAccuracy;
    if (!progress.examReady) {
        progress.fill = progress.accuracy / counters.studyAccuracy * kStudyBarSpan + kStudyBarStart;
    }
    return progress;
}

ChordRunRules::ExamProgress ChordRunRules::Exam(const BaseCommonParamsFlow& counters) {
    ExamProgress progress;
    const int judged = static_cast<int>(counters.successQueue.size());
    const int right = Right(counters);
    const float wrong = Percent(judged - right, counters.testCheckNumber);
    progress.accuracy = Percent(right, counters.testCheckNumber);
    progress.fill = progress.accuracy / counters.testAccuracy * kExamBarSpan + kExamBarStart;
    progress.starLit = progress.accuracy >= counters.testAccuracy - kStarMargin;
    if (judged >= counters.testCheckNumber) {
        progress.outcome = Outcome::Passed;
    } else if (wrong >= 100 - counters.testAccuracy) {
        progress.outcome = Outcome::Failed;
    }
    return progress;
}

int ChordRunRules::FinalScore(float testRealAccuracy, float studyUseTime, int comboScore) {
    const float score =
        testRealAccuracy * (2 * studyUseTime + static_cast<float>(comboScore)) / 100;
    return static_cast<int>(std::nearbyint(score));
}

std::string ChordRunRules::PercentText(float accuracy) {
    return std::to_string(static_cast<int>(NumberText::RoundHalfAwayFromZero(accuracy, 0))) + "%";
}
