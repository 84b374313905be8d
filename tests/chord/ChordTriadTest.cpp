/*
 * Checks how ChordTriad::Voice builds a three-note chord from a root key, an inversion and a
 * direction, and when it declines to build one. The first test looks its roots up by name in a
 * model made anew for each test, while the second passes raw key indices so that it can go past
 * both ends of the keyboard.
 */
#include <gtest/gtest.h>

#include "Chord/ChordTriad.h"
#include "Chord/CommonParamsChord.h"
#include "tests/chord/FreshChordModel.h"

namespace {

class ChordTriadTest : public ::testing::Test {
  protected:
    CommonParamsChord& model = FreshChordModel();
};

TEST_F(ChordTriadTest, QualityFollowsTheRootAndInversionsMoveTheTones) {
    struct Case {
        const char* rootKey;
        // Inversion 1 lifts the root an octave, so C2 E2 G2 becomes C3 E2 G2. Inversion 2 drops
        // the fifth to G1 with direction 0, or lifts root and third to C3 E3 with direction 1.
        // Inversion 0 ignores the direction, as the F4 row shows.
        int inversion;
        int direction;
        const char* root;
        const char* third;
        const char* fifth;
        const char* label;
        const char* scoreText;
        bool bass;
    };
    const Case cases[] = {
        {"C4", 0, 0, "C4", "E4", "G4", "C", "C", false},
        {"F4", 0, 1, "F4", "A4", "C5", "F", "F", false},
        {"D4", 0, 0, "D4", "F4", "A4", "Dm", "Dm", false},
        {"E2", 0, 0, "E2", "G2", "B2", "Em", "Em", true},
        {"A4", 0, 0, "A4", "C5", "E5", "Am", "Am", false},
        {"B4", 0, 0, "B4", "D5", "F5", "Bdim", "Bdim", false},
        {"B2", 0, 0, "B2", "D3", "F3", "Bdim", "Bdim", true},
        {"C2", 1, 0, "C3", "E2", "G2", "C/E", "C/E\n(一转)", true},
        {"C2", 2, 0, "C2", "E2", "G1", "C/G", "C/G\n(二转)", true},
        {"C2", 2, 1, "C3", "E3", "G2", "C/G", "C/G\n(二转)", true},
        // The root's register decides the staff, not the lowest note.
        {"C4", 2, 0, "C4", "E4", "G3", "C/G", "C/G\n(二转)", false},
        {"C4", 1, 0, "C5", "E4", "G4", "C/E", "C/E\n(一转)", false},
        {"G2", 1, 0, "G3", "B2", "D3", "G/B", "G/B\n(一转)", true},
        {"G4", 2, 1, "G5", "B5", "D5", "G/D", "G/D\n(二转)", false},
        {"F2", 2, 0, "F2", "A2", "C2", "F/C", "F/C\n(二转)", true},
        {"A4", 1, 0, "A5", "C5", "E5", "Am/C", "Am/C\n(一转)", false},
        {"A2", 2, 1, "A3", "C4", "E3", "Am/E", "Am/E\n(二转)", true},
        {"E4", 2, 0, "E4", "G4", "B3", "Em/B", "Em/B\n(二转)", false},
        {"D2", 1, 0, "D3", "F2", "A2", "Dm/F", "Dm/F\n(一转)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rootKey) + " inversion " + std::to_string(c.inversion) +
                     " direction " + std::to_string(c.direction));
        const auto triad =
            ChordTriad::Voice(model, model.Key88Index(c.rootKey), c.inversion, c.direction);
        // A refused chord ends the test here, because the lines below dereference triad.
        ASSERT_TRUE(triad);
        EXPECT_EQ(triad->root, c.root);
        EXPECT_EQ(triad->third, c.third);
        EXPECT_EQ(triad->fifth, c.fifth);
        EXPECT_EQ(triad->label.Text(), c.label);
        EXPECT_EQ(triad->label.ScoreText(), c.scoreText);
        EXPECT_EQ(triad->OnBassStaff(), c.bass);
    }
}

TEST_F(ChordTriadTest, ATriadReachingOffTheKeyboardIsNotVoiced) {
    struct Case {
        int rootKey;
        int inversion;
        int direction;
    };
    // C8 has no keys above it; the fifth of C1 moved down would be G0.
    for (const Case& c :
         {Case{87, 0, 0}, Case{-1, 0, 0}, Case{88, 0, 0}, Case{3, 2, 0}, Case{80, 1, 0}}) {
        // Key 80 is F7. Its triad fits in root position, ending on C8 at 87, but inversion 1 lifts
        // the root to 92, past the last key.
        EXPECT_FALSE(ChordTriad::Voice(model, c.rootKey, c.inversion, c.direction))
            << c.rootKey << " " << c.inversion;
    }
    // The same root and inversion pass with direction 1: the fifth stays at 10 while root and
    // third rise to 15 and 19.
    EXPECT_TRUE(ChordTriad::Voice(model, 3, 2, 1));
}

}  // namespace
