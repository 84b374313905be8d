/*
 * Draws shapes, images, masks and lines into a 40 x 40 transparent frame and checks single pixels
 * together with the total ink. For an opaque colour the ink equals the covered area in pixels, so
 * an edge that is slightly off shows up even where the sampled pixels look right. Clip and
 * transform are painter state that lasts from call to call, so a test that wants plain pixel
 * coordinates again has to set the transform back. The fill-amount tests run one check over a
 * table of cases on the same fixture.
 */
#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace render {
namespace {

constexpr Color kRed{255, 0, 0, 255};

class PainterTest : public ::testing::Test {
  protected:
    PainterTest() : frame(40, 40), painter(frame) { frame.clear(Color::transparent()); }

    int alpha(int x, int y) const { return frame.at(x, y).a; }
    // Sum of coverage over the frame, in pixels.
    double inkArea() const {
        // Translucent pixels count in part: ten pixels of alpha 128 add 10 * 128 / 255, about
        // 5.02.
        double sum = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                sum += alpha(x, y) / 255.0;
            }
        }
        return sum;
    }

    // Declared before painter because members are built in this order and painter is constructed
    // from frame.
    Frame frame;
    Painter painter;
};

// The rect spans x 5..14 and y 6..9. The four empty samples lie one pixel beyond each side, which
// catches an off-by-one at either end.
TEST_F(PainterTest, RectCoversExactlyItsPixels) {
    painter.fillRect({5, 6, 10, 4}, kRed);
    EXPECT_EQ(frame.at(5, 6), kRed);
    EXPECT_EQ(frame.at(14, 9), kRed);
    EXPECT_EQ(alpha(4, 6), 0);
    EXPECT_EQ(alpha(15, 6), 0);
    EXPECT_EQ(alpha(5, 5), 0);
    EXPECT_EQ(alpha(5, 10), 0);
    EXPECT_NEAR(inkArea(), 40.0, 0.01);
}

TEST_F(PainterTest, FractionalRectEdgesArePartlyCovered) {
    painter.fillRect({5.5f, 6, 10, 1}, kRed);
    // The span 5.5..15.5 covers half of pixel 5, nine whole pixels and half of pixel 15: 0.5 + 9 +
    // 0.5 = 10.
    EXPECT_NEAR(alpha(5, 6), 128, 2);
    EXPECT_EQ(alpha(6, 6), 255);
    EXPECT_NEAR(alpha(15, 6), 128, 2);
    EXPECT_NEAR(inkArea(), 10.0, 0.05);
}

TEST_F(PainterTest, SourceOverBlendsTranslucentColour) {
    frame.clear(Color::white());
    painter.fillRect({0, 0, 4, 4}, {0, 0, 255, 128});
    const Color c = frame.at(1, 1);
    // Blue at 128 / 255 lets about half of the white through: red is 255 * 127 / 255 = 127, while
    // blue stays full and the frame stays opaque.
    EXPECT_NEAR(c.r, 127, 2);
    EXPECT_NEAR(c.b, 255, 1);
    EXPECT_EQ(c.a, 255);
}

TEST_F(PainterTest, ClipLimitsDrawing) {
    painter.setClip({10, 10, 5, 5});
    painter.fillRect({0, 0, 40, 40}, kRed);
    // The circle reaches beyond the whole clip, so both shapes fill the same 5 x 5 pixels, and
    // opaque paint over opaque paint adds no ink.
    painter.fillCircle({12, 12}, 20, kRed);
    EXPECT_NEAR(inkArea(), 25.0, 0.01);
    EXPECT_EQ(alpha(9, 10), 0);
    EXPECT_EQ(alpha(10, 10), 255);
}

TEST_F(PainterTest, ClipToALocalRectUnderTheTransform) {
    // The clip is fixed in frame pixels when clipTo runs, and a second call intersects with the
    // first. Local 2 maps to 10 + 2 * 2 = 14 and the far edge stays at 20, leaving 6 * 6 = 36
    // pixels. Clearing the transform afterwards must not move the clip.
    painter.setTransform(Transform2D::translation(10, 10) * Transform2D::scaling(2, 2));
    painter.clipTo({0, 0, 5, 5});    // pixels 10..20
    painter.clipTo({2, 2, 50, 50});  // narrows to 14..20
    painter.setTransform({});
    painter.fillRect({0, 0, 40, 40}, kRed);
    EXPECT_NEAR(inkArea(), 36.0, 0.01);
    EXPECT_EQ(alpha(14, 14), 255);
    EXPECT_EQ(alpha(13, 14), 0);
}

