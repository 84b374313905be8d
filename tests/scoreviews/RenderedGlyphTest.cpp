#include <map>
#include <optional>
#include <vector>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/ui/Canvas.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/HeadView.h"
#include "score/DrawSymbol/NoteView.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

// Draws views on a canvas of one screen pixel per unit and finds where their ink landed.
class RenderedGlyphTest : public ViewTest {
  protected:
    static constexpr int kSize = 600;

    void SetUp() override {
        ViewTest::SetUp();
        auto opened = canvas::CanvasRenderer::open();
        if (!opened) {
            GTEST_SKIP() << opened.error();
        }
        renderer = std::move(*opened);
        engine.setScreenSize({kSize, kSize});
        auto& canvasObject = engine.create("Canvas");
        auto& c = canvasObject.addComponent<ui::Canvas>();
        c.referenceResolution = {kSize, kSize};
        c.fitToScreen();
        // A container whose origin is the screen's lower-left corner.
        container = &engine.create("HighNote01", &canvasObject.transform());
        container->transform().setLocalPosition({-kSize / 2.f, -kSize / 2.f, 0});
    }

    // Which pixels of the screen are dark (y up).
    std::vector<bool> Dark() {
        render::Frame frame(kSize, kSize);
        renderer->draw(engine, frame, render::Color::white());
        std::vector<bool> out(kSize * kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                out[static_cast<size_t>(y * kSize + x)] = frame.at(x, kSize - 1 - y).r <= 128;
            }
        }
        return out;
    }

    // Bounds of the pixels of a box for which inked holds.
    template <class Inked>
    static std::optional<engine::Rect> Bounds(const engine::Rect& box, Inked inked) {
        std::optional<engine::Rect> found;
        for (int y = std::max(0, static_cast<int>(box.y));
             y < std::min(kSize, static_cast<int>(box.yMax())); ++y) {
            for (int x = std::max(0, static_cast<int>(box.x));
                 x < std::min(kSize, static_cast<int>(box.xMax())); ++x) {
                if (!inked(static_cast<size_t>(y * kSize + x))) {
                    continue;
                }
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                if (!found) {
                    found = engine::Rect{fx, fy, 1, 1};
                    continue;
                }
                const float x0 = std::min(found->x, fx), y0 = std::min(found->y, fy);
                const float x1 = std::max(found->xMax(), fx + 1);
                const float y1 = std::max(found->yMax(), fy + 1);
                found = engine::Rect{x0, y0, x1 - x0, y1 - y0};
            }
        }
        return found;
    }

    // Bounds of the dark pixels inside a box, in screen coordinates (y up).
    std::optional<engine::Rect> Ink(const engine::Rect& box) {
        const auto dark = Dark();
        return Bounds(box, [&](size_t i) { return dark[i]; });
    }

    // Bounds of the pixels an object alone makes dark.
    std::optional<engine::Rect> InkOf(engine::GameObject& object) {
        const auto with = Dark();
        object.setActive(false);
        const auto without = Dark();
        object.setActive(true);
        return Bounds({0, 0, kSize, kSize}, [&](size_t i) { return with[i] && !without[i]; });
    }

    std::unique_ptr<canvas::CanvasRenderer> renderer;
    engine::GameObject* container = nullptr;
};

TEST_F(RenderedGlyphTest, HeadIsCentredBetweenItsStemPositionsAndFillsAStaffSpace) {
    container->transform().setLocalPosition({-kSize / 2.f + 100, -kSize / 2.f + 100, 0});
    auto note = MakeNote("C5", 1);  // a whole note: the head alone
    SymbolView::Create<NoteView>(note, 200, u, container);
    // Midway between an up stem (u / 2 right of the head's x) and a down stem (3u / 4 - 1 left).
    const float x = 100 + u + (u / 2 - (3 * u / 4 - 1)) / 2.f, y = 100 + 5 * u + 13;
    const auto ink = Ink({x - 40, y - 40, 80, 80});
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->x + ink->w / 2, x, 1.5f);
    EXPECT_NEAR(ink->y + ink->h / 2, y, 2);
    // A staff space and about a line: heads in spaces touch the lines around them.
    EXPECT_NEAR(ink->h, u + 3, 2);
}

