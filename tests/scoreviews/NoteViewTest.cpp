/*
 * Draws single notes, chords, beamed pairs and rests into empty containers and checks the position
 * and size of the glyphs and lines that appear there. Most expected values are written in terms of
 * the staff unit u, which is 26 here, with y growing upwards and the middle line at 5 * u = 130.
 * The arithmetic uses integer division on purpose, so 3 * u / 4 is 19 and u / 8 is 3. Beamed notes
 * must be grouped through SymbolNoteUtil before they are drawn.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "score/DrawSymbol/NoteView.h"
#include "score/DrawSymbol/RestView.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class NoteViewTest : public ViewTest {
  protected:
    // Callers mostly drop the returned view at once. What it drew stays in the container, and that
    // is what the tests inspect.
    std::unique_ptr<NoteView> Draw(const std::shared_ptr<Note>& note, engine::GameObject& at,
                                   int width = 200) {
        return SymbolView::Create<NoteView>(note, width, u, &at);
    }
};

// The expected heights of the ledger lines, in ascending order, because the test sorts what it
// finds before comparing.
struct LedgerCase {
    const char* pitch;
    bool treble;
    std::vector<float> ys;
};

// Adds the parameter interface to the shared fixture, so the drawing helpers stay available inside
// TEST_P.
class LedgerLines : public NoteViewTest, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(LedgerLines, StandTwoStepsApartBeyondTheStaff) {
    const auto& c = GetParam();
    auto& at = Container();
    auto note = MakeNote(c.pitch, 1, c.treble);  // whole notes: no stem among the lines
    Draw(note, at);
    std::vector<float> ys;
    // With u = 26 the line must start at -2 or further left and, less 5 px, reach at least 49.
    // These are bounds, not exact values, because the head's width changes the length.
    for (const auto& line : Lines(at)) {
        // At least from 3u / 4 + 9 left of the head's x to u / 2 + 10 right of it; a whole
        // note's wide head takes a longer line.
        EXPECT_LE(line.position.x, u - 3 * u / 4 - 9);
        EXPECT_GE(line.position.x + line.size.x - 5, u + u / 2 + 10);
        EXPECT_EQ(line.size.y, 5);
        ys.push_back(line.position.y);
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, c.ys);
}

// Treble lines begin at A5 (130 + 78 = 208) and C4 (130 - 78 = 52). B5 stands in the space above
// the first line and needs no second one, while C6 sits on the next at 234. The bass staff reaches
// the same heights with C4 and E2.
INSTANTIATE_TEST_SUITE_P(
    Views, LedgerLines,
    ::testing::Values(LedgerCase{"G5", true, {}}, LedgerCase{"A5", true, {208}},
                      LedgerCase{"B5", true, {208}}, LedgerCase{"C6", true, {208, 234}},
                      LedgerCase{"D4", true, {}}, LedgerCase{"C4", true, {52}},
                      LedgerCase{"A3", true, {26, 52}}, LedgerCase{"C4", false, {208}},
                      LedgerCase{"E2", false, {52}}));

TEST_F(NoteViewTest, HeadStandsAtTheStaffPositionOfItsShift) {
    for (const char* pitch : {"B4", "C5", "F5", "C4", "A3"}) {
        auto& at = Container();
        auto note = MakeNote(pitch);
        Draw(note, at);
        const auto heads = GlyphsOf(at, MusicGlyph::FilledHead);
        ASSERT_EQ(heads.size(), 1u) << pitch;
        EXPECT_EQ(heads[0].position, (Vec3{u, static_cast<float>(5 * u + note->GetShift()), 0}))
            << pitch;
    }
}

TEST_F(NoteViewTest, StemsGoUpBelowTheMiddleLineAndDownFromIt) {
    auto& low = Container();
    Draw(MakeNote("C4"), low);  // p = 52, stem up on the right of the head
    // Ledger lines are created before the stem, so index 1 is the stem.
    auto lowLines = Lines(low);
    ASSERT_EQ(lowLines.size(), 2u);  // the ledger line and the stem
    EXPECT_EQ(lowLines[1].position, (Vec3{u + u / 2, 52, 0}));
    EXPECT_EQ(lowLines[1].size, (Vec2{4, 7 * u / 2 + 4}));

    auto& high = Container();
    Draw(MakeNote("B4"), high);  // on the middle line: stem down on the left
    const auto highLines = Lines(high);
    ASSERT_EQ(highLines.size(), 1u);
    // A down stem's upper end is kept a little under the head's centre: 130 - 3 - 7 = 120. The
    // rectangle starts 91 lower, at 29, and is 95 tall, so it ends at 124.
    const float stemY = 130 - u / 8 - 7;
    EXPECT_EQ(highLines[0].position, (Vec3{u - 3 * u / 4 + 1, stemY - 7 * u / 2, 0}));
    EXPECT_EQ(highLines[0].size, (Vec2{4, 7 * u / 2 + 4}));
}

TEST_F(NoteViewTest, HeadGlyphFollowsTheNoteValue) {
    for (const auto& [type, glyph] :
         std::vector<std::pair<int, char32_t>>{{1, MusicGlyph::WholeHead},
                                               {2, MusicGlyph::HalfHead},
                                               {4, MusicGlyph::FilledHead},
                                               {16, MusicGlyph::FilledHead}}) {
        auto& at = Container();
        Draw(MakeNote("E5", type), at);
        EXPECT_EQ(GlyphsOf(at, glyph).size(), 1u) << type;
        // E5 lies inside the staff and has no ledger lines, so the only line that can appear is
        // the stem, which whole notes lack.
        EXPECT_EQ(Lines(at).size(), type == 1 ? 0u : 1u) << "stem of type " << type;
    }
}

TEST_F(NoteViewTest, AccidentalsStandJustLeftOfTheirHeadAndDotsBesideTheHead) {
    for (const auto& [word, glyph] :
         std::vector<std::pair<std::string, char32_t>>{{"sharp", MusicGlyph::Sharp},
                                                       {"flat", MusicGlyph::Flat},
                                                       {"natural", MusicGlyph::Natural}}) {
        auto& at = Container();
        auto note = MakeNote("F5", 4, true, word);
        Draw(note, at);
        const auto found = GlyphsOf(at, glyph);
        // For u = 26 the edge lies at 26 - 18 - 2 - 2 = 4, while the down stem begins at 8.
        ASSERT_EQ(found.size(), 1u) << word;
        // The position is the accidental's right edge: 2 px left of the head, whose ink starts
        // at a down stem's left edge.
        EXPECT_EQ(found[0].position, (Vec3{u - (3 * u / 4 - 1) - 2 - 2, 130 + 52, 0})) << word;
    }
    // An accidental word without a glyph of its own here adds nothing and does not disturb the
    // head.
    auto& plain = Container();
    Draw(MakeNote("F5", 4, true, "double-sharp"), plain);
    EXPECT_EQ(Glyphs(plain).size(), 1u);  // the head alone

    auto& dotted = Container();
    auto note = MakeNote("A4", 4);
    note->SetDot(1);
    Draw(note, dotted);
    const auto dots = GlyphsOf(dotted, MusicGlyph::Dot);
    ASSERT_EQ(dots.size(), 1u);
    // A4 stands in a space at y = 117, and the dot is placed 10 px above the head's centre, at
    // 127.
    EXPECT_EQ(dots[0].position, (Vec3{u + u + u / 2, 130 - 13 + 10, 0}));
}

TEST_F(NoteViewTest, UnbeamedEighthWithStemDownShowsTheDownFlagBackAlongTheStem) {
    auto& at = Container();
    Draw(MakeNote("D5", 8), at);
    const auto flags = GlyphsOf(at, U'\uE194');
    ASSERT_EQ(flags.size(), 1u);
    // The stem's upper end is at 146 and its lower end at 146 - 91 = 55. The flag's origin lies 39
    // px back up from there, at 94; for the up stem below it is likewise 39 px short of the tip.
    const float stemY = 130 + 26 - u / 8 - 7;
    EXPECT_EQ(flags[0].position, (Vec3{u - u / 8, stemY - 7 * u / 2 + 3 * u / 2, 0}));

    auto& up = Container();
    Draw(MakeNote("G4", 16), up);
    const auto upFlags = GlyphsOf(up, U'\uE191');
    ASSERT_EQ(upFlags.size(), 1u);
    EXPECT_EQ(upFlags[0].position, (Vec3{2 * u, 130 - 26 + 7 * u / 2 - 3 * u / 2, 0}));
}

TEST_F(NoteViewTest, ChordSecondsStandSideBySideAndWholeChordsHaveNoStems) {
    auto& at = Container();
    auto c4 = MakeNote("C4");
    c4->GetChordList() = {MakeNote("D4"), MakeNote("E4")};
    c4->SetHasChord(true);
    Draw(c4, at);
    std::vector<float> xs;
    for (const auto& head : GlyphsOf(at, MusicGlyph::FilledHead)) {
        xs.push_back(head.position.x);
    }
    // D4, a second above C4, stands right of the up stem, touching it from the other side.
    EXPECT_EQ(xs, (std::vector<float>{u, u + u / 2 + 3 * u / 4 - 1, u}));

    auto& whole = Container();
    auto e4 = MakeNote("E4", 1);
    e4->GetChordList() = {MakeNote("G4", 1), MakeNote("B4", 1, true, "flat")};
    e4->SetHasChord(true);
    Draw(e4, whole);
    EXPECT_EQ(GlyphsOf(whole, MusicGlyph::WholeHead).size(), 3u);
    EXPECT_EQ(GlyphsOf(whole, MusicGlyph::Flat).size(), 1u);
    // E4 to B4 lie within the staff, so a line found here could only be a stem.
    EXPECT_TRUE(Lines(whole).empty());
}

TEST_F(NoteViewTest, DottedEighthAndSixteenthShareTheSecondBeamOverTheEighthsLastQuarter) {
    auto eighth = MakeNote("E5", 8);
    eighth->SetDuration(0.75f);
    eighth->SetDot(1);
    auto sixteenth = MakeNote("E5", 16);
    eighth->SetBeam("begin");
    sixteenth->SetBeam("end");
    // Both notes are grouped, the beginning one first, before either is drawn, because the drawing
    // relies on the stem direction and the common beam height.
    SymbolNoteUtil::Instance().SetBeam(eighth);
    SymbolNoteUtil::Instance().SetBeam(sixteenth);
    ASSERT_FALSE(eighth->IsUpOrDown());
    // With u = 26 this is 39 + 130 - 91 = 78, and the second beam lies 19 px above it, at 97.
    const int end = 39 + 130 - 7 * u / 2;  // stems down, one stem length below E5
    ASSERT_EQ(eighth->GetEnd(), end);
    const int d = 3 * u / 4;  // the second beam sits above the main one for down stems
    const int beamX = u - 3 * u / 4 + 1;

    auto& first = Container("HighNote01");
    Draw(eighth, first, 150);
    auto& second = Container("HighNote02");
    Draw(sixteenth, second, 50);

    // Beam pieces are told from stems by their height of 7 px; a stem is far taller.
    const auto pieces = [](const engine::GameObject& at) {
        std::vector<std::pair<Vec3, Vec2>> out;
        for (const auto& line : Lines(at)) {
            if (line.size.y == 7) {
                out.emplace_back(line.position, line.size);
            }
        }
        return out;
    };
    using Piece = std::pair<Vec3, Vec2>;
    // In a slot of 150 px the main beam runs from the stem at 8 to 157, that is 7 px past the
    // slot's edge, so that it overlaps the next note's piece. The second beam starts at three
    // quarters of the slot, at 112, and ends at the same 157.
    EXPECT_THAT(pieces(first), ::testing::ElementsAre(
                                   Piece{{beamX, end, 0}, {150 - beamX + 7, 7}},
                                   Piece{{3 * 150 / 4, end + d, 0}, {150 - 3 * 150 / 4 + 7, 7}}));
    // These pieces run to x = 12, the right edge of the 4 px stem that starts at 8. The extra
    // piece from -15 to 12 reaches back into the previous slot, so the sixteenth has a visible
    // second beam on its left.
    EXPECT_THAT(pieces(second),
                ::testing::ElementsAre(Piece{{0, end, 0}, {beamX - 3 + 7, 7}},
                                       Piece{{beamX - 3 - 20, end + d, 0}, {20 + 7, 7}},
                                       Piece{{0, end + d, 0}, {beamX - 3 + 7, 7}}));
}

TEST_F(NoteViewTest, RestsStandOnTheMiddleLine) {
    for (const auto& [type, glyph] : std::vector<std::pair<int, char32_t>>{
             {1, U'\uE100'}, {2, U'\uE101'}, {4, U'\uE107'}, {8, U'\uE109'}, {16, U'\uE10A'}}) {
        auto& at = Container("LowNote01");
        auto rest = std::make_shared<Rest>();
        rest->SetType(type == 1   ? "whole"
                      : type == 2 ? "half"
                      : type == 4 ? "quarter"
                      : type == 8 ? "eighth"
                                  : "16th");
        SymbolView::Create<RestView>(rest, 200, u, &at);
        const auto found = GlyphsOf(at, glyph);
        ASSERT_EQ(found.size(), 1u) << type;
        EXPECT_EQ(found[0].position, (Vec3{u, 5 * u, 0}));
    }
    // A rest whose type was never set draws no glyph.
    auto& none = Container("LowNote02");
    SymbolView::Create<RestView>(std::make_shared<Rest>(), 200, u, &none);
    EXPECT_TRUE(Glyphs(none).empty());
}

TEST_F(NoteViewTest, HeadsAutoFitAtScaleFortyFiveHundredthsToTheSizeThatReachesBothStems) {
    auto& at = Container();
    Draw(MakeNote("C5"), at);
    const auto heads = GlyphsOf(at, MusicGlyph::FilledHead);
    ASSERT_EQ(heads.size(), 1u);
    const auto* text = heads[0].object->getComponent<ui::Text>();
    EXPECT_EQ(heads[0].object->name(), "SymbolMatrice(Clone)");
    EXPECT_EQ(text->font, ui::Text::Font::Music);
    EXPECT_EQ(text->fontSize, 4 * u);
    // The drawn width is font size times scale times 0.326 and should be 13 + 18 + 4 + 1 = 36 px,
    // which puts maxSize near 245. The half pixel of tolerance leaves room for a whole-number font
    // size.
    EXPECT_TRUE(text->bestFit);
    // A filled head is 0.326 em wide: from a down stem's left edge to an up stem's right edge,
    // and a pixel for its anti-aliased outline.
    EXPECT_NEAR(text->maxSize * 0.45f * 0.326f, u / 2 + 3 * u / 4 - 1 + 4 + 1, 0.5f);
    EXPECT_FLOAT_EQ(heads[0].object->transform().localScale().x, 0.45f);
    EXPECT_EQ(text->color, (engine::Color{36 / 255.f, 36 / 255.f, 36 / 255.f, 1}));
    // The plain note view draws its head without a judge.
    EXPECT_EQ(heads[0].object->getComponent<engine::BoxCollider2D>(), nullptr);
}

TEST_F(NoteViewTest, MissingTemplatesDrawNothingAndDoNotCrash) {
    CommonParams::Instance().SetMatriceSymbol("Matrices/Nope");
    CommonParams::Instance().SetMatriceLine("Matrices/Nope");
    auto& at = Container();
    // C6 as a sharpened eighth would need a head, ledger lines, a stem, a flag and an accidental,
    // so this one note goes through both the glyph and the line template.
    Draw(MakeNote("C6", 8, true, "sharp"), at);
    EXPECT_EQ(at.transform().childCount(), 0);
}

}  // namespace
