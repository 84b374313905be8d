/*
 * Draws notes through NoteView in a bare scene and checks the ties that come out. Notes marked
 * "start" put a TieView into the tieViewList of BaseCommonParamsFlow, later notes add to it or
 * close it, and a closed tie leaves that list and stands as a Polyline under the measure. The
 * tests therefore read two places: the shared list for open ties and the measure's children for
 * finished ones. Notes have to be drawn from left to right, since each call changes the state the
 * next one meets. The last test checks the curve sampling by itself.
 */
#include <gmock/gmock.h>

#include "platform/ui/Polyline.h"
#include "score/DrawSymbol/BezierUtils.h"
#include "score/DrawSymbol/NoteView.h"
#include "score/DrawSymbol/TieView.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A measure under the measure parent, with one treble container per note.
class TieTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        measureParent = &engine.create("measureParent");
        measure = &engine.create("Measure1", &measureParent->transform());
    }

    // The view itself is not kept: what it did is read back from the scene and from the shared
    // list of open ties.
    void DrawAt(float x, const std::shared_ptr<Note>& note) {
        auto& at = engine.create("HighNote01", &measure->transform());
        at.transform().setLocalPosition({x, 10 * u, 0});
        SymbolView::Create<NoteView>(note, 200, u, &at);
    }

    // The types are "start", "stop" or both, for a note in the middle of a chain.
    static std::shared_ptr<Note> Tied(const std::string& pitch, std::vector<std::string> types) {
        auto note = MakeNote(pitch);
        note->RealSolFaName("mi");
        note->TieList() = std::move(types);
        return note;
    }

    std::vector<ui::Polyline*> Ties() const {
        std::vector<ui::Polyline*> out;
        // A tie belongs to its closing note's measure.
        EXPECT_EQ(measureParent->transform().childCount(), 1);
        for (auto* child : measure->transform().children()) {
            if (auto* line = child->gameObject().getComponent<ui::Polyline>()) {
                EXPECT_EQ(child->gameObject().name(), "TiedLine(Clone)");
                out.push_back(line);
            }
        }
        return out;
    }

    // Returned by reference so that a test can also empty the list. Copy the shared_ptr out of it
    // before drawing the closing note, because closing removes the entry.
    std::vector<std::shared_ptr<TieView>>& open() {
        return BaseCommonParamsFlow::Instance().tieViewList;
    }

    engine::GameObject* measureParent = nullptr;
    engine::GameObject* measure = nullptr;
};

TEST_F(TieTest, TieAboveDownStemsArchesByAFifthOfItsLength) {
    // 260 for the container, 130 for the B4 line and three steps of 13 up to E5 give 429. The tie
    // starts 15 above that, at 444.
    const float headY = 10 * u + 5 * u + 39;  // E5 in the measure's parent frame
    DrawAt(0, Tied("E5", {"start"}));
    ASSERT_EQ(open().size(), 1u);
    const auto tie = open()[0];
    EXPECT_TRUE(tie->IsUp());
    EXPECT_EQ(tie->Point(), (std::vector<Vec3>{{u, headY + 15, 0}}));

    DrawAt(200, Tied("E5", {"stop"}));
    EXPECT_TRUE(open().empty());
    // The ends are 200 apart, so the middle point rises 200 / 5 = 40, from 444 to 484.
    EXPECT_EQ(tie->Point(),
              (std::vector<Vec3>{
                  {u, headY + 15, 0}, {u + 100, headY + 15 + 40, 0}, {u + 200, headY + 15, 0}}));
    const auto ties = Ties();
    ASSERT_EQ(ties.size(), 1u);
    ASSERT_EQ(ties[0]->points.size(), 50u);
    EXPECT_EQ(ties[0]->points.back(), (Vec2{u + 200, headY + 15}));
}

