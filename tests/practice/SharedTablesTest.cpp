/*
 * Checks the static lookup helpers for key names, black-key spellings and finger numbers. They
 * mostly work on their arguments alone; only a finger lookup without a code reads the saved key
 * and needs the stores.
 */
#include <gtest/gtest.h>

#include "tests/practice/PracticeStores.h"

namespace {

TEST(SharedTablesTest, KeyToDisplaySwapsTwoCharacterNames) {
    // Names that are not two characters long fall back to C, as the empty one and C#4 do.
    const std::pair<const char*, const char*> cases[] = {{"C", "C"},   {"B$", "bB"}, {"E$", "bE"},
                                                         {"F#", "#F"}, {"", "C"},    {"C#4", "C"}};
    for (const auto& [key, shown] : cases)
        EXPECT_EQ(CommonParams::KeyToDisplay(key), shown) << key;
}

TEST(SharedTablesTest, IsSameNoteOnlyWithinABlackKeyRow) {
    EXPECT_TRUE(CommonParams::IsSameNote("D$", "C#"));
    EXPECT_TRUE(CommonParams::IsSameNote("G#", "G#"));
    // Even a white key compared with itself gives false, so this is no general equality test.
    EXPECT_FALSE(CommonParams::IsSameNote("E", "E"));
    EXPECT_FALSE(CommonParams::IsSameNote("C#", "D#"));
}

TEST(SharedTablesTest, FingerCodesAndNumbers) {
    const auto& table = CommonParams::GetFingeringCodeByMode("01");
    EXPECT_EQ(CommonParams::GetFingerCode(table, 0, "C"), "504032010302|104032010302");
    EXPECT_EQ(CommonParams::GetFingerCode(table, 1, "F#"), "102031020304|102031020304");
    const std::string left = CommonParams::GetFingerCode(table, 0, "C");
    // The code has twelve digits per part, one per semitone from C. True reads the part before the
    // bar, false the one after it, and a 0, as at C#, gives an empty string.
    EXPECT_EQ(CommonParams::GetFingerNumber(left, 0, "C", true), "5");
    EXPECT_EQ(CommonParams::GetFingerNumber(left, 0, "C", false), "1");
    EXPECT_EQ(CommonParams::GetFingerNumber(left, 0, "C#", true), "");
    EXPECT_EQ(CommonParams::GetFingerNumber(left, 0, "D$", true), "");  // not a sharp spelling
    EXPECT_EQ(CommonParams::GetFingerNumber(std::string("12|"), 0, "B", true), "");  // short code
    EXPECT_EQ(CommonParams::GetFingerNumber(std::string(""), 0, "C", false), "");
}

TEST(SharedTablesTest, FingerNumberWithoutCodeReadsTheSavedKey) {
    PracticeStores stores;
    // The saved text supplies mode 01 and key G, which replace the missing code.
    CacheUserParameter::Instance().SetCurrentModeAndKey("01|G|4|1");
    // G right hand: "102030410203", F# (index 6) is finger 4.
    EXPECT_EQ(CommonParams::GetFingerNumber(std::nullopt, 1, "F#", true), "4");
}

}  // namespace
