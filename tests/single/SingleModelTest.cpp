/*
 * Pins down the rules of the single-note game: the level table, saved levels, note lists, draw
 * weights and combo points. Most tests work on the one SingleModel::Instance(), and setting its
 * musicalInstruments decides which list, maximum and saved level the later calls use.
 * restfreeStepWeight() fills freeStepWeight, whose entries belong to the notes of FreeStep() by
 * index; Drawn() joins the two into pairs that can be compared. The level table and the combo rule
 * are static and are read without choosing an instrument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Single/SingleModel.h"
#include "tests/practice/PracticeStores.h"

namespace {

using Notes = std::vector<std::pair<std::string, int>>;

class SingleModelTest : public ::testing::Test {
  protected:
    // The notes of the current instrument's list that a level's weights can draw, with their
    // weights, in list order.
    Notes Drawn(int level) {
        // Rebuilds the shared weights for the instrument set at this moment, so set
        // musicalInstruments before calling. The weights must be at least as long as the note
        // list; they may be longer.
        model.restfreeStepWeight(level);
        Notes drawn;
        const auto notes = model.FreeStep();
        for (size_t i = 0; i < notes.size(); ++i)
            if (model.freeStepWeight[i] > 0)
                drawn.emplace_back(notes[i], model.freeStepWeight[i]);
        // Nothing outside the list carries weight.
        for (size_t i = notes.size(); i < model.freeStepWeight.size(); ++i)
            EXPECT_EQ(model.freeStepWeight[i], 0) << i;
        return drawn;
    }

    // Declared before the model, so the stores exist by the time the instance is fetched.
    PracticeStores stores;
    SingleModel& model = SingleModel::Instance();
};

TEST_F(SingleModelTest, ANewLearnerStartsAtLevelOneOfTwentySeconds) {
    EXPECT_EQ(model.CurrentLevel(), 1);
    EXPECT_EQ(model.LevelPlayTime(), 20);
    EXPECT_EQ(model.StarNumber1(), 3);
    EXPECT_EQ(model.StarNumber2(), 5);
    EXPECT_EQ(model.StarNumber3(), 8);
}

TEST_F(SingleModelTest, LevelsAreSavedPerInstrument) {
    model.CurrentLevel(5);
    EXPECT_EQ(model.CurrentLevel(), 5);
    EXPECT_EQ(model.LevelPlayTime(), 100);
    // Switching the instrument switches the saved level too: 3 still reads 1 although 1 holds 5,
    // and storing 12 for 3 leaves that 5 untouched.
    model.musicalInstruments = 3;
    EXPECT_EQ(model.CurrentLevel(), 1);
    model.CurrentLevel(12);
    model.musicalInstruments = 1;
    EXPECT_EQ(model.CurrentLevel(), 5);
    // Another writer of the store is seen at once.
    CacheUserParameter::Instance().setModelCurrentLevel("single1", 9);
    EXPECT_EQ(model.CurrentLevel(), 9);
}

TEST_F(SingleModelTest, TheLevelTable) {
    struct Row {
        int level, seconds, star1, star2, star3;
    };
    // Samples many places where values change from one level to the next. Times do not simply
    // grow: level 60 has 140 seconds, level 61 has 100 and level 83 has 90.
    const Row rows[] = {{1, 20, 3, 5, 8},      {2, 30, 8, 12, 20},    {3, 60, 26, 30, 36},
                        {6, 120, 46, 60, 68},  {9, 140, 56, 70, 90},  {14, 140, 60, 74, 90},
                        {15, 140, 64, 76, 90}, {29, 140, 70, 80, 92}, {34, 140, 72, 82, 94},
                        {35, 140, 74, 84, 96}, {39, 140, 70, 80, 92}, {40, 140, 60, 75, 92},
                        {60, 140, 60, 75, 92}, {61, 100, 43, 55, 65}, {67, 100, 45, 55, 65},
                        {83, 90, 30, 40, 50},  {84, 90, 32, 45, 52},  {85, 90, 35, 45, 55},
                        {86, 100, 43, 55, 65}, {87, 100, 45, 55, 65}, {88, 100, 55, 65, 72}};
    for (const Row& r : rows) {
        // Levels count from 1 and rows from 0. The loop at the end checks that each row carries
        // its own number, which this lookup depends on.
        const SingleModel::LevelRule& rule = SingleModel::singleSceneLevelPlayRule[r.level - 1];
        EXPECT_EQ(rule.level, r.level);
        EXPECT_EQ(rule.seconds, r.seconds) << r.level;
        EXPECT_EQ(rule.star1, r.star1) << r.level;
        EXPECT_EQ(rule.star2, r.star2) << r.level;
        EXPECT_EQ(rule.star3, r.star3) << r.level;
    }
    for (int row = 0; row < 88; ++row)
        EXPECT_EQ(SingleModel::singleSceneLevelPlayRule[row].level, row + 1);
}

TEST_F(SingleModelTest, ASavedLevelBeyondTheTableReadsItsLastRow) {
    // Far past the 88 rows, so the values read must be those of level 88: 100 seconds and 72 for
    // the third star.
    model.CurrentLevel(500);
    EXPECT_EQ(model.LevelPlayTime(), 100);
    EXPECT_EQ(model.StarNumber3(), 72);
}

TEST_F(SingleModelTest, MaxLevelAndNoteListByInstrument) {
    struct Case {
        int instrument, maxLevel;
        size_t notes;
        const char* first;
    };
    // Numbers without an instrument, here 0 and 7, fall back to the piano's values. For
    // instruments 2 to 4 the highest level equals the number of notes; the piano has 60 levels for
    // 105.
    const Case cases[] = {{1, 60, 105, "C4"}, {2, 66, 66, "G3"},  {3, 67, 67, "E2"},
                          {4, 56, 56, "C5"},  {0, 60, 105, "C4"}, {7, 60, 105, "C4"}};
    for (const Case& c : cases) {
        model.musicalInstruments = c.instrument;
        EXPECT_EQ(model.MaxLevel(), c.maxLevel) << c.instrument;
        ASSERT_EQ(model.FreeStep().size(), c.notes) << c.instrument;
        EXPECT_EQ(model.FreeStep()[0], c.first) << c.instrument;
    }
}

TEST_F(SingleModelTest, ThePianoListGroupsNaturalsAndAlteredNotesByOctave) {
    const auto& piano = SingleModel::freeStepPiano;
    // The naturals fill 0 to 34, and the altered notes follow in blocks of fourteen, such as 35 to
    // 48 and 49 to 62. The piano weights depend on these positions, so moving a note changes what
    // levels ask.
    EXPECT_EQ(piano[6], "B4");
    EXPECT_EQ(piano[7], "B3");
    EXPECT_EQ(piano[13], "C3");
    EXPECT_EQ(piano[34], "B6");
    EXPECT_EQ(piano[35], "C#4");
    EXPECT_EQ(piano[48], "B#4");
    EXPECT_EQ(piano[49], "A#3");
    EXPECT_EQ(piano[62], "B#3");
    EXPECT_EQ(piano[77], "A#2");
    EXPECT_EQ(piano[104], "B#6");
    // A set drops duplicates, so equal sizes mean that no note is listed twice.
    EXPECT_EQ(std::set<std::string>(piano.begin(), piano.end()).size(), piano.size());
}

TEST_F(SingleModelTest, PianoWeightsWalkAWindowThenTheAlteredGroups) {
    // Up to level 35 a window of at most seven notes ends at index level - 1: level 1 has only
    // index 0, level 8 has 1 to 7, and level 35 has 28 to 34.
    EXPECT_EQ(Drawn(1), (Notes{{"C4", 50}}));
    EXPECT_EQ(
        Drawn(8),
        (Notes{
            {"D4", 50}, {"E4", 50}, {"F4", 50}, {"G4", 50}, {"A4", 50}, {"B4", 50}, {"B3", 50}}));
    EXPECT_EQ(Drawn(35).front(), (std::pair<std::string, int>{"C6", 50}));
    EXPECT_EQ(Drawn(35).size(), 7u);
    // From here each octave takes five levels: its seven naturals at 50 plus a choice of its
    // altered notes at 200, so an altered note weighs four times as much.
    EXPECT_EQ(Drawn(36), (Notes{{"C4", 50},
                                {"D4", 50},
                                {"E4", 50},
                                {"F4", 50},
                                {"G4", 50},
                                {"A4", 50},
                                {"B4", 50},
                                {"C#4", 200},
                                {"E$4", 200},
                                {"E#4", 200}}));
    const Notes level39 = Drawn(39);
    EXPECT_EQ(std::vector(level39.end() - 3, level39.end()),
              (Notes{{"G$4", 200}, {"G#4", 200}, {"B$4", 200}}));
    // A group's fifth level asks all fourteen altered notes, C$ and B# included.
    const Notes level40 = Drawn(40);
    // Seven naturals and fourteen altered notes make 21.
    EXPECT_EQ(level40.size(), 21u);
    EXPECT_EQ(level40.back(), (std::pair<std::string, int>{"B#4", 200}));
    const Notes level41 = Drawn(41);
    EXPECT_EQ(level41, (Notes{{"B3", 50},
                              {"A3", 50},
                              {"G3", 50},
                              {"F3", 50},
                              {"E3", 50},
                              {"D3", 50},
                              {"C3", 50},
                              {"A#3", 200},
                              {"A$3", 200},
                              {"F#3", 200}}));
    // Level 60 closes the last group of five, so it again asks the full 21. Levels below 1 give no
    // note any weight.
    EXPECT_EQ(Drawn(60).size(), 21u);
    EXPECT_TRUE(Drawn(0).empty());
    EXPECT_TRUE(Drawn(-3).empty());
}

TEST_F(SingleModelTest, OtherInstrumentsAskTheirFirstNotesAndRebuildingClearsTheOld) {
    model.musicalInstruments = 2;
    const Notes level20 = Drawn(20);
    ASSERT_EQ(level20.size(), 20u);
    // The order is that of the list, not of pitch: C6 is followed by C4.
    EXPECT_EQ(level20[17].first, "C6");
    EXPECT_EQ(level20[18].first, "C4");
    EXPECT_EQ(level20[19].first, "D4");
    // Comes right after level 20 on the same instrument, so weights left over from it would show
    // as more than three notes.
    EXPECT_EQ(Drawn(3).size(), 3u);
    model.musicalInstruments = 3;
    // A level beyond the list asks all 67 notes and goes no further.
    EXPECT_EQ(Drawn(200).size(), 67u);
}

TEST_F(SingleModelTest, TheSourceSwitchesTheDetector) {
    // Called with a value it stores the source and sets the detector flag, true for 2 and false
    // for 1; called without one it returns the stored source.
    model.SingleAudioSourceStatic(2);
    EXPECT_TRUE(CommonParams::Instance().pianoPickBool);
    model.SingleAudioSourceStatic(1);
    EXPECT_FALSE(CommonParams::Instance().pianoPickBool);
    EXPECT_EQ(model.SingleAudioSourceStatic(), 1);
}

TEST(SingleModelRulesTest, ComboPointsComeFromTheFirstRowAboveTheCombo) {
    // The cases sit on both sides of the row limits. A combo equal to a limit belongs to the next
    // row: 9 gives 13 points, 10 already gives 20.
    const std::pair<int, int> cases[] = {{0, 10},   {1, 10},   {2, 13},   {9, 13},
                                         {10, 20},  {29, 35},  {30, 60},  {49, 100},
                                         {50, 180}, {59, 180}, {60, 300}, {998, 300}};
    for (const auto& [combo, points] : cases)
        EXPECT_EQ(SingleModel::ComboPoints(combo), points) << combo;
    // No row lies above 999, so from there on the result tests false.
    EXPECT_FALSE(SingleModel::ComboPoints(999));
    EXPECT_FALSE(SingleModel::ComboPoints(5000));
}

}  // namespace