TEST_F(TieTest, UpStemsHangTheTieBelowAndAHigherNoteOnTheWayRaisesAnArchAbove) {
    DrawAt(0, Tied("G4", {"start"}));
    EXPECT_FALSE(open()[0]->IsUp());
    EXPECT_FLOAT_EQ(open()[0]->Point()[0].y, 10 * u + 5 * u - 26 - 15);
    // Drops the unfinished G4 tie, so that open()[0] below is the one E5 starts.
    open().clear();

    const float e5 = 10 * u + 5 * u + 39;
    const float g5 = e5 + 26;
    DrawAt(0, Tied("E5", {"start"}));
    DrawAt(200, MakeNote("G5"));
    const auto tie = open()[0];
    // A note between the two ends adds its own point to the open tie when it stands higher: G5 is
    // at 455, its point at 470. On closing, the middle ends up 30 above that, at 500.
    EXPECT_EQ(tie->Point().back(), (Vec3{u + 200, g5 + 15, 0}));
    DrawAt(400, Tied("E5", {"stop"}));
    EXPECT_EQ(
        tie->Point(),
        (std::vector<Vec3>{{u, e5 + 15, 0}, {u + 200, g5 + 15 + 30, 0}, {u + 400, e5 + 15, 0}}));
}

TEST_F(TieTest, LongTiesArchNoHigherThanATieOverTwoQuarters) {
    const float headY = 10 * u + 5 * u + 39;
    DrawAt(0, Tied("E5", {"start"}));
    const auto tie = open()[0];
    DrawAt(600, Tied("E5", {"stop"}));
    // A fifth of 600 would be 120; the rise stays at the 40 that a length of 200 gives.
    EXPECT_EQ(tie->Point()[1], (Vec3{u + 300, headY + 15 + 40, 0}));
}

TEST_F(TieTest, ClosingNoteWithoutAnOpenTieDrawsNothing) {
    DrawAt(0, Tied("E5", {"stop"}));
    EXPECT_TRUE(Ties().empty());
    EXPECT_TRUE(open().empty());
}

TEST_F(TieTest, ANoteThatEndsOneTieAndStartsTheNextClosesTheOlderOne) {
    DrawAt(0, Tied("E5", {"start"}));
    // "stop" has to act before "start" takes effect, or the note could close the tie it has just
    // opened. The x of the remaining open tie shows that it is the new one.
    DrawAt(200, Tied("E5", {"stop", "start"}));
    EXPECT_EQ(Ties().size(), 1u);
    ASSERT_EQ(open().size(), 1u);
    EXPECT_FLOAT_EQ(open()[0]->Point()[0].x, u + 200);
    DrawAt(400, Tied("E5", {"stop"}));
    EXPECT_EQ(Ties().size(), 2u);
    EXPECT_TRUE(open().empty());
}

TEST(BezierUtils, SamplesEndOnTheEndPointAndLeaveTheStartOut) {
    const Vec3 a{0, 0, 0}, b{10, 20, 0}, c{30, 20, 0}, d{40, 0, 0};
    // Sample i of n lies at t = (i + 1) / n, so one sample is the end point and zero samples give
    // an empty list.
    EXPECT_EQ(BezierUtils::GetThreePowerBeizerList(a, b, c, d, 1), (std::vector<Vec3>{d}));
    EXPECT_TRUE(BezierUtils::GetThreePowerBeizerList(a, b, c, d, 0).empty());
    const auto cubic = BezierUtils::GetThreePowerBeizerList(a, b, c, d, 2);
    EXPECT_EQ(cubic[0], (Vec3{20, 15, 0}));  // t = 1/2: (a + 3b + 3c + d) / 8
    // Three control points make this a quadratic curve: (a + 2b + d) / 4 gives x = (0 + 20 + 40) /
    // 4 = 15 and y = 40 / 4 = 10.
    EXPECT_EQ(BezierUtils::GetCubicBeizerList(a, b, d, 2)[0], (Vec3{15, 10, 0}));
    EXPECT_EQ(BezierUtils::GetLineBeizerList(a, d, 4)[1], (Vec3{20, 0, 0}));
}

}  // namespace