TEST_F(PainterTest, RoundedCornerIsAntiAliased) {
    painter.fillRoundedRect({0, 0, 40, 40}, 10, kRed);
    EXPECT_EQ(alpha(0, 0), 0);     // outside the arc
    EXPECT_EQ(alpha(20, 0), 255);  // straight edge
    EXPECT_EQ(alpha(5, 5), 255);   // inside the arc
    // The arc crosses pixel (2, 3): its centre is 9.92 from the arc's centre (10, 10).
    const int onArc = alpha(2, 3);
    EXPECT_GT(onArc, 20);
    EXPECT_LT(onArc, 235);
    // Each corner loses its radius square less a quarter disc; four of them lose (4 - pi) * 100,
    // about 85.8, of the 1600 pixels.
    const double expected = 40.0 * 40.0 - (4.0 - std::numbers::pi) * 100.0;
    EXPECT_NEAR(inkArea(), expected, 1.0);
}

TEST_F(PainterTest, CircleAreaAndSymmetry) {
    painter.fillCircle({20, 20}, 12.5f, kRed);
    EXPECT_NEAR(inkArea(), std::numbers::pi * 12.5 * 12.5, 1.5);
    EXPECT_EQ(alpha(20, 20), 255);
    // The top of the circle is at 20 - 12.5 = 7.5, so row 5 is clear of it. The pairs below mirror
    // around 20: pixel 10 spans 10..11 and pixel 29 spans 29..30.
    EXPECT_EQ(alpha(20, 5), 0);
    EXPECT_EQ(alpha(10, 19), alpha(29, 19));
    EXPECT_EQ(alpha(19, 10), alpha(19, 29));
}

TEST_F(PainterTest, TransformMovesScalesAndRotates) {
    // The rightmost factor applies first. Local (5, 2) scales to (10, 2), turns to (-2, 10) with y
    // down, and moves to (18, 30).
    painter.setTransform(Transform2D::translation(20, 20) * Transform2D::rotation(90) *
                         Transform2D::scaling(2, 1));
    // Local (0..5, 0..2) scaled to 10 x 2, turned clockwise: x 18..20, y 20..30.
    painter.fillRect({0, 0, 5, 2}, kRed);
    EXPECT_EQ(alpha(19, 25), 255);
    EXPECT_EQ(alpha(18, 29), 255);
    EXPECT_EQ(alpha(21, 25), 0);
    EXPECT_EQ(alpha(19, 31), 0);
    EXPECT_NEAR(inkArea(), 20.0, 0.5);
}

TEST_F(PainterTest, RotatedShapesKeepTheirArea) {
    painter.setTransform(Transform2D::translation(20, 20) * Transform2D::rotation(30));
    painter.fillRoundedRect({-10, -6, 20, 12}, 3, kRed);
    // Rotation keeps area: 20 * 12 less (4 - pi) * 9 for the corners is about 232.3.
    EXPECT_NEAR(inkArea(), 240.0 - (4.0 - std::numbers::pi) * 9.0, 1.0);
    frame.clear(Color::transparent());
    // Stretched unevenly and turned: the edges still cover by area.
    painter.setTransform(Transform2D::translation(20, 20) * Transform2D::rotation(30) *
                         Transform2D::scaling(3, 1));
    // Local 8 * 10 stretched by 3 along x gives 240 pixels.
    painter.fillRect({-4, -5, 8, 10}, kRed);
    EXPECT_NEAR(inkArea(), 240.0, 1.0);
}

TEST_F(PainterTest, ImageTintMultipliesColourAndAlpha) {
    const Texture white = Texture::solid(Color::white(), 2, 2);
    painter.drawImage(white, {0, 0, 2, 2}, {0, 0, 10, 10}, {255, 128, 0, 128});
    // The frame returns straight colour, so green reads 128 and is not halved again by the alpha.
    const Color c = frame.at(5, 5);
    EXPECT_NEAR(c.r, 255, 2);
    EXPECT_NEAR(c.g, 128, 3);
    EXPECT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 128, 1);
    EXPECT_EQ(alpha(10, 5), 0);
}

