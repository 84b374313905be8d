/*
 * Loads the standard fonts and checks how text is broken into lines, aligned, fitted, measured and
 * finally drawn. Runs and settings go into TextLayout, which returns glyphs with origin, size,
 * style and colour; drawText then paints them through a Painter. Most tests stop at the laid-out
 * glyphs, and only those about ink on the frame go on to draw. The library and its font ids are
 * static and shared by the tests of a suite, so expected sizes are mostly taken from the loaded
 * font itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/StandardFonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextPainter.h"

namespace render {
namespace {

class TextTest : public ::testing::Test {
  protected:
    // Loading fonts is done once per suite rather than per test. The parameterised fixtures below
    // inherit this pair, so each of their suites creates and deletes its own library and refills
    // fonts.
    static void SetUpTestSuite() {
        library = new FontLibrary();
        fonts = loadStandardFonts(*library);
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the font ids
    // without checking them again.
    void SetUp() override { ASSERT_TRUE(fonts.ok()) << fonts.error; }

    TextSettings settings(float size, FontId font = kNoFont) const {
        TextSettings s;
        // kNoFont selects the text font, so only tests with music glyphs need to name a font.
        s.font = font == kNoFont ? fonts.text : font;
        s.fontSize = size;
        return s;
    }
    // The run carries its own size, separate from the base size in settings(); callers pass the
    // same value to both unless they test the difference.
    static std::vector<TextRun> runs(const std::string& text, float size,
                                     Color color = Color::black()) {
        return {TextRun{text, color, size, kGlyphRegular}};
    }
    // Bounding box of inked pixels of a frame cleared to transparent.
    static RectI ink(const Frame& frame) {
        // Starting with x1 at -1 marks a frame without ink, which returns an empty rect. The alpha
        // limit of 40 ignores faint edge pixels. Width counts both end columns: ink in columns
        // 3..5 gives x 3 and width 3.
        int x0 = frame.width(), y0 = frame.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.at(x, y).a > 40) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        return x1 < 0 ? RectI{} : RectI{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // Lines of a layout: the distinct baselines, in order.
    static std::vector<float> baselines(const LaidOutText& t) {
        // Compares only with the last entry, so it relies on glyphs coming line by line. A line
        // without glyphs adds nothing here, so lineCount can be larger than this list.
        std::vector<float> ys;
        for (const PlacedGlyph& g : t.glyphs) {
            if (ys.empty() || g.origin.y != ys.back()) {
                ys.push_back(g.origin.y);
            }
        }
        return ys;
    }

    static FontLibrary* library;
    static StandardFonts fonts;
};

FontLibrary* TextTest::library = nullptr;
StandardFonts TextTest::fonts;

TEST(StandardFontsTest, MissingFontNamesThePackageToInstall) {
    FontLibrary lib;
    // Only one path is replaced in each half and the rest keep their defaults, so the error must
    // point to that font. The second load uses the same library, so it also has to work after the
    // failed first one.
    FontPaths noText;
    noText.textFont = "/nonexistent/wqy.ttc";
    const StandardFonts a = loadStandardFonts(lib, noText);
    EXPECT_FALSE(a.ok());
    EXPECT_NE(a.error.find("fonts-wqy-microhei"), std::string::npos) << a.error;
    FontPaths noMusic;
    noMusic.lilypondRoot = "/nonexistent";
    const StandardFonts b = loadStandardFonts(lib, noMusic);
    EXPECT_FALSE(b.ok());
    EXPECT_NE(b.error.find("lilypond-fonts"), std::string::npos) << b.error;
}

TEST_F(TextTest, MusicCodePointsResolveByGlyphName) {
    const FontFace* music = library->face(fonts.music);
    ASSERT_NE(music, nullptr);
    FT_Face face = music->handle();
    // Goes from code point to glyph index and back to the name stored in the font, so a mapping to
    // a wrong but existing glyph is caught. The zeroed buffer leaves an empty name, and so a
    // mismatch, if the lookup yields nothing.
    for (const MusicGlyphName& n : musicGlyphNames()) {
        const std::uint32_t index = music->glyphIndex(n.codePoint);
        char name[64] = {};
        FT_Get_Glyph_Name(face, index, name, sizeof name);
        EXPECT_STREQ(name, n.name);
    }
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        // Index 0 is the font's missing-glyph entry.
        EXPECT_NE(music->glyphIndex(digit), 0u);
    }
}

// One glyph and where its ink should be. With y down, values above the baseline are negative: the
// clef's top of -1.196 em is about 96 pixels above the pen at size 80.
struct GlyphBoxCase {
    const char* name;
    std::string text;
    bool music;
    // Expected ink relative to the pen on the baseline, in em (y down).
    float left, top, right, bottom;
};

void PrintTo(const GlyphBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class GlyphLandsInItsBox : public TextTest, public ::testing::WithParamInterface<GlyphBoxCase> {};

TEST_P(GlyphLandsInItsBox, InkMatchesTheFontOutline) {
    const GlyphBoxCase& c = GetParam();
    constexpr float kSize = 80.0f;
    Frame frame(400, 400);
    frame.clear(Color::transparent());
    Painter painter(frame);
    TextLayout layout(*library);
    TextSettings s = settings(kSize, c.music ? fonts.music : fonts.text);
    // The rect starts at 100, 100 in a 400 x 400 frame, so ink that leaves the rect is still on
    // the frame and gets measured. Taking the pen from the layout keeps this check on the drawing
    // alone, whatever the alignment.
    const LaidOutText laid = layout.layout(runs(c.text, kSize), s, {100, 100, 300, 300});
    ASSERT_EQ(laid.glyphs.size(), 1u);
    const Vec2 pen = laid.glyphs[0].origin;
    drawText(painter, *library, laid);
    const RectI box = ink(frame);
    ASSERT_FALSE(box.empty());
    // In pixels, about 0.03 em at this size: enough for edge smoothing and the ink threshold, too
    // little to hide a wrong offset.
    const float tolerance = 2.5f;
    EXPECT_NEAR(box.x, pen.x + c.left * kSize, tolerance) << c.name;
    EXPECT_NEAR(box.right(), pen.x + c.right * kSize, tolerance) << c.name;
    EXPECT_NEAR(box.y, pen.y + c.top * kSize, tolerance) << c.name;
    EXPECT_NEAR(box.bottom(), pen.y + c.bottom * kSize, tolerance) << c.name;
}

// The final lambda names each test after its case. GoogleTest needs these names to be unique and
// made of letters and digits, so a new case must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, GlyphLandsInItsBox,
    ::testing::Values(
        // Outlines from the fonts' own metrics (upem 1000 for Emmentaler).
        GlyphBoxCase{"FilledHead", "\uE12D", true, 0.0f, -0.136f, 0.326f, 0.136f},
        GlyphBoxCase{"TrebleClef", "\uE19E", true, 0.0f, -1.196f, 0.67f, 0.635f},
        GlyphBoxCase{"Flat", "\uE114", true, 0.0f, -0.465f, 0.21f, 0.163f},
        GlyphBoxCase{"Chinese", "音", false, 0.02f, -0.82f, 0.97f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ChineseBreaksBetweenAnyCharactersAndLatinAtSpaces) {
    TextLayout layout(*library);
    const FontFace& face = *library->face(fonts.text);
    const float size = 20.0f;
    // Measured from the font, so the expected breaks hold for whatever ideograph width it has. A
    // line of 4.5 advances takes four characters but not five, so eight characters make two lines.
    const float ideograph = face.advance(face.glyphIndex(U'练'), size);
    // Room for four ideographs a line.
    const RectF rect{0, 0, ideograph * 4.5f, 500};
    const LaidOutText chinese = layout.layout(runs("当前正在练习小节", size), settings(size), rect);
    EXPECT_EQ(chinese.lineCount, 2);
    EXPECT_EQ(baselines(chinese).size(), 2u);
    EXPECT_LE(chinese.width, rect.width);

    const LaidOutText latin =
        layout.layout(runs("hello world again", size), settings(size), {0, 0, size * 4.0f, 500});
    ASSERT_EQ(latin.lineCount, 3);
    // Each line starts with the first letter of a word.
    const std::vector<float> ys = baselines(latin);
    // firsts.size() doubles as the index of the line being looked for: the first glyph on that
    // baseline is stored, which moves the search to the next line. A space carried over to the
    // start of a line would be stored instead of the letter and fail the comparison.
    std::vector<std::uint32_t> firsts;
    for (const PlacedGlyph& g : latin.glyphs) {
        if (firsts.size() < ys.size() && g.origin.y == ys[firsts.size()]) {
            firsts.push_back(g.glyph);
        }
    }
    EXPECT_EQ(firsts, (std::vector<std::uint32_t>{face.glyphIndex(U'h'), face.glyphIndex(U'w'),
                                                  face.glyphIndex(U'a')}));

    // No-break spaces keep words on one line; a word longer than the line still breaks.
    EXPECT_EQ(
        layout.layout(runs("hello\u00A0world", size), settings(size), {0, 0, size * 4.0f, 500})
            .lineCount,
        2);
    // Three line feeds make four lines; the empty one between b and c counts too.
    EXPECT_EQ(layout.layout(runs("a\nb\n\nc", size), settings(size), {0, 0, 500, 500}).lineCount,
              4);
    // Closing punctuation stays with the character before it.
    const LaidOutText punct =
        layout.layout(runs("当前正在，练习", size), settings(size), {0, 0, ideograph * 4.5f, 500});
    // Four characters would fit, but the comma would then open the second line. The fourth
    // character moves down with it, leaving three glyphs on the first line, so glyph 3 is the
    // first on the second baseline.
    ASSERT_EQ(punct.lineCount, 2);
    EXPECT_EQ(punct.glyphs[3].glyph, face.glyphIndex(U'在'));
    EXPECT_EQ(punct.glyphs[3].origin.y, baselines(punct)[1]);
}

// Expected position as a share of the free space. With 0.5 and a block of width w in the 300-wide
// rect, the left edge is 10 + 0.5 * (300 - w).
struct AlignCase {
    HorizontalAlign h;
    VerticalAlign v;
    float expectLeft;  // of the ink's span, fraction of the free width
    float expectTop;   // of the block, fraction of the free height
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << static_cast<int>(c.h) << "x" << static_cast<int>(c.v);
}

class Alignment : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheRect) {
    const AlignCase& c = GetParam();
    TextLayout layout(*library);
    TextSettings s = settings(20);
    s.horizontal = c.h;
    s.vertical = c.v;
    const RectF rect{10, 20, 300, 200};
    const LaidOutText t = layout.layout(runs("小节 12", 20), s, rect);
    ASSERT_FALSE(t.glyphs.empty());
    const FontMetrics m = library->face(fonts.text)->metrics(20);
    // The text fits on one line, so the first glyph's origin is also the left edge of the block.
    // Subtracting the ascender from the baseline gives the top of the line.
    EXPECT_NEAR(t.glyphs.front().origin.x, rect.x + c.expectLeft * (rect.width - t.width), 0.01);
    const float top = t.glyphs.front().origin.y - m.ascender;
    EXPECT_NEAR(top, rect.y + c.expectTop * (rect.height - t.height), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    All, Alignment,
    ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Upper, 0, 0},
                      AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                      AlignCase{HorizontalAlign::Right, VerticalAlign::Lower, 1, 1}));

TEST_F(TextTest, LineSpacingAndTruncation) {
    TextLayout layout(*library);
    const FontMetrics m = library->face(fonts.text)->metrics(20);
    TextSettings s = settings(20);
    s.lineSpacing = 1.5f;
    const LaidOutText t = layout.layout(runs("一\n二\n三", 20), s, {0, 0, 200, 1000});
    const std::vector<float> ys = baselines(t);
    ASSERT_EQ(ys.size(), 3u);
    // The spacing factor scales the distance between baselines, not the glyphs.
    EXPECT_NEAR(ys[1] - ys[0], m.lineHeight * 1.5f, 0.01);
    s.truncate = true;
    // At spacing 1.5 two lines take at most 3 line heights and three take at least 4, so a height
    // of 3.2 keeps two and drops the third.
    EXPECT_EQ(layout.layout(runs("一\n二\n三", 20), s, {0, 0, 200, m.lineHeight * 3.2f}).lineCount,
              2);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    TextLayout layout(*library);
    TextSettings s = settings(30);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    const RectF rect{0, 0, 200, 60};
    const std::vector<TextRun> text = runs("当前正在练习：第三小节至第五小节", 30);
    // The size must lie strictly between the limits, otherwise the result could come from clamping
    // and not from the search.
    const LaidOutText fitted = layout.layout(text, s, rect);
    EXPECT_GT(fitted.fontSize, 8);
    EXPECT_LT(fitted.fontSize, 60);
    EXPECT_LE(fitted.height, rect.height);
    // One size larger does not fit.
    TextSettings larger = settings(fitted.fontSize + 1);
    // The run's size has to go up along with the base size, since glyphs take their size from the
    // run. These settings do not ask for best fit, so the text stays at the larger size and
    // overflows.
    const std::vector<TextRun> bigger = runs(text[0].text, fitted.fontSize + 1);
    const LaidOutText over = layout.layout(bigger, larger, rect);
    EXPECT_GT(over.height, rect.height);
    // Short text grows to the maximum; run sizes scale with the base size.
    const LaidOutText short_ = layout.layout(runs("好", 30), s, {0, 0, 500, 500});
    EXPECT_EQ(short_.fontSize, 60);
    ASSERT_EQ(short_.glyphs.size(), 1u);
    // The run had the base size of 30, so at a fitted base of 60 it becomes 30 * 60 / 30 = 60.
    EXPECT_EQ(short_.glyphs[0].size, 60);
    // Nothing fits: the minimum.
    EXPECT_EQ(layout.layout(text, s, {0, 0, 10, 5}).fontSize, 8);
}

TEST_F(TextTest, MeasureGivesPreferredSize) {
    TextLayout layout(*library);
    const FontFace& face = *library->face(fonts.text);
    // Preferred width is the plain sum of advances on an unbroken line, so the rect's width of 1
    // must not affect it. The height does follow the rect: a, a and b each take a line, and the
    // space adds none.
    const float expected = face.advance(face.glyphIndex(U'a'), 20) * 2 +
                           face.advance(face.glyphIndex(U' '), 20) +
                           face.advance(face.glyphIndex(U'b'), 20);
    const TextExtent e = layout.measure(runs("aa b", 20), settings(20), {0, 0, 1, 100});
    EXPECT_NEAR(e.width, expected, 0.01);
    EXPECT_NEAR(e.height, face.metrics(20).lineHeight * 3, 0.01);  // wrapped at width 1
}

TEST_F(TextTest, RunsKeepTheirColourAndSize) {
    TextLayout layout(*library);
    std::vector<TextRun> text{{"a", {255, 0, 0, 255}, 20, kGlyphRegular},
                              {"b", {0, 0, 255, 255}, 40, kGlyphBold}};
    const LaidOutText t = layout.layout(text, settings(20), {0, 0, 500, 500});
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_EQ(t.glyphs[0].color, Color(255, 0, 0, 255));
    EXPECT_EQ(t.glyphs[1].size, 40);
    EXPECT_EQ(t.glyphs[1].style, kGlyphBold);
    // One line: both on the baseline of the larger run.
    EXPECT_EQ(t.glyphs[0].origin.y, t.glyphs[1].origin.y);
    // The tallest run sets the baseline of the whole line; using the first run's 20 px ascender
    // would push the larger letter above the rect.
    EXPECT_NEAR(t.glyphs[0].origin.y, library->face(fonts.text)->metrics(40).ascender, 0.01);
}

TEST_F(TextTest, ScaledTextIsRenderedAtItsScreenSize) {
    Frame frame(300, 200);
    frame.clear(Color::transparent());
    Painter painter(frame);
    painter.setTransform(Transform2D::translation(10, 10) * Transform2D::scaling(0.45f, 0.45f));
    TextLayout layout(*library);
    drawText(painter, *library,
             layout.layout(runs("\uE12D", 128), settings(128, fonts.music), {0, 0, 400, 400}));
    // Rendered at 128 * 0.45 = 57.6 px and placed unfiltered at the scaled pen position.
    const RectI box = ink(frame);
    // The head is 0.326 em wide, so about 18.8 pixels at 57.6 px. Its outline starts at the pen,
    // which puts the left edge at the translation of 10.
    EXPECT_NEAR(box.width, 0.326f * 57.6f, 2.0f);
    EXPECT_NEAR(box.x, 10, 1.5f);
}

}  // namespace
}  // namespace render
