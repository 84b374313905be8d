/*
 * Feeds tables of inputs to the three parts of the rhythm exercise and compares the results with
 * values worked out by hand. TapJudge turns tap times into places on the timeline and matches them
 * with the expected notes; RhythmScore turns the resulting counts of right and wrong taps into a
 * percentage and a line of praise; RhythmWeightReply reads the server's weights for the two hands.
 * The calls keep no state between rows, so a row can be added or moved freely, except the first
 * reply, which is read again by its index.
 */
#include <gtest/gtest.h>

#include "Rhythm/RhythmScore.h"
#include "Rhythm/RhythmWeightReply.h"
#include "Rhythm/TapJudge.h"

namespace {

// A 1600 px timeline of four measures: 100 px per beat; one beat a second.
constexpr float kPerBeat = 100;
// One second per beat lets the tap lists below be read as beats and as seconds alike: a tap at
// 1.15 s lands at 115 px.
constexpr float kBeat = 1;

std::vector<float> Beats(std::initializer_list<float> beats) {
    return std::vector<float>(beats);
}

// The rows place the tolerance between 0.15 and 0.21 beat on either side of a note. In each row
// the error count is the longer list's size minus the right count, so a tap that misses the sole
// note counts as one error, not as a wrong tap plus a missed note.
TEST(TapJudgeTest, TapsAreJudgedByTheirPlaceAgainstTheExpectedTaps) {
    struct Case {
        const char* what;
        std::vector<float> expected;  // x, px
        std::vector<float> taps;      // s
        int right;
        int error;
    };
    const std::vector<float> eight = {0, 100, 200, 300, 400, 500, 600, 700};
    const Case cases[] = {
        {"on time", {0, 100}, Beats({0.f, 1.f}), 2, 0},
        {"0.15 beat late", {100}, Beats({1.15f}), 1, 0},
        {"0.15 beat early", {100}, Beats({0.85f}), 1, 0},
        {"0.21 beat late", {100}, Beats({1.21f}), 0, 1},
        {"0.21 beat early", {100}, Beats({0.79f}), 0, 1},
        {"the first note, tapped with the clock's 50 ms lead", {0}, Beats({-0.05f}), 1, 0},
        // One tap between two notes a quarter beat apart takes the earlier; the later is missed.
        {"one tap between close notes", {100, 125}, Beats({1.12f}), 1, 1},
        {"a second tap on a taken note", {100}, Beats({1.f, 1.05f}), 1, 1},
        {"six of eight notes tapped", eight, Beats({0, 1, 2, 3, 4, 5}), 6, 2},
        {"eight notes and two extra taps", eight, Beats({0, 1, 2, 2.5f, 3, 4, 5, 6, 6.5f, 7}), 8,
         2},
        {"no tap at all", eight, {}, 0, 8},
        {"taps on a hand without notes", {}, Beats({0, 1}), 0, 2},
    };
    for (const Case& c : cases) {
        const TapJudge::Judgement j = TapJudge::Judge(c.expected, c.taps, kPerBeat, kBeat);
        EXPECT_EQ(j.rightNumber, c.right) << c.what;
        EXPECT_EQ(j.errorNumber, c.error) << c.what;
        // Every tap gets a mark, wrong and extra ones included, while a missed note adds none.
        EXPECT_EQ(j.marks.size(), c.taps.size()) << c.what;
    }
}

TEST(TapJudgeTest, TheTempoScalesTheTapClockOntoTheTimeline) {
    // At 90 beats per minute a beat is two thirds of a second.
    const float beat = 60.f / 90;
    // The third tap comes at 2.5 * 0.667 = 1.667 s; divided by the beat and multiplied by 100 px,
    // it lands at 250 px.
    const auto j = TapJudge::Judge({0, 100, 250}, {0, beat, 2.5f * beat}, kPerBeat, beat);
    EXPECT_EQ(j.rightNumber, 3);
    EXPECT_NEAR(j.marks[2].x, 250, 0.01);
    EXPECT_TRUE(j.marks[2].right);
    // A tap half a beat late at 30 beats per minute lands 50 px off.
    const auto late = TapJudge::Judge({100}, {2 + 1}, kPerBeat, 2);
    EXPECT_EQ(late.errorNumber, 1);
    EXPECT_NEAR(late.marks[0].x, 150, 0.01);
}

// The raw score is 100 * (right - error / 2) / right with the fraction cut off: 8 right and 2
// wrong give 100 * 7 / 8 = 87.5, hence 87. With nothing right there is no divisor, and the score
// is 0 whatever the errors.
TEST(RhythmScoreTest, TheScoreWeighsWrongTapsAgainstRightOnesAndNeverDividesByZero) {
    struct Case {
        int right;
        int error;
        int raw;
        int shown;
        const char* comment;
    };
    const Case cases[] = {
        {8, 2, 87, 87, "哟，好厉害！试试换谱加强练习吧"},
        {1, 3, -50, 0, "加油哦，试试右上角的试听吧"},
        {0, 0, 0, 0, "加油哦，试试右上角的试听吧"},
        {0, 7, 0, 0, "加油哦，试试右上角的试听吧"},
        {10, 0, 100, 100, "哇，节奏很准哦！可以挑战下一级了"},
        {2, 2, 50, 50, "不错哦，可以换一下速度加强训练"},
        {9, 4, 77, 77, "不错哦，可以换一下速度加强训练"},
        {5, 2, 80, 80, "哟，好厉害！试试换谱加强练习吧"},
        {50, 1, 99, 99, "哟，好厉害！试试换谱加强练习吧"},
        {3, 4, 33, 33, "加油哦，试试右上角的试听吧"},
    };
    for (const Case& c : cases) {
        const RhythmScore::Result s = RhythmScore::Score(c.right, c.error);
        EXPECT_EQ(s.raw, c.raw) << c.right << "/" << c.error;
        // One right and three wrong give a raw -50, which is shown as 0; the comment is chosen
        // from the raw value.
        EXPECT_EQ(s.shown, c.shown) << c.right << "/" << c.error;
        EXPECT_EQ(RhythmScore::Comment(s.raw), c.comment) << c.right << "/" << c.error;
    }
}

// Blanks around a number are accepted, but one bad item refuses the whole text: an empty place
// between or after commas, a sign, a fraction, an exponent, a hex prefix or a number too large for
// int.
TEST(RhythmWeightReplyTest, WeightArraysAreIntegersOfZeroOrMore) {
    const std::pair<const char*, std::optional<std::vector<int>>> cases[] = {
        {"3,0,12", std::vector<int>{3, 0, 12}},
        {"7", std::vector<int>{7}},
        {" 1, 2 ,3 ", std::vector<int>{1, 2, 3}},
        {"-1,2", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,2,", std::nullopt},
        {"", std::nullopt},
        {"1.5,2", std::nullopt},
        {"1e3", std::nullopt},
        {"a,b", std::nullopt},
        {"99999999999", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(RhythmWeightReply::ParseWeightArray(text), expected) << "'" << text << "'";
    }
}

// Hand type 1 fills the left list and 2 the right, whether the type comes as a number or as text.
// An unknown hand is passed over before its weights are read, so its unreadable "x" does no harm,
// whereas a bad weight for a known hand makes the reply Malformed and leaves both lists empty.
TEST(RhythmWeightReplyTest, RepliesGiveLevelsPerHandNoLevelsOrAFailure) {
    using Kind = RhythmWeightReply::Kind;
    struct Case {
        const char* what;
        std::string body;
        Kind kind;
        std::size_t left;
        std::size_t right;
    };
    const Case cases[] = {
        {"two levels each",
         R"({"success":true,"result":[{"modelType":1,"weightArray":"1,2"},)"
         R"({"modelType":"2","weightArray":"3"},{"modelType":2,"weightArray":"4,5"},)"
         R"({"modelType":1,"weightArray":"0,6"}]})",
         Kind::Levels, 2, 2},
        {"an unknown hand is skipped",
         R"({"success":true,"result":[{"modelType":3,"weightArray":"x"},)"
         R"({"modelType":2,"weightArray":"1"}]})",
         Kind::Levels, 0, 1},
        {"an empty list", R"({"success":true,"result":[]})", Kind::NoLevels, 0, 0},
        {"no list", R"({"success":true,"result":null})", Kind::NoLevels, 0, 0},
        {"a text for a list", R"({"success":true,"result":"1,2"})", Kind::NoLevels, 0, 0},
        {"a negative weight", R"({"success":true,"result":[{"modelType":2,"weightArray":"1,-3"}]})",
         Kind::Malformed, 0, 0},
        {"a missing weight text", R"({"success":true,"result":[{"modelType":2}]})", Kind::Malformed,
         0, 0},
        {"weights as a number", R"({"success":true,"result":[{"modelType":2,"weightArray":5}]})",
         Kind::Levels, 0, 1},
        {"an entry that is no object", R"({"success":true,"result":[7]})", Kind::Malformed, 0, 0},
        {"no JSON", "<html>", Kind::Malformed, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = RhythmWeightReply::Parse(c.body);
        EXPECT_EQ(parsed.kind, c.kind) << c.what;
        EXPECT_EQ(parsed.left.size(), c.left) << c.what;
        EXPECT_EQ(parsed.right.size(), c.right) << c.what;
    }
    // The first row mixes the hands, so its contents show that each hand keeps its levels in the
    // order of the reply.
    const auto levels = RhythmWeightReply::Parse(cases[0].body);
    EXPECT_EQ(levels.right[0], std::vector<int>{3});
    EXPECT_EQ(levels.right[1], (std::vector<int>{4, 5}));
    EXPECT_EQ(levels.left[1], (std::vector<int>{0, 6}));
}

}  // namespace
