/*
 * Checks the chord model's lookup tables and switchable state: the 88 key names, the buttons
 * offered at each level, the pitch type and the weight tables. The fixture starts each test from
 * reset singletons, which matters because setting the pitch type also changes a flag in the shared
 * CommonParams instance. Key indices run from 0 to 87, whereas levels count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Chord/CommonParamsChord.h"
#include "foundation/Util/CommonParams.h"
#include "tests/chord/FreshChordModel.h"

namespace {

using Options = std::vector<std::string>;

class CommonParamsChordTest : public ::testing::Test {
  protected:
    CommonParamsChord& model = FreshChordModel();
};

TEST_F(CommonParamsChordTest, KeyNamesSpellEveryKeyAndItsTwin) {
    struct Case {
        int index;
        const char* name;
    };
    // A bar separates the two spellings of a key, with # for sharp and $ for flat. The octave
    // number changes at C, so key 2 is B0 but also C$1, and key 3 is C1 but also B#0.
    const Case cases[] = {
        {0, "A0"},      {1, "A#0|B$0"},  {2, "B0|C$1"},  {3, "C1|B#0"},  {4, "C#1|D$1"},
        {5, "D1"},      {6, "D#1|E$1"},  {7, "E1|F$1"},  {8, "F1|E#1"},  {9, "F#1|G$1"},
        {10, "G1"},     {11, "G#1|A$1"}, {12, "A1"},     {39, "C4|B#3"}, {43, "E4|F$4"},
        {44, "F4|E#4"}, {50, "B4|C$5"},  {86, "B7|C$8"}, {87, "C8|B#7"},
    };
    ASSERT_EQ(model.key88Name.size(), 88u);
    for (const Case& c : cases)
        EXPECT_EQ(model.key88Name[static_cast<std::size_t>(c.index)], c.name) << c.index;
}

TEST_F(CommonParamsChordTest, KeysAreFoundByTheirFirstSpellingOnly) {
    struct Case {
        const char* name;
        int index;
    };
    // Only the text before the bar matches: C#4 finds key 40, while its twin D$4 gives -1, as do
    // an empty name and a whole entry such as C4|B#3.
    const Case cases[] = {
        {"A0", 0},   {"C2", 15}, {"D2", 17}, {"E2", 19},     {"F2", 20},  {"G2", 22},
        {"A2", 24},  {"B2", 26}, {"C4", 39}, {"D4", 41},     {"E4", 43},  {"F4", 44},
        {"G4", 46},  {"A4", 48}, {"B4", 50}, {"C8", 87},     {"C#4", 40}, {"D$4", -1},
        {"B#3", -1}, {"H4", -1}, {"", -1},   {"C4|B#3", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.Key88Index(c.name), c.index) << c.name;
    EXPECT_EQ(model.Key88FirstName(39), "C4");
    EXPECT_EQ(model.Key88FirstName(-1), "");
    EXPECT_EQ(model.Key88FirstName(88), "");
}

TEST_F(CommonParamsChordTest, EachLevelHasItsButtons) {
    const Options c{"C|1", "C/E", "C/G"};
    const Options f{"F|1", "F/A", "F/C"};
    const Options g{"G|1", "G/B", "G/D"};
    const Options dm{"Dm|1", "Dm/F", "Dm/A"};
    const Options em{"Em|1", "Em/G", "Em/B"};
    const Options am{"Am|1", "Am/C", "Am/E"};
    const auto join = [](std::initializer_list<Options> parts) {
        Options joined;
        for (const Options& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    };
    struct Case {
        std::vector<int> levels;
        Options buttons;
    };
    const std::vector<Case> cases{
        {{1, 4}, {"C|1", "F|1", "G|1"}},
        {{2, 5}, {"Dm|1", "Em|1", "Am|1", "Bdim|1"}},
        {{3, 6, 7}, {"C|1", "Dm|1", "Em|1", "F|1", "G|1", "Am|1", "Bdim|1"}},
        {{8, 14}, c},
        {{9, 15}, f},
        {{10, 16}, g},
        {{11, 17}, join({c, f})},
        {{12, 18}, join({f, g})},
        {{13, 19}, join({c, f, g})},
        {{20, 26}, dm},
        {{21, 27}, em},
        {{22, 28}, am},
        {{23, 29}, join({dm, em})},
        {{24, 30}, join({em, am})},
        {{25, 31}, join({dm, em, am})},
    };
    // Counts the levels checked, so that a level added to the model without a row here fails the
    // final comparison. The rows hold 2 + 2 + 3 + 12 * 2 = 31 levels.
    int covered = 0;
    for (const Case& row : cases) {
        for (int level : row.levels) {
            // Levels start at 1 and the table at 0, so level 8 reads entry 7.
            EXPECT_EQ(CommonParamsChord::selectOption1()[static_cast<std::size_t>(level - 1)],
                      row.buttons)
                << "level " << level;
            model.SetCurrentSelectOption(level);
            EXPECT_EQ(model.currentSelectOption, row.buttons) << "level " << level;
            ++covered;
        }
    }
    EXPECT_EQ(covered, model.MaxLevelChord());
}

TEST_F(CommonParamsChordTest, ALevelOffTheTableLeavesNoButtons) {
    for (int level : {0, 32, -1}) {
        // A valid level goes first so that there are buttons to clear; otherwise an empty list
        // would pass even if the second call did nothing.
        model.SetCurrentSelectOption(1);
        model.SetCurrentSelectOption(level);
        EXPECT_TRUE(model.currentSelectOption.empty()) << level;
    }
}

TEST_F(CommonParamsChordTest, PlayingOnARealInstrumentListensToTheMicrophone) {
    EXPECT_EQ(model.ChordPitchType(), 1);
    EXPECT_FALSE(CommonParams::Instance().pianoPickBool);
    // Setting type 2 again after type 1 shows that the flag follows each change in both directions
    // and is not just set once.
    for (const auto& [type, listens] : {std::pair{2, true}, {1, false}, {2, true}, {3, false}}) {
        model.ChordPitchType(type);
        EXPECT_EQ(model.ChordPitchType(), type);
        EXPECT_EQ(CommonParams::Instance().pianoPickBool, listens) << type;
    }
}

TEST_F(CommonParamsChordTest, ResettingClearsEachWeightTableKeepingItsSize) {
    // Ones go in first, so that the zeros below can only come from the resets. Comparing whole
    // vectors also catches a reset that empties a table instead of zeroing it.
    model.key88Weight[39] = 1;
    model.chordIntervalWeight = {1, 1};
    model.inversionWeight = {1, 1, 1};
    model.inversionDirectionWeight = {1, 1};
    model.RestKey88Weight();
    model.RestChordIntervalWeight();
    model.RestInversionWeight();
    model.RestInversionDirectionWeight();
    EXPECT_EQ(model.key88Weight, std::vector<int>(88, 0));
    EXPECT_EQ(model.chordIntervalWeight, std::vector<int>(2, 0));
    EXPECT_EQ(model.inversionWeight, std::vector<int>(3, 0));
    EXPECT_EQ(model.inversionDirectionWeight, std::vector<int>(2, 0));
}

}  // namespace
