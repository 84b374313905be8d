/*
 * Checks that the drawing measures of a score all derive from one unit held by the ParamsGetter
 * singleton. Setting the unit is the single input; the getters are then compared with a table or
 * with a plain multiple of the unit. As the instance is shared by the whole process, it is reset
 * before each test.
 */
#include "score/DrawSymbol/ParamsGetter.h"

#include <gtest/gtest.h>

namespace {

class ParamsGetterTest : public ::testing::Test {
  protected:
    // Without the reset, the unit 16 left by the last table row would reach a test that expects
    // the default of 32.
    void SetUp() override { ParamsGetter::ResetForTests(); }
};

TEST_F(ParamsGetterTest, FreshMetricsUseTheDefaultUnit) {
    const ParamsGetter& params = ParamsGetter::Instance();
    EXPECT_EQ(params.GetUnit(), 32);
    EXPECT_FLOAT_EQ(params.GetUnifiedLenght(), 200.0f);
}

// One row of expected values for a unit. They are written out as numbers to pin the truncation:
// three quarters of 26 is 19.5, which gives 19 upwards and -19 downwards, cut towards zero both
// ways.
struct Metrics {
    int unit;
    int totalHeight, staffPosition, centre, stemHeight, stemDownShift, leftShift, rightShift,
        beamDiffUp, beamDiffDown, dot, tailDownPortrait, tailDownLandscape, clef, paragraphY;
    float firstFifths, secondFifths;
};

TEST_F(ParamsGetterTest, EveryMetricFollowsTheUnitWithTruncatingDivisions) {
    const Metrics table[] = {
        {32, 320, 176, 160, 112, 11, 23, 16, 24, -24, 48, 48, 4, 48, 704, 115.2f, 147.2f},
        {26, 260, 143, 130, 91, 10, 18, 13, 19, -19, 39, 39, 3, 39, 572, 93.6f, 119.6f},
        {22, 220, 121, 110, 77, 9, 15, 11, 16, -16, 33, 33, 2, 33, 484, 79.2f, 101.2f},
        {20, 200, 110, 100, 70, 9, 14, 10, 15, -15, 30, 30, 2, 30, 440, 72.0f, 92.0f},
        {16, 160, 88, 80, 56, 9, 11, 8, 12, -12, 24, 24, 2, 24, 352, 57.6f, 73.6f},
    };
    // The same instance walks through all rows with no reset in between, so a measure that kept
    // its value from an earlier unit would fail from the second row on.
    ParamsGetter& params = ParamsGetter::Instance();
    for (const auto& m : table) {
        params.SetUnit(m.unit);
        SCOPED_TRACE(m.unit);
        EXPECT_EQ(params.GetTotalHeight(), m.totalHeight);
        EXPECT_EQ(params.GetStaffHeight(), 4 * m.unit);
        EXPECT_EQ(params.GetStaffPosition(), m.staffPosition);
        EXPECT_EQ(params.GetStaffCenterPosition(), m.centre);
        EXPECT_EQ(params.GetHeadWidth(), 6 * m.unit);
        EXPECT_EQ(params.GetHeadWidth(3), 3 * m.unit);
        EXPECT_EQ(params.GetBeatWidth(), 2 * m.unit);
        EXPECT_EQ(params.GetSymbolSize(), 4 * m.unit);
        EXPECT_EQ(params.GetPitchPositionDiff(), m.unit / 2);
        EXPECT_EQ(params.GetNoteStemHeight(), m.stemHeight);
        EXPECT_EQ(params.GetNoteStemDownShift(), m.stemDownShift);
        EXPECT_EQ(params.GetNoteLeftShift(), m.leftShift);
        EXPECT_EQ(params.GetNoteRightShift(), m.rightShift);
        EXPECT_EQ(params.GetNoteBeamDiff(true), m.beamDiffUp);
        EXPECT_EQ(params.GetNoteBeamDiff(false), m.beamDiffDown);
        EXPECT_EQ(params.GetDotePosition(), m.dot);
        EXPECT_EQ(params.GetNoteTailDownPortraitShift(), m.tailDownPortrait);
        EXPECT_EQ(params.GetNoteTailDownLandscapeShift(), m.tailDownLandscape);
        EXPECT_EQ(params.GetClefPortraitShift(), m.clef);
        EXPECT_EQ(params.GetBeatPortraitShift(), 5 * m.unit);
        EXPECT_EQ(params.GetParagraphY(), m.paragraphY);
        EXPECT_FLOAT_EQ(params.GetFirstFifthsPosition(), m.firstFifths);
        EXPECT_FLOAT_EQ(params.GetSecondFifthsPosition(), m.secondFifths);
    }
}

}  // namespace
