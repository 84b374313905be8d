#pragma once

#include <array>
#include <string>

// What a result popup shows for a run: the decision tables of the Stave, Chord, Song and
// Single popups. Accuracies are percentages; T is the exam threshold (`testAccuracy`).
class ResultPopupRules {
  public:
    struct Outcome {
        // The next and close buttons restart the practice instead of going on.
        bool failed = false;
        // ExamNotPass shows, the fail clip plays and the next button reads "再练一次".
        bool showFailed = false;
        std::array<bool, 3> stars{};
        bool isTwoStar = false;
        bool showPositive = false;
        // The accuracy is high enough to ask for a store review (once per installation).
        bool reviewWorthy = false;

        std::string nextButtonText() const { return showFailed ? "再练一次" : "下一级"; }
        int litStars() const { return stars[0] + stars[1] + stars[2]; }
    };

    static Outcome Stave(float accuracy, float threshold);
    // The display fails only below T - 10, the buttons below T: a result between the two shows
    // "下一级" and one star, yet restarts the practice.
    static Outcome Chord(float accuracy, float threshold);
    // No sound and no next button: only the stars, `positiveText` and the review.
    static Outcome Song(float accuracy);
    // By the right answers against the level's star numbers. Star 1 alone does not set
    // isTwoStar; `positiveText` shows above level 4 with star 1; the review is asked on levels
    // 6, 16 ... 66 with isTwoStar.
    static Outcome Single(int rightNumber, int star1, int star2, int star3, int level);
};
