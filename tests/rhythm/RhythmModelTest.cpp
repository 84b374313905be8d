/*
 * Builds random rhythm scores from the shipped template and checks that measures are filled
 * exactly, that the hands mode, level and weights are obeyed, and that impossible weights fail.
 * create() puts the template text into CommonParams and calls CreateScore, which leaves its
 * measures in scoreList. The inputs live in singletons, so the fixture resets them around each
 * test and sets units, seed and weights after the reset. Staff 0 is the right hand and staff 1 the
 * left. The last test skips the model and gives measures to ScoreGeneratorRhythm directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Rhythm/RhythmModel.h"
#include "Rhythm/ScoreGeneratorRhythm.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"
#include "platform/net/ShippedFiles.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/support/TestStores.h"

namespace {

using Hands = RhythmModel::HandsModel;

// Cells of the shipped template's right-hand pool, by index.
constexpr int kQuarter = 0;
// These indexes follow the order of the cells in rhythmDemo.xml, so a cell added or moved there
// means updating them here.
constexpr int kHalf = 2;
constexpr int kQuarterRest = 6;
constexpr int kWhole = 7;
constexpr int kDottedHalf = 14;
constexpr int kEighthRestEighth = 16;
constexpr int kTriplet = 20;
// Pool sizes: a weight at this index or beyond belongs to no cell, which some tests use on
// purpose.
constexpr int kRightCells = 23;
constexpr int kLeftCells = 22;

// A file that cannot be opened gives an empty string here, not an error.
std::string ShippedTemplate() {
    std::ifstream in(net::ShippedFiles::defaultFolder() / "rhythmDemo.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a weight row that is zero except for the given pairs: {{0, 1}} with size 23 gives a 1 and
// 22 zeros. Each index must be below size, as the writes are not range-checked.
std::vector<int> Only(std::initializer_list<std::pair<int, int>> weights, int size) {
    std::vector<int> row(static_cast<std::size_t>(size), 0);
    for (auto [index, weight] : weights) {
        row[static_cast<std::size_t>(index)] = weight;
    }
    return row;
}

class RhythmModelTest : public ::testing::Test {
  protected:
    // The resets come first because they would wipe the settings made after them. The fixed seed
    // makes each run repeatable, and equal weights of 5 let every cell of a pool come up. There is
    // one row per hand, so only level 1 has weights until a test adds more.
    RhythmModelTest() {
        CommonParams::ResetForTests();
        CacheUserParameter::ResetForTests();
        RhythmModel::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        ParamsGetter::Instance().SetUnit(22);
        ParamsGetter::Instance().SetUnifiedLenght(110);
        RandomScript::Seed(7);
        model().rhyhmLevelShowNoteRightWeightList = {std::vector<int>(kRightCells, 5)};
        model().rhyhmLevelShowNoteLeftWeightList = {std::vector<int>(kLeftCells, 5)};
    }
    ~RhythmModelTest() override {
        CommonParams::ResetForTests();
        CacheUserParameter::ResetForTests();
        RhythmModel::ResetForTests();
        ParamsGetter::ResetForTests();
    }

    static RhythmModel& model() { return RhythmModel::Instance(); }
    // The hands mode is saved as the key of the rhythm mode, and CurrenMode reads it back from
    // there.
    static void hands(const std::string& name) {
        CacheUserParameter::Instance().SetCurrentModeAndKey(RhythmModel::kModeName, name);
    }
    // Sets the template text again before each score, so a test can call it repeatedly with other
    // seeds, modes or weights.
    bool create() {
        CommonParams::Instance().xmlText = ShippedTemplate();
        return model().CreateScore();
    }
    // A measure is a list of sets, and each set holds one symbol list per staff. Durations are in
    // beats, so the sum for a full staff is 4.
    static float beats(const Measure& measure, int staff) {
        float sum = 0;
        for (const auto& set : measure.GetMeasureSymbolList()) {
            for (const auto& symbol : set[static_cast<std::size_t>(staff)]) {
                sum += symbol->GetDuration();
            }
        }
        return sum;
    }
    // Flattens one staff in playing order. The result shares the measure's own symbols and does
    // not copy them, which lets a test compare their identity.
    static SymbolList staff(const Measure& measure, int staff) {
        SymbolList out;
        for (const auto& set : measure.GetMeasureSymbolList()) {
            for (const auto& symbol : set[static_cast<std::size_t>(staff)]) {
                out.push_back(symbol);
            }
        }
        return out;
    }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it is there during all the resets.
    TestStores stores;
};

TEST_F(RhythmModelTest, TheSpeedTypeGivesTheBeatsPerMinute) {
    // Types 1 to 3 give 30 beats per minute per step; values outside that range fall back to 60.
    EXPECT_FLOAT_EQ(RhythmModel::RhythmSpeedValue(), 60);  // nothing saved: type 2
    for (const auto& [type, bpm] :
         {std::pair{1, 30.f}, {2, 60.f}, {3, 90.f}, {0, 60.f}, {7, 60.f}}) {
        CacheUserParameter::Instance().setRhythmSpeedType(type);
        EXPECT_FLOAT_EQ(RhythmModel::RhythmSpeedValue(), bpm) << "type " << type;
    }
}

TEST_F(RhythmModelTest, TheSavedHandsModeIsReadByNameAndAnythingElseIsTheRightHand) {
    EXPECT_EQ(model().CurrenMode(), Hands::Right);
    // Matching is exact and case-sensitive: "both" is not "Both". The last entry has the form of a
    // different kind of key and must also fall back to the right hand.
    for (const auto& [saved, expected] : {std::pair{"Both", Hands::Both},
                                          {"Left", Hands::Left},
                                          {"Right", Hands::Right},
                                          {"None", Hands::Right},
                                          {"both", Hands::Right},
                                          {"01|C|0|0", Hands::Right}}) {
        hands(saved);
        EXPECT_EQ(model().CurrenMode(), expected) << saved;
    }
}

TEST_F(RhythmModelTest, EveryMeasureFillsFourBeatsInEachHandOfTheMode) {
    for (const char* mode : {"Right", "Both", "Left"}) {
        hands(mode);
        // Cells are drawn at random, so one seed proves little. The seed is part of the failure
        // messages so that a bad score can be produced again.
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            RandomScript::Seed(seed);
            ASSERT_TRUE(create()) << mode << " seed " << seed;
            ASSERT_EQ(model().scoreList.size(), 4u);
            for (const auto& measure : model().scoreList) {
                const bool right = std::string(mode) != "Left";
                const bool left = std::string(mode) != "Right";
                // A hand outside the mode must stay empty, so its sum is 0. The tolerance absorbs
                // rounding when triplet durations are added up as floats.
                EXPECT_NEAR(beats(*measure, 0), right ? 4 : 0, 0.002) << mode << " " << seed;
                EXPECT_NEAR(beats(*measure, 1), left ? 4 : 0, 0.002) << mode << " " << seed;
                // A hand never starts a measure with silence.
                for (int s = 0; s < 2; ++s) {
                    const SymbolList symbols = staff(*measure, s);
                    if (!symbols.empty()) {
                        EXPECT_FALSE(std::dynamic_pointer_cast<Rest>(symbols.front()))
                            << mode << " seed " << seed;
                    }
                }
            }
            EXPECT_TRUE(model().scoreList.front()->HasHead());
            // The marker is 1 on the first measure and 2 on the last.
            EXPECT_EQ(model().scoreList.front()->GetIsStartEnd(), 1);
            EXPECT_EQ(model().scoreList.back()->GetIsStartEnd(), 2);
        }
    }
}

TEST_F(RhythmModelTest, CellsAreAddedWholeAndOnlyWhereTheyFit) {
    struct Case {
        const char* what;
        std::vector<int> row;
        // Halves and quarters give anything from two to four symbols, so such rows use 0 and only
        // the beats are checked. A triplet cell has three symbols per beat, so four of them make
        // 12.
        std::size_t symbolsPerMeasure;  // 0: not fixed
    };
    const Case cases[] = {
        {"quarters only", Only({{kQuarter, 1}}, kRightCells), 4},
        // After three beats a half note cannot fit; only the quarter can close the measure.
        {"halves and quarters", Only({{kHalf, 3}, {kQuarter, 1}}, kRightCells), 0},
        {"a dotted half and a quarter", Only({{kDottedHalf, 1}, {kQuarter, 1}}, kRightCells), 0},
        {"whole notes", Only({{kWhole, 1}}, kRightCells), 1},
        {"triplets", Only({{kTriplet, 1}}, kRightCells), 12},
        // Rests may follow the first cell.
        {"rests after a quarter", Only({{kQuarter, 1}, {kQuarterRest, 1}}, kRightCells), 4},
    };
    for (const Case& c : cases) {
        model().rhyhmLevelShowNoteRightWeightList = {c.row};
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            RandomScript::Seed(seed);
            ASSERT_TRUE(create()) << c.what;
            for (const auto& measure : model().scoreList) {
                EXPECT_NEAR(beats(*measure, 0), 4, 0.002) << c.what;
                if (c.symbolsPerMeasure) {
                    EXPECT_EQ(staff(*measure, 0).size(), c.symbolsPerMeasure) << c.what;
                }
                EXPECT_TRUE(staff(*measure, 1).empty()) << c.what;
            }
        }
    }
}

TEST_F(RhythmModelTest, ACellDrawnTwiceOwnsItsSymbols) {
    model().rhyhmLevelShowNoteRightWeightList = {Only({{kQuarter, 1}}, kRightCells)};
    ASSERT_TRUE(create());
    const SymbolList symbols = staff(*model().scoreList[0], 0);
    ASSERT_EQ(symbols.size(), 4u);
    // The same pool cell fills all four beats. If the measure held the pool's symbol four times, a
    // change to one note would show up in all of them.
    EXPECT_NE(symbols[0].get(), symbols[1].get());
}

TEST_F(RhythmModelTest, WeightsThatCannotFillAMeasureFailInsteadOfLoopingOrReadingPastThePool) {
    struct Case {
        const char* what;
        const char* mode;
        RhythmModel::WeightList right;
        RhythmModel::WeightList left;
    };
    // Each case leaves some hand without a cell that can be placed. A measure may not open with a
    // rest, so a pool with weight only on cells that start with one can never begin. In the
    // both-hands cases the right row is fine, yet the missing or unusable left one must fail the
    // whole score.
    const Case cases[] = {
        {"every weight 0", "Right", {std::vector<int>(kRightCells, 0)}, {}},
        {"only cells that start with a rest",
         "Right",
         {Only({{kQuarterRest, 1}, {kEighthRestEighth, 1}}, kRightCells)},
         {}},
        {"weight only past the pool", "Right", {Only({{kRightCells + 4, 9}}, kRightCells + 5)}, {}},
        {"an empty row", "Right", {{}}, {}},
        {"no row for the level", "Right", {}, {}},
        {"no left row in the both-hands mode", "Both", {std::vector<int>(kRightCells, 1)}, {}},
        {"a left pool of rests only",
         "Both",
         {std::vector<int>(kRightCells, 1)},
         {Only({{12, 1}, {21, 1}}, kLeftCells)}},
    };
    for (const Case& c : cases) {
        hands(c.mode);
        model().rhyhmLevelShowNoteRightWeightList = c.right;
        model().rhyhmLevelShowNoteLeftWeightList = c.left;
        EXPECT_FALSE(create()) << c.what;
        // The list must be empty too, so that no half-built score is left for a caller to draw.
        EXPECT_TRUE(model().scoreList.empty()) << c.what;
    }
}

TEST_F(RhythmModelTest, ExtraWeightsBeyondThePoolAreIgnoredAndAShortRowWeighsTheRestZero) {
    // The row has 33 weights for 23 cells. The 1000 at index 26 would swamp the single 1 at index
    // 0 if it entered the total, and nearly every draw would then land past the pool.
    std::vector<int> row = Only({{kQuarter, 1}}, kRightCells + 10);
    row[kRightCells + 3] = 1000;
    model().rhyhmLevelShowNoteRightWeightList = {row, {1}};
    ASSERT_TRUE(create());
    for (const auto& measure : model().scoreList) {
        EXPECT_EQ(staff(*measure, 0).size(), 4u);
    }
    model().currenLevel = 2;  // a row of one weight: only the first cell, a quarter
    ASSERT_TRUE(create());
    EXPECT_EQ(staff(*model().scoreList[0], 0).size(), 4u);
    // Levels count from 1 and there are only two rows, so level 3 has no weights and must fail.
    model().currenLevel = 3;
    EXPECT_FALSE(create());
}

TEST_F(RhythmModelTest, TheLevelPicksItsRowAndTheMeasureCountIsTheModelsOwn) {
    // Level 1 would give one whole note per measure and level 2 gives four quarters, so the symbol
    // count shows which row was used.
    model().rhyhmLevelShowNoteRightWeightList = {Only({{kWhole, 1}}, kRightCells),
                                                 Only({{kQuarter, 1}}, kRightCells)};
    model().drawMeasureNumber = 3;
    model().currenLevel = 2;
    ASSERT_TRUE(create());
    ASSERT_EQ(model().scoreList.size(), 3u);
    EXPECT_EQ(staff(*model().scoreList[2], 0).size(), 4u);
}

// Width is 100 per beat here, and two half notes make 400. With a unit of 22 the head adds 4 * 22
// = 88 and the beat sign 2 * 22 = 44, so the first case comes to 532. The second measure has one
// half note and neither sign, so it is 200 in each case.
TEST_F(RhythmModelTest, AMeasureIsAsWideAsItsHeadAndTheUpperStaffsBeats) {
    ParamsGetter::Instance().SetUnifiedLenght(100);
    // Returns a new note per call, so the measures under test share no symbols.
    const auto half = [] {
        auto note = std::make_shared<Note>("B", "4");
        note->SetDuration(2);
        return note;
    };
    struct Case {
        bool head;
        bool beat;
        int length;
    };
    for (const Case& c : {Case{true, true, 22 * 4 + 22 * 2 + 400}, Case{false, false, 400},
                          Case{true, false, 22 * 4 + 400}}) {
        auto measure =
            std::make_shared<Measure>(MeasureSymbolList{{SymbolList{half(), half()}, {}}});
        measure->SetHasHead(c.head);
        measure->SetHasBeat(c.beat);
        auto second = std::make_shared<Measure>(MeasureSymbolList{{SymbolList{half()}, {}}});
        ScoreGeneratorRhythm generator("4", "4");
        const MeasureList out = generator.Generate({measure, second});
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0]->GetMeasureLength(), c.length);
        EXPECT_EQ(out[1]->GetMeasureLength(), 200);
        EXPECT_EQ(out[0]->GetIsStartEnd(), 1);
        EXPECT_EQ(out[1]->GetIsStartEnd(), 2);
    }
    // A first argument that is not a number gives an empty list, even though a measure was passed
    // in.
    EXPECT_TRUE(ScoreGeneratorRhythm("x", "4").Generate({std::make_shared<Measure>()}).empty());
}

}  // namespace
