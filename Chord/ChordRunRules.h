#pragma once

#include <optional>
#include <string>

class BaseCommonParamsFlow;

// What one judged beat of a Chord run means for the progress bar, the stars and the end of
// the run, and the score a finished run is worth.
class ChordRunRules {
  public:
    enum class Outcome { Running, Passed, Failed };

    struct StudyProgress {
        // Percent right of the full study window, two decimals.
        float accuracy = 0;
        // The bar's new fill; none once the exam is open (the bar then stays).
        std::optional<float> fill;
        bool examReady = false;
    };
    struct ExamProgress {
        float accuracy = 0;
        float fill = 0;
        bool starLit = false;
        Outcome outcome = Outcome::Running;
    };

    // The window counts against its full length even before it has filled.
    static StudyProgress Study(const BaseCommonParamsFlow& counters);
    // The exam fails at the wrong answers the pass mark allows no more (the sixth of 30) and
    // passes once all its chords are judged; on a beat where both hold it is passed, since its
    // accuracy is then exactly the pass mark.
    static ExamProgress Exam(const BaseCommonParamsFlow& counters);
    // The run's score: the exam accuracy's share of twice the practice seconds plus the combo
    // score, rounded half to even.
    static int FinalScore(float testRealAccuracy, float studyUseTime, int comboScore);
    // The accuracy as the bar's text shows it: "83%".
    static std::string PercentText(float accuracy);
};
