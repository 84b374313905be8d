/*
 * Measures how long the canvas renderer needs to draw one settled practice screen. A scene builder
 * fills the canvas through the app's own widget helpers, and the benchmark loads that scene into
 * an engine, runs one step and makes one untimed draw. The timed loop then draws the unchanged
 * scene into the same frame again and again. No engine step runs inside the loop, so the figure
 * holds rendering alone.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/GrandStaff.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/render/Frame.h"
#include "platform/ui/Text.h"

namespace {

// A practice screen as the landscape modes show it: a grand staff across the screen with 40
// notes (stems, some accidentals), 20 buttons and a few texts, at 1920 x 1080.
void buildPracticeScreen(engine::Engine& engine) {
    auto& canvas = app::makeCanvas(engine, device::Screen::Orientation::LandscapeLeft).transform();
    app::makeBackground(canvas);
    const auto& t = app::kTheme;
    app::makeText(canvas, "Title", "第 3 关 · 高音谱与低音谱", {0, 470}, {1200, 90}, t.sizes.title);
    app::makeText(canvas, "Score", "得分 <color=#3A6FD8>1280</color>", {-760, 470}, {360, 80},
                  t.sizes.heading, ui::TextAnchor::MiddleLeft);
    app::makeText(canvas, "Accuracy", "准确率 96.5%", {760, 470}, {360, 80}, t.sizes.heading,
                  ui::TextAnchor::MiddleRight);
    app::makeText(canvas, "Hint", "弹奏判定线上的音符；按 Esc 返回。", {0, -300}, {1600, 60},
                  t.sizes.body);
    app::makePanel(canvas, "StaffCard", {0, 120}, {1840, 520}, t.palette.surface,
                   t.shapes.panelRadius);
    app::GrandStaff staff(canvas, "GrandStaff", {0, 120}, 1760);
    const float u = t.staff.space;
    staff.glyph("TrebleClef", U'\uE19E', staff.left() + 0.6f * u, app::GrandStaff::kTreble, 2);
    staff.glyph("BassClef", U'\uE19C', staff.left() + 0.6f * u, app::GrandStaff::kBass, 6);
    for (int i = 0; i < 40; ++i) {
        const int s = i % 2 == 0 ? app::GrandStaff::kTreble : app::GrandStaff::kBass;
        const float x = staff.left() + 6 * u + static_cast<float>(i) * 1.65f * u;
        // The steps run 0, 3, 6 and repeat. With the staves alternating, each staff still meets
        // all three: the treble notes i = 0, 2, 4 get 0, 6, 3. The last argument of note() is true
        // for 0 and 3 and false for 6.
        const float step = static_cast<float>((i * 3) % 9);
        if (i % 5 == 0)
            staff.glyph("Sharp" + std::to_string(i), U'\uE10E', x - 1.4f * u, s, step);
        staff.note("Note" + std::to_string(i), U'\uE12D', x, s, step, true, step < 4);
    }
    for (int i = 0; i < 20; ++i) {
        // Two rows of ten, 190 apart and 170 wide, which leaves gaps of 20. The centres run from
        // -855 to 855, so the row lies evenly about x = 0.
        const float x = -855 + static_cast<float>(i % 10) * 190;
        const float y = i < 10 ? -400 : -480;
        app::makeButton(canvas, "Key" + std::to_string(i), std::string(1, "CDEFGAB"[i % 7]) + "4",
                        {x, y}, {170, 70},
                        i % 3 == 0 ? app::ButtonStyle::Primary : app::ButtonStyle::Secondary);
    }
}

void BM_DrawPracticeScreen(benchmark::State& state) {
    auto opened = canvas::CanvasRenderer::open();
    if (!opened) {
        // A renderer that can't open marks the benchmark as skipped with its error text, and
        // nothing is drawn.
        state.SkipWithError(opened.error().c_str());
        return;
    }
    engine::Engine engine;
    engine.setScreenSize({1920, 1080});
    engine.registerScene("Practice", buildPracticeScreen);
    engine.loadScene("Practice");
    engine.step();
    render::Frame frame(1920, 1080);
    (*opened)->draw(engine, frame);  // fonts and layouts warm, as from the second frame on
    for (auto _ : state) {
        (*opened)->draw(engine, frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(BM_DrawPracticeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
