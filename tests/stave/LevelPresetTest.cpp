/*
 * Checks which weights StaveLevelPreset writes into the shared StaveModel for each level, and how
 * the register then changes as walks are started. Apply adds a level's start keys, note values and
 * steps to a model whose weights were put to rest first, and SwitchRegister later narrows the
 * start keys by the parity of a walk count. Both act on the one model instance, so the fixture
 * renews it for each test and reads the start keys back from its weights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Stave/StaveLevelPreset.h"
#include "Stave/StaveModel.h"

namespace {

class LevelPresetTest : public ::testing::Test {
  protected:
    LevelPresetTest() {
        model.RestFreeStepWeight();
        model.RestDurationWeight();
    }
    ~LevelPresetTest() override { StaveModel::ResetForTests(); }

    std::vector<int> starts() const {
        std::vector<int> keys;
        // A key counts as a start when its weight is above zero, so the size of the weight does
        // not matter here.
        for (int i = 0; i < StaveModel::WHITE_KEY_COUNT; ++i)
            if (model.freeStepWeight[i] > 0)
                keys.push_back(i);
        return keys;
    }

    // A fresh model for each test, made before the fixture uses it.
    static StaveModel& freshModel() {
        StaveModel::ResetForTests();
        return StaveModel::Instance();
    }

    StaveModel& model = freshModel();
};

TEST_F(LevelPresetTest, EachLevelSetsItsRegistersValuesAndSteps) {
    struct Case {
        int level;
        std::vector<int> starts;
        std::vector<int> durations;
        std::vector<int> steps;
    };
    // Start keys are white key indices: 9 and 16 are C2 and C3, 23 and 30 are C4 and C5.
    const Case cases[] = {
        {1, {23, 30}, {100, 0, 0, 0, 0}, {100, 100, 0, 0}},
        {2, {9, 16}, {100, 0, 0, 0, 0}, {100, 100, 0, 0}},
        {3, {9, 16, 23, 30}, {100, 0, 0, 0, 0}, {100, 100, 0, 0}},
        {4, {9, 16, 23, 30}, {100, 0, 0, 0, 0}, {100, 100, 100, 100}},
        {5, {9, 16, 23, 30}, {100, 60, 0, 0, 0}, {100, 100, 100, 100}},
        {6, {9, 16, 23, 30}, {100, 60, 60, 60, 0}, {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model.RestFreeStepWeight();
        model.RestDurationWeight();
        StaveLevelPreset::Apply(model, c.level);
        EXPECT_EQ(starts(), c.starts);
        EXPECT_EQ(model.durationWeight, c.durations);
        EXPECT_EQ(model.freeBlackWeight, c.steps);
    }
}

TEST_F(LevelPresetTest, LeapsOfAnEarlierLevelFourDoNotReachALowerLevel) {
    // Level 4 raises the last two step weights to 100. After both resets and level 1 they must
    // read 0 again.
    StaveLevelPreset::Apply(model, 4);
    model.RestFreeStepWeight();
    model.RestDurationWeight();
    StaveLevelPreset::Apply(model, 1);
    EXPECT_EQ(model.freeBlackWeight, (std::vector<int>{100, 100, 0, 0}));
}

TEST_F(LevelPresetTest, ALevelOutsideTheRangeWritesNothing) {
    for (int level : {0, 7, -1}) {
        StaveLevelPreset::Apply(model, level);
        EXPECT_TRUE(starts().empty()) << level;
        EXPECT_EQ(model.durationWeight, (std::vector<int>(5, 0))) << level;
    }
}

TEST_F(LevelPresetTest, FromLevelThreeTheRegisterAlternatesWithTheWalksStarted) {
    StaveLevelPreset::Apply(model, 3);
    // An even count selects 23 and 30, an odd one 9 and 16.
    StaveLevelPreset::SwitchRegister(model, 3, 0);
    EXPECT_EQ(starts(), (std::vector<int>{23, 30}));
    StaveLevelPreset::SwitchRegister(model, 3, 3);
    EXPECT_EQ(starts(), (std::vector<int>{9, 16}));
    StaveLevelPreset::SwitchRegister(model, 6, 4);
    EXPECT_EQ(starts(), (std::vector<int>{23, 30}));
    // Levels 1 and 2 keep their one register.
    model.RestFreeStepWeight();
    StaveLevelPreset::Apply(model, 2);
    // The count 2 is even, which from level 3 on would select 23 and 30.
    StaveLevelPreset::SwitchRegister(model, 2, 2);
    EXPECT_EQ(starts(), (std::vector<int>{9, 16}));
}

}  // namespace