TEST_F(PainterTest, BilinearStretchIsAGradientWithinTheSource) {
    // Black | white, stretched over 20 pixels: samples rise monotonically between the texel
    // centres and never reach outside the two texels.
    const Texture t =
        Texture::fromPixels(2, 1, {premultiply(Color::black()), premultiply(Color::white())});
    // Each texel is stretched to 10 pixels, so the texel centres fall at 5 and 15. Pixel 10 is
    // sampled at 10.5, which is 0.55 of the way to white, or about 140. Pixels outside the two
    // centres hold the end colours.
    painter.drawImage(t, {0, 0, 2, 1}, {0, 0, 20, 1}, Color::white());
    int previous = -1;
    for (int x = 0; x < 20; ++x) {
        const int v = frame.at(x, 0).r;
        EXPECT_GE(v, previous);
        previous = v;
    }
    EXPECT_EQ(frame.at(0, 0).r, 0);
    EXPECT_EQ(frame.at(19, 0).r, 255);
    EXPECT_NEAR(frame.at(10, 0).r, 140, 20);
}

TEST_F(PainterTest, AbuttingImagesMeetWithoutSeamOrOverlap) {
    const Texture white = Texture::solid(Color::white());
    const Color half{255, 255, 255, 128};
    // The shared edge cuts through pixel 10, which must be drawn by exactly one image. Blending
    // partial coverage from both would give about 114 there, and drawing it in full twice about
    // 192, instead of 128.
    painter.drawImage(white, {0, 0, 1, 1}, {0, 0, 10.3f, 5}, half);
    painter.drawImage(white, {0, 0, 1, 1}, {10.3f, 0, 9.7f, 5}, half);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(alpha(x, 2), 128) << x;
    }
}

TEST_F(PainterTest, SlicedSpriteKeepsCornersAndFillsEveryPixel) {
    // 3 x 3 texture: red corners, green edges, blue centre; border of one texel.
    const Pixel r = premultiply(kRed), g = premultiply({0, 255, 0, 255});
    const Pixel b = premultiply({0, 0, 255, 255});
    Sprite s = Sprite::whole(Texture::fromPixels(3, 3, {r, g, r, g, b, g, r, g, r}));
    s.border = {1, 1, 1, 1};
    s.pixelsPerUnit = 50;  // each border texel covers two canvas units
    // Corners keep their 2 x 2 size while the edges and the centre stretch between them, so (1, 1)
    // is still red and (15, 0) is already green. The full 30 * 20 area must be inked, without gaps
    // at the slice borders.
    painter.drawSlicedSprite(s, {0, 0, 30, 20}, Color::white());
    EXPECT_EQ(frame.at(0, 0), kRed);
    EXPECT_EQ(frame.at(1, 1), kRed);
    EXPECT_EQ(frame.at(29, 19), kRed);
    EXPECT_EQ(frame.at(15, 0), Color(0, 255, 0, 255));
    EXPECT_EQ(frame.at(15, 10), Color(0, 0, 255, 255));
    EXPECT_NEAR(inkArea(), 600.0, 0.01);
}

struct FillCase {
    Fill fill;
    int insideX, insideY;    // a pixel that must be drawn
    int outsideX, outsideY;  // a pixel that must stay empty
    double area;             // of 40 x 40
};

// GoogleTest finds this by its name and uses it to show the failing case in readable form.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "method " << static_cast<int>(c.fill.method) << " origin "
        << static_cast<int>(c.fill.origin) << " amount " << c.fill.amount;
}

// PainterTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillAmountTest : public PainterTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmountTest, ShowsTheFilledPart) {
    const FillCase& c = GetParam();
    painter.drawFilledSprite(Sprite::whole(Texture::solid(kRed)), {0, 0, 40, 40}, Color::white(),
                             c.fill);
    EXPECT_EQ(alpha(c.insideX, c.insideY), 255);
    EXPECT_EQ(alpha(c.outsideX, c.outsideY), 0);
    // The tolerance leaves room for partly covered edge pixels, yet is below 40, so a fill that is
    // wrong by a whole row or column fails.
    EXPECT_NEAR(inkArea(), c.area, 25.0);
}

