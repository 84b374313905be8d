#include "Stave/StaveRunRules.h"

#include <numeric>

#include "foundation/Util/NumberText.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

constexpr float BAR_SPAN = 0.4f;
constexpr float STUDY_BAR_START = 0.1f;
constexpr float EXAM_BAR_START = 0.5f;
// The exam star lights this many points below the pass mark.
constexpr float STAR_MARGIN = 10;

int RightNotes(const BaseCommonParamsFlow& counters) {
    return std::accumulate(counters.successQueue.begin(), counters.successQueue.end(), 0);
}

float Percent(int part, int whole) {
    if (whole <= 0)
        return 0;
    return NumberText::RoundHalfAwayFromZero(static_cast<float>(part) / whole * 100, 2);
}

}  // namespace

StaveRunRules::StudyProgress StaveRunRules::Study(const BaseCommonParamsFlow& counters) {
    StudyProgress progress;
    progress.accuracy = Percent(RightNotes(counters), counters.studyCheckNumber);
    progress.fill = progress.accuracy / counters.studyAccuracy * BAR_SPAN + STUDY_BAR_START;
    progress.examReady = progress.accuracy >= counters.studyAccuracy;
    return progress;
}

StaveRunRules::ExamProgress StaveRunRules::Exam(const BaseCommonParamsFlow& counters,
                                                int testCheckNumber) {
    ExamProgress progress;
    const int judged = static_cast<int>(counters.successQueue.size());
    const int right = RightNotes(counters);
    const float wrongShare = Percent(judged - right, testCheckNumber);
    progress.accuracy = Percent(right, testCheckNumber);
    progress.fill = progress.accuracy / counters.testAccuracy * BAR_SPAN + EXAM_BAR_START;
    progress.starLit = progress.accuracy >= counters.testAccuracy - STAR_MARGIN;
    if (judged >= testCheckNumber)
        progress.outcome = Outcome::Passed;
    else if (wrongShare >= 100 - counters.testAccuracy)
        progress.outcome = Outcome::Failed;
    return progress;
}

std::optional<int> StaveRunRules::UnlockedLevel(int level, int highestLevel, int maxLevel) {
    if (level >= highestLevel && level < maxLevel)
        return level + 1;
    return std::nullopt;
}

std::string StaveRunRules::PercentText(float accuracy) {
    return std::to_string(static_cast<int>(NumberText::RoundHalfAwayFromZero(accuracy, 0))) + "%";
}
