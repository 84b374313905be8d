/*
 * Draws small scenes on a 200 x 100 frame and checks the pixels that come out, mostly as single
 * colours or as the bounding box of the ink. The renderer is opened once and shared by the
 * fixture's tests, while each test gets its own engine, canvas and frame. A test places objects,
 * calls draw(), then reads the frame with at() or ink(); a later change to the scene reaches the
 * frame only through another draw(). The signature test compares signature values instead of
 * pixels, and the last test opens a renderer itself, with a font that does not exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/Frame.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace canvas {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
const render::Color kBackground{10, 20, 30, 255};

// A canvas at scale 1 over a 200 x 100 screen: canvas units are pixels, from the lower left.
class CanvasRendererTest : public ::testing::Test {
  protected:
    // release() hands the renderer over to the raw static pointer, so TearDownTestSuite has to
    // delete it. On failure the pointer stays null and the message is kept for SetUp to print.
    static void SetUpTestSuite() {
        auto opened = CanvasRenderer::open();
        error = opened.error();
        renderer = opened ? opened->release() : nullptr;
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a
        // null renderer.
        ASSERT_NE(renderer, nullptr) << error;
        engine.setScreenSize({kWidth, kHeight});
        auto& c = engine.create("Canvas");
        c.addComponent<ui::Canvas>().referenceResolution = {kWidth, kHeight};
        root = &c.transform();
    }

    // An object whose rect spans [x, x + w) x [y, y + h) in screen units (y up).
    engine::GameObject& place(const std::string& name, float x, float y, float w, float h,
                              engine::Transform* parent = nullptr) {
        // Both anchors sit on the parent's lower-left corner and the pivot on the object's own, so
        // the anchored position is the rect's lower-left corner and the size delta is its whole
        // size. With a parent given, x and y count from that parent's corner instead of the
        // canvas's.
        auto& o = engine.create(name, parent ? parent : root);
        o.transform().setAnchors({0, 0}, {0, 0});
        o.transform().setPivot({0, 0});
        o.transform().setAnchoredPosition({x, y});
        o.transform().setSizeDelta({w, h});
        return o;
    }
    ui::Image& panel(const std::string& name, float x, float y, float w, float h,
                     engine::Color color, engine::Transform* parent = nullptr) {
        auto& image = place(name, x, y, w, h, parent).addComponent<ui::Image>();
        image.color = color;
        return image;
    }
    ui::Text& text(const std::string& content, float x, float y, float w, float h) {
        auto& t = place("Text", x, y, w, h).addComponent<ui::Text>();
        t.text = content;
        t.fontSize = 20;
        t.color = {1, 1, 1, 1};
        return t;
    }
    // Steps the engine before drawing, so changes made since the last call are taken in and time
    // moves on by one step. The returned reference is to the member frame, which the next call
    // draws into again.
    const render::Frame& draw() {
        engine.step();
        renderer->draw(engine, frame, kBackground);
        return frame;
    }
    // Colour of the screen point (x, y), y up, as the frame holds it.
    render::Color at(float x, float y) const {
        // Frame rows count downwards: with a height of 100, y = 0 reads row 99 and y = 99 reads
        // row 0. Fractions are cut off, so a point names the pixel that contains it.
        return frame.at(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }
    // Bounding box of pixels differing from the background, in frame rows (y down).
    render::RectI ink() const {
        // The minima start past the frame and the maxima at -1, so the first differing pixel sets
        // all four. If x1 is still -1 nothing was drawn and the result is an empty rect. The
        // maxima are inclusive, hence the + 1: columns 20 to 49 give a width of 30.
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (frame.at(x, y) != kBackground) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return x1 < 0 ? render::RectI{} : render::RectI{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    static CanvasRenderer* renderer;
    static std::string error;
    engine::Engine engine;
    engine::Transform* root = nullptr;
    render::Frame frame{kWidth, kHeight};
};

CanvasRenderer* CanvasRendererTest::renderer = nullptr;
std::string CanvasRendererTest::error;

const render::Color kRed{255, 0, 0, 255};
const render::Color kBlue{0, 0, 255, 255};

TEST_F(CanvasRendererTest, ScreenBottomIsTheFramesLastRows) {
    panel("Low", 0, 0, 50, 10, {1, 0, 0, 1});
    draw();
    EXPECT_EQ(ink().y, kHeight - 10);
    EXPECT_EQ(ink().height, 10);
    EXPECT_EQ(ink().width, 50);
    EXPECT_EQ(frame.at(0, kHeight - 1), kRed);
    EXPECT_EQ(frame.at(0, 0), kBackground);
}

TEST_F(CanvasRendererTest, LaterSiblingsDrawOverEarlierOnes) {
    panel("Under", 10, 10, 40, 40, {1, 0, 0, 1});
    auto& over = panel("Over", 30, 30, 40, 40, {0, 0, 1, 1});
    draw();
    // The panels overlap from 30 to 50 on both axes, so (35, 35) lies in both and shows which is
    // on top, while (15, 15) lies in the lower one alone.
    EXPECT_EQ(at(35, 35), kBlue);
    EXPECT_EQ(at(15, 15), kRed);
    over.transform().setAsFirstSibling();
    draw();
    EXPECT_EQ(at(35, 35), kRed);
}

TEST_F(CanvasRendererTest, TintAlphaBlendsOverWhatIsBelow) {
    panel("Half", 0, 0, 20, 20, {1, 1, 1, 0.5f});
    draw();
    const render::Color c = at(10, 10);
    // White at half alpha over the background gives about (255 + 10) / 2 = 132 for red and (255 +
    // 30) / 2 = 142 for blue; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(c.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(c.b, (255 + 30) / 2, 2);
}

TEST_F(CanvasRendererTest, RectMaskClipsItsChildren) {
    auto& mask = place("Mask", 20, 20, 30, 30);
    mask.addComponent<ui::RectMask2D>();
    // The child is far larger than the 30 x 30 mask, so ink of exactly the mask's size shows that
    // it was clipped. The mask's top edge at y = 50 is frame row 100 - 50 = 50.
    panel("Wide", 0, 0, 200, 100, {1, 0, 0, 1}, &mask.transform());
    draw();
    const render::RectI box = ink();
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.width, 30);
    EXPECT_EQ(box.y, kHeight - 50);
    EXPECT_EQ(box.height, 30);
}

TEST_F(CanvasRendererTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    panel("Hidden", 0, 0, 20, 20, {1, 0, 0, 1}).gameObject().setActive(false);
    panel("Off", 50, 0, 20, 20, {1, 0, 0, 1}).setEnabled(false);
    draw();
    EXPECT_TRUE(ink().empty());
}

TEST_F(CanvasRendererTest, ImageKindsCoverTheirShare) {
    struct Case {
        const char* name;
        ui::Image::Type type;
        float cornerRadius;
        float fillAmount;
        int fillOrigin;
        // Points (screen units in a 100 x 40 rect at 50, 30) that must be red / background.
        engine::Vec2 covered, uncovered;
    };
    // The rounded corner's arc is centred at (65, 45), and (51, 31) is about 19 away from it,
    // beyond the radius of 15. A fill of one half covers x from 50 to 100 or from 100 to 150,
    // depending on the origin.
    const Case cases[] = {
        {"rounded corners", ui::Image::Type::Simple, 15, 1, 0, {100, 50}, {51, 31}},
        {"fill from the left", ui::Image::Type::Filled, 0, 0.5f, 0, {60, 50}, {140, 50}},
        {"fill from the right", ui::Image::Type::Filled, 0, 0.5f, 1, {140, 50}, {60, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = panel("Image", 50, 30, 100, 40, {1, 0, 0, 1});
        image.type = c.type;
        image.cornerRadius = c.cornerRadius;
        image.fillAmount = c.fillAmount;
        image.fillOrigin = c.fillOrigin;
        draw();
        EXPECT_EQ(at(c.covered.x, c.covered.y), kRed);
        EXPECT_EQ(at(c.uncovered.x, c.uncovered.y), kBackground);
        // Each case needs an empty canvas: a left-filled image kept from the case before would
        // still be red at (60, 50), where the right-filled one must show background.
        engine.destroy(image.gameObject());
    }
}

TEST_F(CanvasRendererTest, SpritesStretchOverTheRectOrKeepTheirShape) {
    const std::uint8_t redBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    auto& image = panel("Sprite", 50, 30, 100, 40, {1, 1, 1, 1});
    image.sprite = std::make_shared<render::Sprite>(
        render::Sprite::whole(render::Texture::fromStraightRgba(2, 1, redBlue)));
    draw();
    // The two texels meet at x = 100, so the points are taken near the outer edges, away from any
    // blending at the seam.
    EXPECT_EQ(at(52, 50), kRed);
    EXPECT_EQ(at(147, 50), kBlue);
    image.preserveAspect = true;  // 2:1 in 100 x 40: 80 x 40, centred
    draw();
    // The 80 wide sprite centred in 50 to 150 spans 60 to 140, so each pair of points straddles
    // one of its edges.
    EXPECT_EQ(at(55, 50), kBackground);
    EXPECT_EQ(at(62, 50), kRed);
    EXPECT_EQ(at(138, 50), kBlue);
    EXPECT_EQ(at(145, 50), kBackground);
}

TEST_F(CanvasRendererTest, TextInksInsideItsRectOnItsAlignedSide) {
    auto& t = text("Ab", 20, 20, 160, 60);
    t.alignment = ui::TextAnchor::UpperLeft;
    draw();
    const render::RectI left = ink();
    ASSERT_FALSE(left.empty());
    EXPECT_GE(left.x, 20);
    EXPECT_LT(left.x, 30);
    // The rect spans y from 20 to 80, which is frame rows 20 to 80 as well. The ink has to start
    // within 20 rows of the top here, and end within 20 rows of the bottom after the change of
    // alignment.
    EXPECT_GE(left.y, kHeight - 80);  // below the rect's top edge (frame rows)
    EXPECT_LT(left.y, kHeight - 60);
    t.alignment = ui::TextAnchor::LowerRight;
    draw();
    const render::RectI right = ink();
    EXPECT_LE(right.right(), 180);
    EXPECT_GT(right.right(), 170);
    EXPECT_LE(right.bottom(), kHeight - 20);
    EXPECT_GT(right.bottom(), kHeight - 40);
}

TEST_F(CanvasRendererTest, OverflowRunsPastTheRectAndBestFitShrinksIntoIt) {
    auto& t = text("MMMMMMMM", 20, 30, 100, 40);
    t.fontSize = 30;
    t.horizontalOverflow = ui::Text::Overflow::Overflow;
    draw();
    // The rect ends at x = 120, so the line has to run more than 30 pixels past it. The same
    // string must then fit inside once bestFit may pick a size from 4 to 30.
    EXPECT_GT(ink().right(), 150);
    t.horizontalOverflow = ui::Text::Overflow::Wrap;
    t.bestFit = true;
    t.minSize = 4;
    t.maxSize = 30;
    draw();
    const render::RectI fitted = ink();
    EXPECT_GE(fitted.x, 20);
    EXPECT_LE(fitted.right(), 120);
    EXPECT_GE(fitted.y, kHeight - 70);
    EXPECT_LE(fitted.bottom(), kHeight - 30);
}

TEST_F(CanvasRendererTest, ChangedTextIsDrawnAnew) {
    auto& t = text("i", 0, 0, 200, 100);
    draw();
    const int narrow = ink().width;
    t.text = "iiiiiiii";
    draw();
    // Catches a drawing of the old text being reused. The factor of 4 for eight letters is loose
    // on purpose, since ink width does not grow exactly with the letter count.
    EXPECT_GT(ink().width, 4 * narrow);
    t.text.clear();
    draw();
    EXPECT_TRUE(ink().empty());
}

TEST_F(CanvasRendererTest, MusicTextUsesTheMusicFont) {
    auto& t = text("\xEE\x84\xAD", 20, 20, 100, 60);  // U+E12D, a filled notehead
    t.font = ui::Text::Font::Music;
    // At size 40 the em fractions below give 40 * 0.326 = 13.04 and 40 * 0.272 = 10.88 pixels,
    // checked as 13 and 11.
    t.fontSize = 40;
    draw();
    const render::RectI head = ink();
    // noteheads.s2 is 0.326 em wide and 0.272 em tall.
    EXPECT_NEAR(head.width, 13, 2);
    EXPECT_NEAR(head.height, 11, 2);
}

TEST_F(CanvasRendererTest, ParticlesAreDrawnWhereTheyAre) {
    auto& o = place("Sparks", 100, 50, 10, 10);
    auto& particles = o.addComponent<engine::ParticleSystem>();
    particles.settings.burst = 1;
    // With no speed and no gravity the single particle stays where it was emitted, and its
    // lifetime keeps it alive through the draw that is checked.
    particles.settings.speed = 0;
    particles.settings.gravity = 0;
    particles.settings.size = 10;
    particles.settings.lifetime = 10;
    particles.settings.color = {0, 0, 1, 1};
    draw();  // the first frame places the object
    particles.play();
    draw();
    const engine::Vec2 p = particles.particles().at(0).position;
    EXPECT_GT(at(p.x, p.y).b, 200);
    // A particle of size 10 reaches 5 to each side of its centre, so 8 to the right is outside it.
    EXPECT_EQ(at(p.x + 8, p.y), kBackground);
}

// Every input of a drawing moves the signature, and undoing the change restores it: a frame
// whose signature did not change can be kept instead of drawn again.
TEST_F(CanvasRendererTest, TheSignatureFollowsEveryInputOfTheDrawing) {
    auto& image = panel("Panel", 10, 10, 50, 30, {1, 0, 0, 1});
    auto& label = text("盘", 100, 10, 60, 30);
    auto& spark = place("Sparks", 150, 50, 10, 10).addComponent<engine::ParticleSystem>();
    spark.settings.burst = 1;
    // The long lifetime keeps the particle alive over the step between play() and the signature,
    // so its presence is what moves the value.
    spark.settings.lifetime = 100;
    auto sprite = std::make_shared<const render::Sprite>(
        render::Sprite::whole(render::Texture::solid(render::Color::white())));
    engine.step();
    const auto signature = [&] {
        return renderer->signature(engine, kWidth, kHeight, kBackground);
    };
    const std::uint64_t still = signature();
    // Asking twice without a change must give the same value, or the comparisons below would mean
    // nothing.
    EXPECT_EQ(signature(), still);

    struct Change {
        const char* name;
        std::function<void()> apply, undo;
    };
    // The changes share one scene and run in order, so each undo must restore exactly the starting
    // value; a leftover would make the later cases fail too. The two label texts have the same
    // length, so that case depends on the content alone.
    const Change changes[] = {
        {"colour", [&] { image.color.g = 0.5f; }, [&] { image.color.g = 0; }},
        {"fill", [&] { image.fillAmount = 0.5f; }, [&] { image.fillAmount = 1; }},
        {"sprite", [&] { image.sprite = sprite; }, [&] { image.sprite = nullptr; }},
        {"corner", [&] { image.cornerRadius = 4; }, [&] { image.cornerRadius = 0; }},
        {"place",
         [&] {
             image.transform().setAnchoredPosition({12, 10});
         },
         [&] {
             image.transform().setAnchoredPosition({10, 10});
         }},
        {"size",
         [&] {
             image.transform().setSizeDelta({51, 30});
         },
         [&] {
             image.transform().setSizeDelta({50, 30});
         }},
        {"hidden", [&] { image.gameObject().setActive(false); },
         [&] { image.gameObject().setActive(true); }},
        {"disabled", [&] { image.setEnabled(false); }, [&] { image.setEnabled(true); }},
        {"text", [&] { label.text = "谱"; }, [&] { label.text = "盘"; }},
        {"text size", [&] { label.fontSize = 21; }, [&] { label.fontSize = 20; }},
        {"text colour", [&] { label.color.b = 0.5f; }, [&] { label.color.b = 1; }},
        {"alignment", [&] { label.alignment = ui::TextAnchor::MiddleCenter; },
         [&] { label.alignment = ui::TextAnchor::UpperLeft; }},
        {"particles", [&] { spark.play(); }, [&] { spark.stop(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // The step carries the change into the scene before the signature is taken, as draw() does
        // for pixels.
        engine.step();
        EXPECT_NE(signature(), still);
        change.undo();
        engine.step();
        EXPECT_EQ(signature(), still);
    }
    // Frame size and background are arguments and not part of the scene, so they are varied in the
    // call itself.
    EXPECT_NE(renderer->signature(engine, kWidth + 1, kHeight, kBackground), still);
    EXPECT_NE(renderer->signature(engine, kWidth, kHeight, kRed), still);
}

// Uses plain TEST because it needs its own failing open() and not the shared renderer. Only the
// text font path is replaced, and the error must name the package that provides it.
TEST(CanvasRendererFontsTest, MissingFontSaysWhatToInstall) {
    render::FontPaths paths;
    paths.textFont = "/nonexistent/wqy-microhei.ttc";
    const auto opened = CanvasRenderer::open(paths);
    EXPECT_FALSE(opened.ok());
    EXPECT_NE(opened.error().find("fonts-wqy-microhei"), std::string::npos) << opened.error();
}

}  // namespace
}  // namespace canvas
