/*
 * Checks parts of the Single scene that need no running scene: turning the shipped scores into
 * positions, placing bubbles on the canvas and parsing the reply with the best result. The score
 * tests put a file's text into CommonParams::xmlText and then construct an XmlFacade, which takes
 * it from there, so the order of these two steps matters. ParamsGetter and CommonParams are shared
 * by the whole process, so the fixture sets the units before each test and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "Single/HistoryStarsController.h"
#include "Single/ScoreGeneratorSingle.h"
#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/XmlFacade.h"

namespace {

// Reads a data file whole, from SR_DATA_DIR if it is set and otherwise from the source tree. The
// name must begin with a slash, as in "/STDemo.xml", because nothing is put between directory and
// name. A file that cannot be opened gives an empty string.
std::string Shipped(const std::string& name) {
    const char* dir = std::getenv("SR_DATA_DIR");
    std::ifstream file(std::string(dir ? dir : SR_SOURCE_DIR "/data") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class SingleViewsTest : public ::testing::Test {
  protected:
    SingleViewsTest() {
        ParamsGetter::Instance().SetUnit(16);
        ParamsGetter::Instance().SetUnifiedLenght(200);
    }
    ~SingleViewsTest() override {
        ParamsGetter::ResetForTests();
        CommonParams::ResetForTests();
    }
};

TEST_F(SingleViewsTest, EverySongReadsIntoPositionsWhoseBubblesFitTheScreen) {
    for (const auto& [level, entry] : SingleModel::singleSongList) {
        const std::string title = entry.substr(0, entry.find('*'));
        const std::string file = entry.substr(entry.find('*') + 1);
        SCOPED_TRACE(file);
        CommonParams::Instance().xmlText = Shipped(file);
        XmlFacade score;
        ASSERT_TRUE(score.Succeeded()) << score.GetErrorMessage();
        EXPECT_EQ(score.GetWorkTitle(), title);
        ASSERT_TRUE(score.GetBeat());
        ScoreGeneratorSingle generator(score.GetBeat()->GetBeats(), score.GetBeat()->GetBeatType());
        const MeasureList positions = generator.Generate(score.GetMeasureList());
        // The generator must make one position out of each symbol group, so measures with 4 and 3
        // groups have to give 7 positions.
        std::size_t expected = 0;
        for (const auto& measure : score.GetMeasureList()) {
            expected += measure->GetMeasureSymbolList().size();
        }
        ASSERT_EQ(positions.size(), expected);
        int notes = 0;
        for (const auto& position : positions) {
            ASSERT_EQ(position->GetMeasureSymbolList().size(), 1u);
            // A bubble's staff of a quarter note is 120 wide; a longer one runs off the screen.
            EXPECT_EQ(position->GetMeasureLength(), 120);
            ASSERT_TRUE(position->GetHead()[0]);
            EXPECT_EQ(position->GetHead()[0]->GetSign(), "G");
            for (const auto& symbol : position->GetMeasureSymbolList()[0][0]) {
                // The cast gives null for a symbol that is not a Note, such as a rest, so only
                // real notes are counted.
                notes += std::dynamic_pointer_cast<Note>(symbol) ? 1 : 0;
            }
        }
        EXPECT_GE(notes, 20);
    }
}

TEST_F(SingleViewsTest, TheDrillTemplateGivesOnePositionOfANoteOverARest) {
    CommonParams::Instance().xmlText = Shipped("/STDemo.xml");
    XmlFacade score;
    ASSERT_TRUE(score.Succeeded());
    ScoreGeneratorSingle generator(score.GetBeat()->GetBeats(), score.GetBeat()->GetBeatType());
    const MeasureList positions = generator.Generate(score.GetMeasureList());
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0]->GetMeasureLength(), 120);
    // A beat count that is not a number gives an empty list.
    EXPECT_TRUE(ScoreGeneratorSingle("x", "4").Generate(score.GetMeasureList()).empty());
}

// The range follows from half the width: it begins 80 right of the left edge and ends 320 left of
// the right edge. For 1080 that is -540 + 80 = -460 and 540 - 320 = 220.
TEST_F(SingleViewsTest, BubblesStartInTheSpawnRangeOrAtItsLeftEndWhenItIsEmpty) {
    struct Case {
        float width;
        int low, end;
    };
    for (const Case c : {Case{1080, -460, 220}, Case{1440, -640, 400}, Case{600, -220, -20},
                         Case{300, -70, -170}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ScoreViewSingle::SpawnRange(c.width), std::make_pair(c.low, c.end));
        engine::Engine e;
        engine::GameObject& canvas = e.create("Canvas");
        ScoreViewSingle view({}, &canvas, {c.width, 1920});
        // The x is drawn at random, so one bubble could land inside the range by luck; twenty make
        // a wrong range likely to show.
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* bubble = view.DrawMeasure("C4*", view.Paragraph(), 0);
            ASSERT_TRUE(bubble);
            const float x = bubble->transform().localPosition().x;
            if (c.end > c.low) {
                EXPECT_GE(x, c.low);
                EXPECT_LT(x, c.end);
            } else {
                // At width 300 the end, -170, lies below the start, -70. No number can be drawn
                // from that, so the bubble goes to the start.
                EXPECT_EQ(x, c.low);
            }
            // Half the height of 1920 less 1184, so -224 whatever the width.
            EXPECT_EQ(bubble->transform().localPosition().y, 960 - 1184);
        }
    }
}

// A level may come as a number or as text but must be a whole number from 1 to 88. One bad or
// absent field rejects the whole reply, so there is never a result with just one of the two
// values.
TEST(HistoryStarsReplyTest, OnlyAnIntegerLevelOfTheTableIsAccepted) {
    struct Case {
        const char* body;
        std::optional<int> maxRight, level;
    };
    const Case cases[] = {
        {R"({"success":true,"result":{"maxRight":60,"level":"10"}})", 60, 10},
        {R"({"success":true,"result":{"maxRight":"12","level":3}})", 12, 3},
        {R"({"success":true,"result":{"maxRight":5,"level":88}})", 5, 88},
        {R"({"success":true,"result":{"maxRight":5,"level":89}})", {}, {}},
        {R"({"success":true,"result":{"maxRight":5,"level":0}})", {}, {}},
        {R"({"success":true,"result":{"maxRight":5,"level":"2.5"}})", {}, {}},
        {R"({"success":true,"result":{"maxRight":5,"level":1e3}})", {}, {}},
        {R"({"success":true,"result":{"maxRight":5,"level":"x"}})", {}, {}},
        {R"({"success":true,"result":{"level":4}})", {}, {}},
        {R"({"success":true,"result":{"maxRight":5,"level":99999999999}})", {}, {}},
        {R"({"success":true,"result":null})", {}, {}},
        {"not json", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto best = HistoryStarsController::ParseReply(c.body);
        // An ASSERT, because the lines below read the expected values, which exist only in the
        // accepted cases.
        ASSERT_EQ(best.has_value(), c.level.has_value());
        if (best) {
            EXPECT_EQ(best->maxRight, *c.maxRight);
            EXPECT_EQ(best->level, *c.level);
        }
    }
}

}  // namespace
