/*
 * Runs the real window, renderer and frame loop on SDL's dummy driver and checks sizes, positions
 * and frame counts. The fixture opens a portrait window and a renderer for each test, which then
 * turns the window directly or lets a WindowLoop run a scene on it. The loop ties engine, window,
 * renderer and screen together, so the tests read its effect from all of these. A frame limit
 * makes run() return.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/device/Screen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"

namespace window {
namespace {

// SDL's dummy video driver: a real window object and renderer, no display needed.
class WindowLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before the window opens, because SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto opened = SdlWindow::open("test", device::Screen::Orientation::Portrait);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window and renderer without checking them.
        ASSERT_NE(opened.window, nullptr) << opened.error;
        window = std::move(opened.window);
        auto fonts = canvas::CanvasRenderer::open();
        ASSERT_TRUE(fonts) << fonts.error();
        renderer = std::move(*fonts);
    }
    void TearDown() override {
        // Closes the window while the dummy driver is still selected; left to the fixture's
        // destructor, it would close after the variable is gone.
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<canvas::CanvasRenderer> renderer;
};

TEST_F(WindowLoopTest, OpensAtThePortraitSizeAndTurnsWithTheOrientation) {
    using Orientation = device::Screen::Orientation;
    EXPECT_EQ(window->pixelSize(), (engine::Vec2{540, 960}));
    // The turns run in order on one window. AutoRotation follows a landscape turn, so its portrait
    // size shows a real change and not a size left as it was.
    const std::pair<Orientation, engine::Vec2> turns[] = {
        {Orientation::LandscapeLeft, {960, 540}},      {Orientation::LandscapeRight, {960, 540}},
        {Orientation::PortraitUpsideDown, {540, 960}}, {Orientation::LandscapeRight, {960, 540}},
        {Orientation::AutoRotation, {540, 960}},
    };
    for (const auto& [orientation, size] : turns) {
        window->setOrientation(orientation);
        EXPECT_EQ(window->pixelSize(), size) << static_cast<int>(orientation);
    }
}

TEST_F(WindowLoopTest, RunsFramesAtTheWindowsSizeAndTurnsWhenASceneAsks) {
    engine::Engine engine;
    device::Screen screen;
    engine.registerScene("Wide", [&screen](engine::Engine& e) {
        // The scene asks only the Screen to turn and never touches the window; carrying the
        // request over is the loop's part.
        screen.setOrientation(device::Screen::Orientation::LandscapeLeft);
        auto& canvas = e.create("Canvas");
        canvas.addComponent<ui::Canvas>().referenceResolution = ui::Canvas::kLandscape;
        auto& panel = e.create("Panel", &canvas.transform());
        panel.transform().fillParent();
        panel.addComponent<ui::Image>();
    });
    engine.loadScene("Wide");
    WindowLoop loop(engine, *window, *renderer, screen);
    int frames = 0;
    // A slow frame (a loaded machine) counts as the longest frame, never more.
    loop.afterFrame = [&frames, &loop](double seconds) {
        ++frames;
        // Frame time must be above zero and at most the loop's own limit, so a stall on a busy
        // machine does not fail the test.
        EXPECT_GT(seconds, 0);
        EXPECT_LE(seconds, loop.maxFrameSeconds);
    };
    loop.frameLimit = 3;
    loop.run();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine.time().frameCount, 3u);
    // The window opened at 540 by 960, so these sizes show that the turn reached both the engine
    // and the screen.
    EXPECT_EQ(engine.screenSize(), (engine::Vec2{960, 540}));
    EXPECT_EQ(screen.width(), 960);
    EXPECT_EQ(screen.height(), 540);
}

TEST_F(WindowLoopTest, TurningCentresTheWindowOnItsDisplay) {
    SDL_Rect display{};
    // Needs SDL video running, which opening the window in SetUp has seen to.
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    using Orientation = device::Screen::Orientation;
    // Landscape comes first because the window opens in portrait: this way both passes turn it.
    for (const Orientation orientation : {Orientation::LandscapeLeft, Orientation::Portrait}) {
        window->setOrientation(orientation);
        const engine::Vec2 size = window->pixelSize();
        // The display's own origin is added, as it need not be 0. On a display of 1024 by 768 at
        // the origin, a 960 by 540 window would stand at 32, 114.
        EXPECT_EQ(window->position(), (engine::Vec2{display.x + (display.w - size.x) / 2,
                                                    display.y + (display.h - size.y) / 2}))
            << static_cast<int>(orientation);
    }
}

// Moves its image's colour a little every frame, as an animation would.
class Pulse : public engine::Component {
  protected:
    // Red changes on each update whatever it was before: above 0.5 it drops to 0.1, otherwise it
    // rises to 0.9. The image must sit on the same object, as the pointer is not checked.
    void update() override {
        auto* image = gameObject().getComponent<ui::Image>();
        image->color.r = image->color.r > 0.5f ? 0.1f : 0.9f;
    }
};

// One scene to run: `frames` is how many the loop steps, `drawn` how many of them should reach the
// renderer.
struct Redraw {
    const char* name;
    bool moving;
    int frames;
    int drawn;
};

// WithParamInterface adds the parameter to the existing fixture, so the window set-up is shared
// with the plain tests.
class WindowRedrawTest : public WindowLoopTest, public testing::WithParamInterface<Redraw> {};

TEST_P(WindowRedrawTest, OnlyFramesThatChangedAreDrawn) {
    engine::Engine engine;
    device::Screen screen;
    const bool moving = GetParam().moving;
    engine.registerScene("Panel", [moving](engine::Engine& e) {
        auto& canvas = e.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        auto& panel = e.create("Panel", &canvas.transform());
        panel.transform().fillParent();
        panel.addComponent<ui::Image>();
        if (moving) {
            panel.addComponent<Pulse>();
        }
    });
    engine.loadScene("Panel");
    WindowLoop loop(engine, *window, *renderer, screen);
    loop.frameLimit = GetParam().frames;
    loop.run();
    // The engine must step each frame even when nothing is drawn: the still scene runs 6 frames
    // and draws 1.
    EXPECT_EQ(engine.time().frameCount, static_cast<std::uint64_t>(GetParam().frames));
    EXPECT_EQ(loop.drawnFrames(), GetParam().drawn);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, WindowRedrawTest,
                         testing::Values(Redraw{"AStillSceneIsDrawnOnce", false, 6, 1},
                                         Redraw{"AMovingSceneEveryFrame", true, 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace window
