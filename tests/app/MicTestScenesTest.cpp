/*
 * Runs the two microphone scenes on a simulated input and compares what they draw with the samples
 * they heard. A test calls hear() to install the services and register the scenes, boots one, and
 * moves the engine clock on with the driver. It then reads the scene's own data and also paints a
 * frame, in which inkRows finds the rows that were drawn. The recorder follows the engine clock,
 * so the timing does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Pitch/Demo2SceneController.h"
#include "Pitch/DemoSceneController.h"
#include "app/SceneRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MicOption.h"
#include "platform/audio/Mixer.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/render/Frame.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Polyline.h"
#include "tests/support/SceneDriver.h"

namespace {

// The microphone test scenes headless, hearing what `--mic` names on the engine's clock, and
// drawn as the program's screenshot draws them.
class MicTestScenesTest : public ::testing::Test {
  protected:
    // Has to run before boot(), because it installs the recorder and registers the scenes that
    // boot() loads by name.
    void hear(const std::string& option) {
        const audio::MicOptionResult parsed = audio::parseMicOption(option);
        ASSERT_TRUE(parsed.option) << parsed.error;
        // The recorder takes its time from the driver's engine, so a simulated second delivers a
        // second of sound. At 16000 samples a second, the one-second line has 16000 points.
        audio::RecorderResult opened = audio::openMicRecorder(
            *parsed.option, [this] { return driver.engine().time().unscaledTime; }, 16000);
        ASSERT_NE(opened.recorder, nullptr) << opened.error;
        recorder = std::move(opened.recorder);
        platform::Services services;
        services.screen = &screen;
        services.recorder = recorder.get();
        services.mixer = mixer;
        // The earlier services are kept for TearDown. The flag records that the swap took place,
        // as an assertion above may leave this method before it.
        previous = platform::Services::install(services);
        installed = true;
        auto renderer = canvas::CanvasRenderer::open();
        ASSERT_TRUE(renderer) << renderer.error();
        painter = std::move(*renderer);
        app::registerScenes(driver.engine());
    }
    void TearDown() override {
        // The engine quits while the test's services are still installed, so scene code that runs
        // during shutdown can still find them.
        driver.engine().quit();
        if (installed) {
            platform::Services::install(previous);
        }
    }

    // The scene as the window of its orientation shows it.
    render::Frame draw() {
        const int width = device::Screen::windowWidthFor(screen.orientation());
        const int height = device::Screen::windowHeightFor(screen.orientation());
        // The engine gets the window size before the canvases are fitted, since fitting depends on
        // it. Both come before painting, and rectangles read after a draw() match the painted
        // frame.
        driver.engine().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
        for (auto* canvas : driver.engine().findObjectsOfType<ui::Canvas>()) {
            canvas->fitToScreen();
        }
        render::Frame frame(width, height);
        painter->draw(driver.engine(), frame, render::Color::white());
        return frame;
    }

    // Ink of the line, also where it covers a pixel only in part (the background is near 240).
    static bool dark(render::Color c) { return c.r + c.g + c.b < 3 * 200; }
    // A mark of the waveform on its black picture, also where filtering softens it.
    static bool lit(render::Color c) { return c.r > 100 && c.g > 100 && c.b > 100; }

    // Rows from the top of the frame that hold a pixel for which `ink` holds, within the
    // object's rectangle.
    template <class Ink>
    static std::pair<int, int> inkRows(const render::Frame& frame, const engine::Rect& r, Ink ink) {
        // -1 means that no row matched. The first hit sets top and is then kept, while each later
        // hit moves bottom down.
        int top = -1;
        int bottom = -1;
        // Rectangles measure y upwards and frame rows count downwards, so the upper edge gives the
        // first row. In a frame 540 rows high, a rectangle with y 150 and height 240 covers rows
        // 150 to 389. The clamps keep the loops inside the frame.
        const int y0 = std::max(0, static_cast<int>(frame.height() - r.yMax()));
        const int y1 = std::min(frame.height(), static_cast<int>(frame.height() - r.y));
        const int x0 = std::max(0, static_cast<int>(r.x));
        const int x1 = std::min(frame.width(), static_cast<int>(r.xMax()));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (ink(frame.at(x, y))) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
        return {top, bottom};
    }

    device::Screen screen;
    std::shared_ptr<audio::Mixer> mixer = std::make_shared<audio::Mixer>();
    std::unique_ptr<audio::Recorder> recorder;
    std::unique_ptr<canvas::CanvasRenderer> painter;
    platform::Services previous;
    bool installed = false;
    // Declared last and so destroyed first, which means the engine and its scene objects go before
    // the recorder, mixer and screen they may still refer to.
    testing_support::SceneDriver driver;
};

TEST_F(MicTestScenesTest, LineSceneDrawsTheSecondItHeard) {
    hear("notes:A4:4");
    ASSERT_TRUE(driver.boot("MicTest"));
    EXPECT_TRUE(device::Screen::isLandscape(screen.orientation()));
    driver.seconds(2.5f);  // the microphone starts after 2 s
    // The middle of the screen, above the start button.
    const engine::Rect area{0, 150, 960, 240};
    const auto flat = inkRows(draw(), area, dark);
    ASSERT_GE(flat.first, 0) << "the silent line is drawn";
    // A difference of 2 allows three rows, room for the softened edges of a thin line.
    EXPECT_LE(flat.second - flat.first, 2) << "silence is a flat line";

    ASSERT_TRUE(driver.click("Canvas/StartButton"));
    driver.seconds(1.2f);  // a second of the note reaches the line
    const DemoSceneController* demo = DemoSceneController::Instance();
    ASSERT_NE(demo, nullptr);
    const auto* line = driver.object("Canvas/Line")->getComponent<ui::Polyline>();
    ASSERT_EQ(line->points.size(), 16000u);
    EXPECT_FLOAT_EQ(line->points.front().x, -8.0f);
    // Points lie 0.001 apart starting from -8, so the last one, number 15999, stands at 7.999.
    EXPECT_FLOAT_EQ(line->points.back().x, 0.001f * 15999 - 8.0f);
    float loudest = 0;
    for (std::size_t i = 0; i < line->points.size(); ++i) {
        // The height of a point is the raw sample, with no scaling, so loudest is in world units
        // as well.
        EXPECT_EQ(line->points[i].y, demo->InputBuffer()[i]);
        loudest = std::max(loudest, std::fabs(line->points[i].y));
    }
    EXPECT_GT(loudest, 0.05f);
    // A full-scale sample stands one world unit (54 window pixels) off the middle.
    const auto heard = inkRows(draw(), area, dark);
    // The note swings about equally both ways, so the ink should span twice the peak. A peak of
    // 0.5 gives 54 rows, and 51 to 57 pass.
    EXPECT_GT(heard.second - heard.first, static_cast<int>(2 * 54 * loudest) - 4);
    EXPECT_LT(heard.second - heard.first, static_cast<int>(2 * 54 * loudest) + 4);
    ASSERT_NE(demo->Source(), nullptr);
    EXPECT_TRUE(demo->Source()->isPlaying());
    EXPECT_EQ(demo->Source()->clip()->name(), "testSound");
}

TEST_F(MicTestScenesTest, WaveformSceneMarksLevelsOfWhatItHeard) {
    hear("notes:C4:1.2,C4:3");
    ASSERT_TRUE(driver.boot("MicTest2"));
    EXPECT_FALSE(device::Screen::isLandscape(screen.orientation()));
    driver.seconds(2.5f);
    const engine::Rect waveform = ui::Canvas::screenRect(*driver.object("Canvas/Waveform"));
    EXPECT_EQ(inkRows(draw(), waveform, lit).first, -1) << "nothing marked before the start";

    ASSERT_TRUE(driver.click("Canvas/StartButton"));
    driver.seconds(3.2f);
    const Demo2SceneController& demo =
        *driver.object("Canvas")->getComponent<Demo2SceneController>();
    int marked = 0;
    int highest = 0;
    for (int x = 0; x < Demo2SceneController::kWaveformWidth; ++x) {
        for (int row = 0; row < Demo2SceneController::kWaveformHeight; ++row) {
            // Texture rows count from the top, so the index is flipped to make row 0 the lowest
            // one. That way highest grows with loudness.
            if (demo.WaveformTexture().at(x, Demo2SceneController::kWaveformHeight - 1 - row) ==
                render::packPixel(255, 255, 255, 255)) {
                ++marked;
                highest = std::max(highest, row);
            }
        }
    }
    // More marks than columns means that at least one column holds several.
    EXPECT_GT(marked, Demo2SceneController::kWaveformWidth) << "several seconds stay marked";
    EXPECT_GE(highest, 3) << "the notes' peaks stand above the silent row";
    // Silence marks the picture's lowest row, the loudest sample the row it reached.
    const auto rows = inkRows(draw(), waveform, lit);
    ASSERT_GE(rows.first, 0);
    // The height of one texture row in window pixels, needed to compare the texture with the
    // painted frame.
    const float pixel = waveform.h / Demo2SceneController::kWaveformHeight;
    const float lowerEdge = 960 - waveform.y;
    EXPECT_NEAR(rows.second, lowerEdge - pixel / 2, pixel);
    // The half row aims at the middle of the mark: if highest is 3, its centre lies 3.5 texture
    // rows above the lower edge. The tolerance is one texture row.
    EXPECT_NEAR(rows.first, lowerEdge - (static_cast<float>(highest) + 0.5f) * pixel, pixel);
}

TEST_F(MicTestScenesTest, SecondClickStopsDrawing) {
    hear("notes:A4:4");
    ASSERT_TRUE(driver.boot("MicTest"));
    driver.seconds(2.5f);
    ASSERT_TRUE(driver.click("Canvas/StartButton"));
    ASSERT_TRUE(driver.click("Canvas/StartButton"));
    const auto* line = driver.object("Canvas/Line")->getComponent<ui::Polyline>();
    // This is a copy, so points that change afterwards will differ from it.
    const std::vector<engine::Vec2> stopped = line->points;
    driver.seconds(2.0f);
    EXPECT_EQ(line->points, stopped);
    ASSERT_TRUE(driver.click("Canvas/StartButton"));
    // The note is still sounding when drawing resumes, so new samples must replace the stopped
    // picture.
    driver.seconds(1.1f);
    EXPECT_NE(line->points, stopped) << "started again, the line follows the note";
}

}  // namespace
