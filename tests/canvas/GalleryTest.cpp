/*
 * Draws the Gallery scene once per test into a 540 by 960 frame and reads the pixels back. SetUp()
 * installs the screen service, opens the renderer, boots the scene and draws it, in that order.
 * The tests then turn a scene path into a pixel position with origin() and scaledSize(), and
 * compare it with the ink that dark() and inkRows() find in the frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SceneRegistry.h"
#include "app/Theme.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/render/Frame.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneDriver.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Renders the gallery as `sightreader --headless --scene Gallery --screenshot` does and checks
// that the music glyphs are inked where the scene laid them out.
class GalleryTest : public ::testing::Test {
  protected:
    // The previous services are saved before the first fatal assertion, so TearDown(), which gtest
    // runs even after a failed SetUp(), has the right ones to put back.
    void SetUp() override {
        platform::Services services;
        services.screen = &screen;
        previous = platform::Services::install(services);
        auto opened = canvas::CanvasRenderer::open();
        ASSERT_TRUE(opened) << opened.error();
        renderer = std::move(*opened);
        app::registerScenes(driver.engine());
        ASSERT_TRUE(driver.boot("Gallery"));
        renderer->draw(driver.engine(), frame, render::Color::white());
    }
    void TearDown() override { platform::Services::install(previous); }

    // Compares the channel sum with 330: black passes with 0, and an even grey of 110 just fails.
    static bool dark(render::Color c) { return c.r + c.g + c.b < 3 * 110; }
    // The frame pixel of a music glyph's origin: its rect's top left, one ascender down.
    engine::Vec2 origin(const std::string& path) const {
        // EXPECT, as a fatal assertion cannot be used in a function that returns a value. A
        // missing object yields the zero vector.
        auto* o = driver.object(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o)
            return {};
        const engine::Rect r = ui::Canvas::screenRect(*o);
        const float size = scaledSize(path);
        // Canvas rects grow upwards while frame rows count downwards, hence the subtraction from
        // kHeight. With yMax 900 and an ascender of 30 pixels the origin lies on row 960 - 870 =
        // 90.
        return {r.x, kHeight - (r.yMax() - app::kTheme.staff.musicAscender * size)};
    }
    float scaledSize(const std::string& path) const {
        auto* o = driver.object(path);
        if (!o)
            return 0;
        // Font sizes are in canvas units; the canvas scale turns them into frame pixels.
        return static_cast<float>(o->getComponent<ui::Text>()->fontSize) *
               o->getComponentInParent<ui::Canvas>()->scaleFactor();
    }
    // Ink rows in the columns [x0, x1), searching rows [y0, y1).
    std::pair<int, int> inkRows(float x0, float x1, float y0, float y1) const {
        // Both stay -1 when no row has ink. The break leaves just the column loop, so bottom moves
        // on to the last inked row, and blank rows between the two go unnoticed.
        int top = -1, bottom = -1;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                if (dark(frame.at(x, y))) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return {top, bottom};
    }

    // The installed services point at this member. It outlives them, since TearDown() runs before
    // the fixture is destroyed.
    device::Screen screen;
    platform::Services previous;
    testing_support::SceneDriver driver{{kWidth, kHeight}};
    std::unique_ptr<canvas::CanvasRenderer> renderer;
    render::Frame frame{kWidth, kHeight};
};

const std::string kStaff = "Canvas/StaffCard/GrandStaff/";

TEST_F(GalleryTest, IsPortraitAndNotBlank) {
    EXPECT_EQ(screen.orientation(), device::Screen::Orientation::Portrait);
    std::set<std::uint32_t> colours;
    int darkPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            colours.insert(frame.row(y)[x]);
            darkPixels += dark(frame.at(x, y)) ? 1 : 0;
        }
    // A blank frame would give one colour and no dark pixel. 5000 is about one percent of the
    // 518400 pixels.
    EXPECT_GT(colours.size(), 100u);
    EXPECT_GT(darkPixels, 5000);
}

TEST_F(GalleryTest, FilledHeadsAreInkedAtTheirOrigins) {
    for (const char* head :
         {"Dotted", "SharpNote", "FlatNote", "NaturalNote", "FlagUp8Note", "FlagDown64Note"}) {
        SCOPED_TRACE(head);
        const engine::Vec2 o = origin(kStaff + head);
        const float width = 0.326f * scaledSize(kStaff + head);
        // Heads start at the origin and are centred on it vertically.
        EXPECT_TRUE(dark(frame.at(static_cast<int>(o.x + width / 2), static_cast<int>(o.y))));
        EXPECT_FALSE(dark(frame.at(static_cast<int>(o.x - 3), static_cast<int>(o.y))));
    }
}

TEST_F(GalleryTest, ClefsReachAboveAndBelowTheirStaves) {
    struct Case {
        const char* name;
        float width, top, bottom;  // ems above and below the origin
    };
    for (const Case& c :
         {Case{"TrebleClef", 0.64f, 1.196f, 0.635f}, Case{"BassClef", 0.66f, 0.263f, 0.513f}}) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 o = origin(kStaff + c.name);
        const float size = scaledSize(kStaff + c.name);
        // A little beyond the clef, not as far as the other staff.
        const float margin = 0.3f * size;
        const auto [top, bottom] =
            inkRows(o.x + 2, o.x + c.width * size, o.y - c.top * size - margin,
                    o.y + c.bottom * size + margin);
        EXPECT_NEAR(top, o.y - c.top * size, 2);
        EXPECT_NEAR(bottom, o.y + c.bottom * size, 2);
    }
}

TEST_F(GalleryTest, DigitsStandOnTheirBaselines) {
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        const std::string path = kStaff + "Digit" + std::to_string(d);
        const engine::Vec2 o = origin(path);
        const float size = scaledSize(path);
        // With size 40 and the baseline at row 500 this searches rows 472 to 539 and expects ink
        // from about 480 to 499, the row just above the baseline.
        const auto [top, bottom] = inkRows(o.x, o.x + 0.3f * size, o.y - 0.7f * size, o.y + size);
        EXPECT_NEAR(bottom, o.y - 1, 2);
        EXPECT_NEAR(top, o.y - 0.5f * size, 2);
    }
}

TEST_F(GalleryTest, ChineseTextIsInkedInsideItsRect) {
    auto* title = driver.object("Canvas/Title");
    ASSERT_NE(title, nullptr);
    const engine::Rect r = ui::Canvas::screenRect(*title);
    const auto [top, bottom] = inkRows(r.x, r.xMax(), kHeight - r.yMax(), kHeight - r.y);
    ASSERT_GE(top, 0);
    EXPECT_GT(bottom - top, 20);  // 72 canvas units at half scale, the glyphs' ink
    // The same columns from the frame's top edge down to the title must hold no ink, which
    // inkRows() reports as -1.
    const auto outside = inkRows(r.x, r.xMax(), 0, kHeight - r.yMax());
    EXPECT_EQ(outside.first, -1);
}

}  // namespace
