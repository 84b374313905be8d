/*
 * Builds whole pages, sets and measures from hand-made notes and checks where the views put them,
 * by looking up the created objects by path. FourSets supplies the measures; a ScoreView lays them
 * out in paragraphs, while the smaller tests build a SetView or MeasureView directly. Expected
 * positions are multiples of the unit, so the unit must be set before a view is constructed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/ScoreView.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

using engine::Vec3;

class WholeScoreTest : public ViewTest {
  protected:
    // Each set holds one treble and one bass quarter, so the four sets need equal widths. With
    // `head` the measure also carries a clef for both staves and a 4/4 time, which take room from
    // the sets.
    static std::shared_ptr<Measure> FourSets(bool head) {
        MeasureSymbolList sets;
        for (int i = 0; i < 4; ++i) {
            sets.push_back({SymbolList{MakeNote("C5")}, SymbolList{MakeNote("C3", 4, false)}});
        }
        auto measure = std::make_shared<Measure>(std::move(sets));
        measure->SetMeasureLength(800);
        if (head) {
            measure->SetHasHead(true);
            measure->SetHead(std::make_shared<Head>("0", "G", "2"),
                             std::make_shared<Head>("0", "F", "4"));
            measure->SetHasBeat(true);
            measure->SetBeat(std::make_shared<Beat>("4", "4"));
        }
        return measure;
    }
};

TEST_F(WholeScoreTest, MeasureWithHeadAndTimeDividesTheRestIntoItsSets) {
    // Replaces the fixture's 26 before anything is drawn; the numbers below are worked out with
    // 32.
    ParamsGetter::Instance().SetUnit(32);
    auto& page = Container("Page");
    ScoreView view({{FourSets(true), FourSets(false)}, {FourSets(false)}}, &page, {1920}, {});
    std::vector<float> starts;
    for (int k = 1; k <= 4; ++k) {
        starts.push_back(page.find("Paragraph1/Measure1/Set" + std::to_string(k))
                             ->transform()
                             .localPosition()
                             .x);
    }
    // Head and time take 8 units, 256 of the 800. The remaining 544 divided by four sets is 136
    // each: 256, 392, 528, 664.
    EXPECT_EQ(starts, (std::vector<float>{256, 392, 528, 664}));
    // Without head and time the first set starts at the measure's left edge. The second measure
    // itself starts at 800, the length of the first.
    EXPECT_EQ(page.find("Paragraph1/Measure2/Set1")->transform().localPosition().x, 0);
    EXPECT_EQ(page.find("Paragraph1/Measure2")->transform().localPosition().x, 800);
    EXPECT_NE(page.find("Paragraph1/Measure1/HighHead"), nullptr);
    EXPECT_EQ(page.find("Paragraph1/Measure2/HighHead"), nullptr);
    // Paragraphs stack 22 units apart from the page's top.
    EXPECT_EQ(page.find("Paragraph2")->transform().anchoredPosition(),
              (engine::Vec2{250, -44.f * 32}));
    EXPECT_NE(page.find("Paragraph2")->getComponent<ui::Canvas>(), nullptr);
    // The symbols stand 2u into their slots, the treble staff 10u higher.
    EXPECT_EQ(page.find("Paragraph1/Measure1/Set1/HighNote1")->transform().localPosition(),
              (Vec3{64, 320, 0}));
    EXPECT_EQ(page.find("Paragraph1/Measure1/Set1/LowNote1")->transform().localPosition(),
              (Vec3{64, 0, 0}));
    EXPECT_EQ(Lines(*page.find("Paragraph1/Measure1/Lines")).size(), 14u);
}

TEST_F(WholeScoreTest, SetSlotsFollowTheFullerStaff) {
    auto& at = Container("Set1");
    // Three treble symbols against one bass symbol divide the 300 into slots of 100. The bass note
    // takes the first slot, and its staff gets no objects for the other two.
    SetView view({SymbolList{MakeNote("C5"), MakeNote("D5"), MakeNote("E5")},
                  SymbolList{MakeNote("C3", 4, false)}},
                 &at, 300);
    EXPECT_EQ(at.find("HighNote2")->transform().localPosition().x, 100 + 2 * u);
    EXPECT_EQ(at.find("HighNote3")->transform().localPosition().x, 200 + 2 * u);
    EXPECT_EQ(at.find("LowNote1")->transform().localPosition().x, 2 * u);
    EXPECT_EQ(at.find("LowNote2"), nullptr);
}

TEST_F(WholeScoreTest, MeasureWithoutSetsDrawsOnlyItsLines) {
    auto& at = Container("Measure1");
    // No sets means a set count of zero to divide the width by. The finite check on the lines
    // would catch a position or size spoiled by such a division.
    auto empty = std::make_shared<Measure>(MeasureSymbolList{});
    empty->SetMeasureLength(400);
    MeasureView view(empty, &at);
    // Stops the test if the count differs, since the next line reads children()[0].
    ASSERT_EQ(at.transform().children().size(), 1u);
    EXPECT_EQ(at.transform().children()[0]->gameObject().name(), "Lines");
    EXPECT_EQ(Lines(*at.find("Lines")).size(), 14u);
    for (const auto& line : Lines(*at.find("Lines"))) {
        EXPECT_TRUE(std::isfinite(line.position.x) && std::isfinite(line.size.x));
    }
}

}  // namespace
