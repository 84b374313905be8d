/*
 * Checks how a walk picks its pitches one after another from the weights in the shared StaveModel.
 * A walk draws a start key, rises one degree and then moves by weighted steps until it passes its
 * octave, when the next call starts a new walk. Next also writes back to the model, leaning the
 * step weights towards the last direction, so tests that need fixed weights set them again.
 * Seeding the random script makes the longer sequences repeatable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Stave/StaveLevelPreset.h"
#include "Stave/StaveModel.h"
#include "Stave/StaveScaleWalk.h"
#include "foundation/Util/RandomScript.h"

namespace {

class ScaleWalkTest : public ::testing::Test {
  protected:
    ScaleWalkTest() { RandomScript::Seed(7); }
    ~ScaleWalkTest() override { StaveModel::ResetForTests(); }

    void useLevel(int level) {
        model.RestFreeStepWeight();
        model.RestDurationWeight();
        StaveLevelPreset::Apply(model, level);
    }
    // Walks start only on the given key and every step is `step` degrees up.
    void onlyRises(int startKey, int step) {
        model.RestFreeStepWeight();
        model.freeStepWeight[startKey] = 100;
        // All four slots hold the same step, so whichever one is drawn the result is known.
        model.freeBlack = {step, step, step, step};
        model.freeBlackWeight = {100, 100, 0, 0};
    }
    static std::vector<std::string> names(StaveScaleWalk& walk, int count, bool inBeam) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            // The first note is never asked for as beamed, so that both variants of a test begin
            // with an ordinary start.
            auto pitch = walk.Next(inBeam && i > 0);
            out.push_back(pitch ? pitch->name : "none");
        }
        return out;
    }

    // A fresh model for each test, made before the fixture uses it.
    static StaveModel& freshModel() {
        StaveModel::ResetForTests();
        return StaveModel::Instance();
    }

    StaveModel& model = freshModel();
};

// Digit index of a white key name ("C4" gives 23), for comparing degrees.
int KeyIndex(const std::string& name) {
    for (int i = 0; i < StaveModel::WHITE_KEY_COUNT; ++i)
        if (StaveScaleWalk::FreeStepName(i) == name)
            return i;
    // No white key has this name, for example because it carries a sharp.
    return -1;
}

TEST_F(ScaleWalkTest, TheWhiteKeysRunFromA0ToC8) {
    // Indices 0 and 1 are A0 and B0, and from C1 at 2 each octave takes seven: C4 is 2 + 3 * 7 =
    // 23.
    EXPECT_EQ(StaveScaleWalk::FreeStepName(0), "A0");
    EXPECT_EQ(StaveScaleWalk::FreeStepName(2), "C1");
    EXPECT_EQ(StaveScaleWalk::FreeStepName(9), "C2");
    EXPECT_EQ(StaveScaleWalk::FreeStepName(23), "C4");
    EXPECT_EQ(StaveScaleWalk::FreeStepName(30), "C5");
    EXPECT_EQ(StaveScaleWalk::FreeStepName(51), "C8");
}

TEST_F(ScaleWalkTest, LevelOneWalksStartOnCOnTheTrebleStaffAndMoveBySingleSteps) {
    useLevel(1);
    StaveScaleWalk walk(model, 0);
    int previous = -1;
    int walks = 0;
    for (int i = 0; i < 400; ++i) {
        // Taken before Next, which replaces it. At a head note it still shows where the previous
        // walk ended, at 8 or more, although the notes of that walk stay within 7 keys of its
        // start.
        const int degreeBefore = walk.ScaleLastIndex();
        auto pitch = walk.Next(false);
        ASSERT_TRUE(pitch);
        EXPECT_TRUE(pitch->isHight);
        const int key = KeyIndex(pitch->name);
        if (pitch->isHeadNote) {
            ++walks;
            EXPECT_TRUE(pitch->name == "C4" || pitch->name == "C5") << pitch->name;
            // The walk before it had gone past its octave (or there was none).
            if (previous >= 0) {
                EXPECT_GE(degreeBefore, 8);
            }
        } else {
            // The first pitch must be a head note, otherwise there is nothing to measure the step
            // from.
            ASSERT_GE(previous, 0);
            EXPECT_EQ(std::abs(key - previous), 1) << pitch->name;
            EXPECT_GE(key - walk.ScaleBeginIndex(), 0);
            EXPECT_LE(key - walk.ScaleBeginIndex(), 7);
        }
        previous = key;
    }
    // Each head note counts as one walk started, and this count is what the choice of register
    // goes by.
    EXPECT_EQ(walk.ChangeRangeCount(), walks);
    EXPECT_GT(walks, 1);
}

TEST_F(ScaleWalkTest, TheSecondNoteOfAWalkIsOneDegreeAboveItsFirst) {
    // Level 4 gives weight to all four steps, so the single degree here comes from the rule for
    // second notes and not from a lack of larger steps.
    useLevel(4);
    StaveScaleWalk walk(model, 0);
    for (int i = 0; i < 300; ++i) {
        auto pitch = walk.Next(false);
        ASSERT_TRUE(pitch);
        if (pitch->isHeadNote) {
            auto second = walk.Next(false);
            ASSERT_TRUE(second);
            EXPECT_EQ(KeyIndex(second->name), KeyIndex(pitch->name) + 1);
        }
    }
}

TEST_F(ScaleWalkTest, LevelTwoInGStartsOnGOnTheBassStaff) {
    useLevel(2);
    // The offset 4 moves the start keys from C to G: 9 + 4 = 13 is G2 and 16 + 4 = 20 is G3.
    StaveScaleWalk walk(model, 4);
    for (int i = 0; i < 100; ++i) {
        auto pitch = walk.Next(false);
        ASSERT_TRUE(pitch);
        EXPECT_FALSE(pitch->isHight);
        if (pitch->isHeadNote) {
            EXPECT_TRUE(pitch->name == "G2" || pitch->name == "G3") << pitch->name;
        }
    }
}

TEST_F(ScaleWalkTest, AWalkStaysOnTheStaffOfItsFirstNote) {
    // B3 is on the bass staff; the walk climbs to B4 and stays there.
    onlyRises(KeyIndex("B3"), 1);
    StaveScaleWalk walk(model, 0);
    EXPECT_EQ(names(walk, 8, false),
              (std::vector<std::string>{"B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4"}));
    // Still the bass staff at B4, because only the first note of a walk decides on the staff.
    EXPECT_FALSE(walk.IsHight());
}

TEST_F(ScaleWalkTest, PastItsOctaveAWalkEndsOutsideABeamAndIsHeldInsideOne) {
    struct Case {
        int step;
        bool inBeam;
        std::vector<std::string> names;
    };
    // In a beam, a degree of 7 or more is lowered by one and the walk goes on from there. With
    // step 1 it stays at 6 (B4), since 6 + 1 = 7 is lowered to 6 again. With step 2 it goes from 5
    // to 7, lowered to 6 (B4), then to 8, lowered to 7 (C5), and so keeps climbing.
    const Case cases[] = {
        {1, false, {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "C4"}},
        // Inside a beam the octave is held one degree lower.
        {1, true, {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "B4", "B4"}},
        {2, false, {"C4", "D4", "F4", "A4", "C5", "C4"}},
        // Beyond the octave a beamed note stays one degree below the degree reached.
        {2, true, {"C4", "D4", "F4", "A4", "B4", "C5", "D5", "E5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << " beam " << c.inBeam);
        onlyRises(KeyIndex("C4"), c.step);
        StaveScaleWalk walk(model, 0);
        EXPECT_EQ(names(walk, static_cast<int>(c.names.size()), c.inBeam), c.names);
    }
}

TEST_F(ScaleWalkTest, StepsLeanTheWayTheWalkLastWent) {
    useLevel(4);
    StaveScaleWalk walk(model, 0);
    for (int i = 0; i < 500; ++i) {
        // Comparing the degree before and after the call gives the direction that the weights
        // should now favour.
        const int before = walk.ScaleLastIndex();
        auto pitch = walk.Next(false);
        ASSERT_TRUE(pitch);
        const int after = walk.ScaleLastIndex();
        // A reference, so it shows the weights as Next has just left them: the first slot is
        // doubled to 200 after a start or a rise, the second after a fall, and both return to 100
        // from degree 7 on.
        const auto& w = model.freeBlackWeight;
        EXPECT_EQ(w[2], 100);
        EXPECT_EQ(w[3], 100);
        if (after >= 7)
            EXPECT_EQ((std::vector<int>{w[0], w[1]}), (std::vector<int>{100, 100}));
        else if (pitch->isHeadNote || after > before)
            EXPECT_EQ((std::vector<int>{w[0], w[1]}), (std::vector<int>{200, 100}));
        else
            EXPECT_EQ((std::vector<int>{w[0], w[1]}), (std::vector<int>{100, 200}));
        // Back on its first degree a walk always goes up next.
        if (after == 0) {
            // This extra call keeps the sequence going; the next round reads its starting degree
            // afresh.
            auto next = walk.Next(false);
            ASSERT_TRUE(next);
            EXPECT_EQ(walk.ScaleLastIndex(), 1);
        }
    }
}

TEST_F(ScaleWalkTest, NoWeightsGiveNoPitchInsteadOfAnEndlessDraw) {
    model.RestFreeStepWeight();
    StaveScaleWalk walk(model, 0);
    EXPECT_FALSE(walk.Next(false));

    onlyRises(KeyIndex("C4"), 1);
    // Starting a walk draws on the start weights only, so the first Next succeeds even with no
    // step weights.
    model.freeBlackWeight = {0, 0, 0, 0};
    StaveScaleWalk stuck(model, 0);
    ASSERT_TRUE(stuck.Next(false));  // C4, then the rise every walk takes first
    // A head note rewrites the first two step weights, so they have to be cleared again before the
    // step is drawn.
    model.freeBlackWeight = {0, 0, 0, 0};
    EXPECT_FALSE(stuck.Next(false));
}

}  // namespace
