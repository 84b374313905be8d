#pragma once

#include <optional>
#include <string>

class BaseCommonParamsFlow;

// What one judged beat of a Stave run means: the accuracy of the answer window, the
// progress bar, whether the exam may start, lights its star, or has ended.
class StaveRunRules {
  public:
    enum class Outcome { Running, Passed, Failed };

    struct StudyProgress {
        // Percent right of the full study window, two decimals.
        float accuracy = 0;
        float fill = 0;
        bool examReady = false;
    };
    struct ExamProgress {
        float accuracy = 0;
        float fill = 0;
        bool starLit = false;
        Outcome outcome = Outcome::Running;
    };

    // The window is divided by its full length even before it has filled, so early beats
    // read low.
    static StudyProgress Study(const BaseCommonParamsFlow& counters);
    // testCheckNumber: notes in an exam. The exam fails when the wrong notes reach the share
    // the pass mark leaves (the sixth of 30) and passes once all its notes are judged; when
    // both hold on one beat the exam is passed, since its accuracy is then the pass mark.
    static ExamProgress Exam(const BaseCommonParamsFlow& counters, int testCheckNumber);
    // The highest level to save after a passed exam at `level`: the next one, when `level`
    // is the highest reached and below the last.
    static std::optional<int> UnlockedLevel(int level, int highestLevel, int maxLevel);
    // The accuracy as the score text shows it: "83%".
    static std::string PercentText(float accuracy);
};