TEST_F(RenderedGlyphTest, KeySignaturesUseTheSizeOfAccidentalsOnNotesAndKeepThemApart) {
    // The accidentals beside notes, as a reference.
    std::map<char32_t, float> noteHeight;
    for (const auto& [word, glyph] :
         {std::pair{"sharp", MusicGlyph::Sharp}, std::pair{"flat", MusicGlyph::Flat}}) {
        auto& at = engine.create("HighNote02", &container->transform());
        at.transform().setLocalPosition({300, 0, 0});
        SymbolView::Create<NoteView>(MakeNote("C5", 1, true, word), 200, u, &at);
        const auto found = GlyphsOf(at, glyph);
        ASSERT_EQ(found.size(), 1u);
        const auto ink = InkOf(*found[0].object);
        ASSERT_TRUE(ink);
        noteHeight[glyph] = ink->h;
        at.setActive(false);
    }
    for (const char* sign : {"G", "F"}) {
        for (int fifths = -7; fifths <= 7; ++fifths) {
            auto& at = engine.create("HighHead", &container->transform());
            HeadView(std::make_shared<Head>(std::to_string(fifths), sign, "2"), &at);
            const char32_t glyph = fifths > 0 ? MusicGlyph::Sharp : MusicGlyph::Flat;
            const auto accidentals = GlyphsOf(at, glyph);
            ASSERT_EQ(accidentals.size(), static_cast<size_t>(std::abs(fifths)));
            std::optional<engine::Rect> previous;
            for (const auto& accidental : accidentals) {
                const auto ink = InkOf(*accidental.object);
                ASSERT_TRUE(ink) << sign << fifths;
                EXPECT_NEAR(ink->h, noteHeight[glyph], 1.5f) << sign << fifths;
                if (previous) {
                    EXPECT_GE(ink->x - previous->xMax(), 1) << sign << fifths;
                }
                previous = ink;
            }
            at.setActive(false);
        }
    }
}

TEST_F(RenderedGlyphTest, AccidentalStandsBetweenTheBarLineAndADownStem) {
    container->transform().setLocalPosition({-kSize / 2.f + 100, -kSize / 2.f + 100, 0});
    auto note = MakeNote("C5", 1, true, "sharp");
    SymbolView::Create<NoteView>(note, 200, u, container);
    const float y = 100 + 5 * u + 13;
    const auto ink = Ink({100 - 30, y - 40, 30 + u - 3 * u / 4 + 1, 80});  // up to a down stem
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->x, 100 - 17);  // clear of a bar line 20 pixels to the left
    EXPECT_LE(ink->xMax(), 100 + u - 3 * u / 4 + 1);
    EXPECT_NEAR(ink->y + ink->h / 2, y, 3);
}

TEST_F(RenderedGlyphTest, ClefsSitOnTheirLines) {
    HeadView(std::make_shared<Head>("0", "G", "2"), container);
    const auto treble = Ink({0, 9 * u, 4 * u, 11 * u});
    ASSERT_TRUE(treble);
    // The treble clef's curl circles the G line (14u); it reaches below and above the staff.
    EXPECT_NEAR(treble->y, 14 * u - 0.635f * 4 * u, 3);
    EXPECT_NEAR(treble->yMax(), 14 * u + 1.196f * 4 * u, 3);

    HeadView(std::make_shared<Head>("0", "F", "4"), container);
    const auto bass = Ink({0, 0, 4 * u, 9 * u});
    ASSERT_TRUE(bass);
    EXPECT_NEAR(bass->yMax(), 6 * u + 0.263f * 4 * u, 3);  // the F line is the fourth line
}

}  // namespace
