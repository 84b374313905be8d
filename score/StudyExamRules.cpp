/*
 * Turns the answer queue of the run counters into percentages, a bar fill and an exam outcome.
 * Nothing is stored here: each call counts the queue afresh, so the result follows from the
 * counters and arguments alone.
 */
#include "score/StudyExamRules.h"

#include <numeric>

#include "foundation/Util/NumberText.h"
#include "score/BaseCommonParamsFlow.h"

namespace {

// The exam star lights this many points below the pass mark.
constexpr float kStarMargin = 10;

// The sum equals the number of right answers only while the queue holds 1 for a right answer and 0
// for a wrong one.
int RightAnswers(const BaseCommonParamsFlow& counters) {
    return std::accumulate(counters.successQueue.begin(), counters.successQueue.end(), 0);
}

// A length of 0 or less gives 0 instead of a division by zero. The cast comes before the division
// to keep the fraction: 25 of 30 gives 83.33.
float Percent(int part, int whole) {
    if (whole <= 0) {
        return 0;
    }
    return NumberText::RoundHalfAwayFromZero(static_cast<float>(part) / whole * 100, 2);
}

}  // namespace

float StudyExamRules::StudyAccuracy(const BaseCommonParamsFlow& counters) {
    return Percent(RightAnswers(counters), counters.studyCheckNumber);
}

// The result is not clamped, and passMark must not be 0. Accuracy 40 with pass mark 80 and a bar
// of start 10, span 100 gives 60.
float StudyExamRules::Fill(float accuracy, float passMark, Bar bar) {
    return accuracy / passMark * bar.span + bar.start;
}

StudyExamRules::ExamProgress StudyExamRules::CountExam(const BaseCommonParamsFlow& counters,
                                                       int examLength, Bar bar) {
    ExamProgress progress;
    const int judged = static_cast<int>(counters.successQueue.size());
    const int right = RightAnswers(counters);
    const float wrongShare = Percent(judged - right, examLength);
    progress.accuracy = Percent(right, examLength);
    progress.fill = Fill(progress.accuracy, counters.testAccuracy, bar);
    // With a pass mark of 80 the star lights from 70, which is 21 right of 30.
    progress.starLit = progress.accuracy >= counters.testAccuracy - kStarMargin;
    if (judged >= examLength) {
        progress.outcome = Outcome::Passed;
    } else if (wrongShare >= 100 - counters.testAccuracy) {
        progress.outcome = Outcome::Failed;
    }
    return progress;
}

// Level 3 with highest 3 and last 10 unlocks 4; replaying level 2 then unlocks nothing, nor does
// passing level 10.
std::optional<int> StudyExamRules::UnlockedLevel(int level, int highestLevel, int maxLevel) {
    if (level >= highestLevel && level < maxLevel) {
        return level + 1;
    }
    return std::nullopt;
}

std::string StudyExamRules::PercentText(float accuracy) {
    return std::to_string(static_cast<int>(NumberText::RoundHalfAwayFromZero(accuracy, 0))) + "%";
}
