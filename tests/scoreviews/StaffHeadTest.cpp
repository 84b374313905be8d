/*
 * Checks where the views place clefs, key signatures and time signatures, without rendering a
 * pixel. Each test builds a Head or a Beat, lets its view add glyph objects under a container, and
 * compares the positions and sizes read back. The expected heights rest on a treble middle line at
 * 15u and a bass middle line at 5u.
 */
#include <gmock/gmock.h>

#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/BeatView.h"
#include "score/DrawSymbol/BeatViewRhythm.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/HeadView.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class StaffHeadTest : public ViewTest {
  protected:
    // The clef line is 2 for G and 4 for any other sign, so C passes 4 as well. The view is gone
    // on return, yet callers go on reading the object pointers in the result, so the glyph objects
    // must outlive the view that made them.
    std::vector<Drawn> DrawHead(const std::string& fifths, const std::string& sign) {
        auto& at = Container("HighHead");
        HeadView view(std::make_shared<Head>(fifths, sign, sign == "G" ? "2" : "4"), &at);
        return Glyphs(at);
    }

    static std::vector<Vec3> Positions(const std::vector<Drawn>& glyphs, char32_t glyph) {
        std::vector<Vec3> out;
        for (const auto& g : glyphs) {
            if (g.text == MusicGlyph::Text(glyph)) {
                out.push_back(g.position);
            }
        }
        return out;
    }
};

TEST_F(StaffHeadTest, ClefsStandOnTheirStaves) {
    const auto treble = DrawHead("0", "G");
    ASSERT_EQ(treble.size(), 1u);
    EXPECT_EQ(treble[0].position, (Vec3{3 * u / 2, 15 * u, 0}));
    EXPECT_EQ(treble[0].size, (Vec2{50, 50}));
    EXPECT_EQ(treble[0].object->getComponent<ui::Text>()->fontSize, 4 * u);
    EXPECT_FLOAT_EQ(treble[0].object->transform().localScale().x, 1);

    const auto bass = DrawHead("0", "F");
    EXPECT_EQ(Positions(bass, MusicGlyph::BassClef), (std::vector<Vec3>{{3 * u / 2, 147, 0}}));
    EXPECT_TRUE(DrawHead("0", "C").empty());
}

TEST_F(StaffHeadTest, KeySignaturesFollowTheOrderOfSharpsAndFlats) {
    const float x0 = static_cast<float>(u * 3.6);
    const float h = 13;
    const float e = 10 * u + u * 11 / 2 + 1.5f;
    std::vector<Vec3> sharps;
    // The steps follow the order F C G D A E B, counted from C5. F5 is step 3 and lands at e + 39;
    // A4 is step -2 and lands at e - 26.
    for (int i = 0; const int step : {3, 0, 4, 1, -2, 2, -1}) {
        sharps.push_back(
            {x0 + 20.f * static_cast<float>(i++), e + static_cast<float>(step) * h, 0});
    }
    EXPECT_EQ(Positions(DrawHead("9", "G"), MusicGlyph::Sharp), sharps);  // at most seven

    const float f = 10 * u + u * 11 / 2;
    EXPECT_EQ(Positions(DrawHead("-2", "G"), MusicGlyph::Flat),
              (std::vector<Vec3>{{x0, f, 0}, {x0 + 20, f + 3 * h, 0}}));

    // On the bass staff the same letters stand a unit lower, without the treble's 10u.
    const float bassE = u * 11 / 2 - u + 1.5f;
    EXPECT_EQ(Positions(DrawHead("2", "F"), MusicGlyph::Sharp),
              (std::vector<Vec3>{{x0, bassE + 3 * h, 0}, {x0 + 20, bassE, 0}}));
}

TEST_F(StaffHeadTest, KeySignatureAccidentalsShareOneSizeAtUnitThirtyTwo) {
    // The unit must change before the heads are drawn. At 32 a step is 16, so F5 stands at 320 +
    // 176 + 3 * 16 + 1.5 = 545.5, and the flat at step 0 at 320 + 176 = 496.
    ParamsGetter::Instance().SetUnit(32);
    const auto sharp = DrawHead("1", "G");
    ASSERT_EQ(sharp.size(), 2u);
    EXPECT_FLOAT_EQ(sharp[1].position.y, 545.5f);  // F5, 1.5 above the top line
    const auto flat = DrawHead("-1", "G");
    EXPECT_FLOAT_EQ(flat[1].position.y, 496);  // B4, one step above the middle line
    // Sharps and flats alike at the size of the accidentals beside notes (the rendered sizes
    // are compared where the glyphs are drawn).
    EXPECT_FLOAT_EQ(flat[1].object->transform().localScale().x,
                    sharp[1].object->transform().localScale().x);
}

TEST_F(StaffHeadTest, KeyThatIsNoNumberDrawsTheClefOnly) {
    EXPECT_EQ(DrawHead("two", "G").size(), 1u);
    // The lowest int has no positive counterpart, so the count has to be limited without negating
    // it first. Seven flats and the clef make eight.
    EXPECT_EQ(DrawHead("-2147483648", "G").size(), 8u);
}

TEST_F(StaffHeadTest, TimeSignatureNumbersStandASpaceAboveAndBelowEachMiddleLine) {
    auto& at = Container("Beat");
    BeatView::Create<BeatView>(std::make_shared<Beat>("3", "4"), &at);
    std::vector<std::pair<std::string, Vec3>> drawn;
    for (const auto& g : Glyphs(at)) {
        drawn.emplace_back(g.text, g.position);
        EXPECT_EQ(g.size, (Vec2{40, 40}));
    }
    const float x = 5 * u - 20;
    // ElementsAre fixes the order too: the treble pair comes before the bass pair, upper number
    // first.
    EXPECT_THAT(drawn, ::testing::ElementsAre(std::pair<std::string, Vec3>{"3", {x, 16 * u, 0}},
                                              std::pair<std::string, Vec3>{"4", {x, 14 * u, 0}},
                                              std::pair<std::string, Vec3>{"3", {x, 6 * u, 0}},
                                              std::pair<std::string, Vec3>{"4", {x, 4 * u, 0}}));
}

// Type 1 draws the treble pair, type 2 the bass pair, and type 3 nothing.
TEST_F(StaffHeadTest, RhythmTimeSignatureDrawsOneStaff) {
    for (const auto& [type, ys] : std::vector<std::pair<int, std::vector<float>>>{
             {1, {16 * u, 14 * u}}, {2, {6 * u, 4 * u}}, {3, {}}}) {
        auto& at = Container("Beat");
        BeatView::Create<BeatViewRhythm>(std::make_shared<Beat>("2", "4"), &at, type);
        std::vector<float> drawn;
        for (const auto& g : Glyphs(at)) {
            drawn.push_back(g.position.y);
            EXPECT_EQ(g.position.x, 5 * u - 20);
        }
        EXPECT_EQ(drawn, ys) << type;
    }
}

}  // namespace