// Areas are the amount times 1600. The flag after the amount is the direction: a quarter from the
// top covers the top-right when true and the top-left when false. Three quarters clockwise from
// the bottom leave only the bottom-right quadrant empty.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillAmountTest,
    ::testing::Values(
        FillCase{{FillMethod::Horizontal, FillOrigin::Left, 0.25f, true}, 5, 20, 15, 20, 400},
        FillCase{{FillMethod::Horizontal, FillOrigin::Right, 0.25f, true}, 35, 20, 25, 20, 400},
        FillCase{{FillMethod::Vertical, FillOrigin::Bottom, 0.5f, true}, 20, 30, 20, 10, 800},
        FillCase{{FillMethod::Vertical, FillOrigin::Top, 0.5f, true}, 20, 10, 20, 30, 800},
        // A quarter clockwise from the top: the top-right quadrant.
        FillCase{{FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, 30, 10, 10, 10, 400},
        FillCase{{FillMethod::Radial360, FillOrigin::Top, 0.25f, false}, 10, 10, 30, 10, 400},
        FillCase{{FillMethod::Radial360, FillOrigin::Bottom, 0.75f, true}, 10, 10, 30, 30, 1200}));

TEST_F(PainterTest, PolylineJoinsAreBlendedOnce) {
    const Color half{255, 0, 0, 128};
    const std::vector<Vec2> points{{2, 20}, {20, 20}, {38, 20}};
    painter.drawPolyline(points, 4, half);
    // Blending the two segments separately would darken the pixels they share at x = 20 to about
    // 192.
    EXPECT_EQ(alpha(20, 20), alpha(10, 20));
    EXPECT_EQ(alpha(10, 20), 128);
    EXPECT_EQ(alpha(10, 25), 0);
    // Dividing by 0.5 turns half-transparent ink back into area: a 36 x 4 body plus two round ends
    // of radius 2, which together make one disc of pi * 4.
    EXPECT_NEAR(inkArea() / 0.5, 36.0 * 4 + std::numbers::pi * 4, 3.0);
}

TEST_F(PainterTest, MaskIsPlacedOnThePixelGrid) {
    const std::vector<std::uint8_t> coverage{255, 0, 128, 255};
    // Coverage is read row by row: 255, 0 go to row 4 and 128, 255 to row 5, starting at x = 3.
    // The ink is 1 + 0 + 0.5 + 1 = 2.5.
    painter.drawMask({2, 2, coverage.data()}, 3, 4, kRed);
    EXPECT_EQ(alpha(3, 4), 255);
    EXPECT_EQ(alpha(4, 4), 0);
    EXPECT_NEAR(alpha(3, 5), 128, 1);
    EXPECT_EQ(alpha(4, 5), 255);
    EXPECT_NEAR(inkArea(), 2.5, 0.01);
}

// A zero scale has no inverse, coordinates near 1e12 do not fit an int pixel index, and NaN makes
// every ordered comparison false, so a simple range test can miss it. The ink must be exactly
// zero, since not one pixel may be touched.
TEST_F(PainterTest, DegenerateInputDrawsNothingAndNeverFaults) {
    painter.setTransform(Transform2D::scaling(0, 0));
    painter.fillRoundedRect({0, 0, 10, 10}, 2, kRed);
    painter.setTransform(Transform2D::translation(1e12f, -1e12f));
    painter.fillRect({0, 0, 10, 10}, kRed);
    painter.drawImage(Texture::solid(kRed), {0, 0, 1, 1}, {0, 0, 10, 10}, Color::white());
    painter.drawPolyline(std::vector<Vec2>{{0, 0}, {5, 5}}, 2, kRed);
    painter.setTransform({});
    const float nan = std::nanf("");
    painter.fillRect({nan, 0, 10, 10}, kRed);
    painter.fillRoundedRect({0, nan, 10, 10}, 3, kRed);
    painter.drawImage(Texture::solid(kRed, 2, 2), {nan, nan, 2, 2}, {nan, 0, 1e30f, 10},
                      Color::white());
    EXPECT_EQ(inkArea(), 0.0);
}

}  // namespace
}  // namespace render
