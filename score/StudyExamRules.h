#pragma once

#include <optional>
#include <string>

class BaseCommonParamsFlow;

// The counting of the drills with a study phase and an exam (Stave and Chord): the share of
// right answers in the answer window, the progress bar's fill, the exam's star and end, the
// level a pass unlocks and the percent text. Each drill's rules derive from it and keep their
// own bar and exam length.
class StudyExamRules {
  public:
    enum class Outcome { Running, Passed, Failed };

    struct ExamProgress {
        float accuracy = 0;
        float fill = 0;
        bool starLit = false;
        Outcome outcome = Outcome::Running;
    };
    // Where the progress bar stands: `start` at no answer right, `start + span` at the pass
    // mark.
    struct Bar {
        float start;
        float span;
    };

    // Percent right of the full study window, two decimals; the window is divided by its full
    // length even before it has filled, so early beats read low.
    static float StudyAccuracy(const BaseCommonParamsFlow& counters);
    static float Fill(float accuracy, float passMark, Bar bar);
    // The exam of `examLength` answers fails when the wrong ones reach the share the pass mark
    // leaves (the sixth of 30) and passes once all are judged; when both hold on one beat the
    // exam is passed, since its accuracy is then the pass mark.
    static ExamProgress CountExam(const BaseCommonParamsFlow& counters, int examLength, Bar bar);
    // The highest level to save after a passed exam at `level`: the next one, when `level` is
    // the highest reached and below the last.
    static std::optional<int> UnlockedLevel(int level, int highestLevel, int maxLevel);
    // The accuracy as the bar's text shows it: "83%".
    static std::string PercentText(float accuracy);
};
