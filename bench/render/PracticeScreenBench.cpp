// One frame of a full practice screen at 1920 x 1080: a grand staff with clefs, time signatures,
// 40 notes (heads, stems, ledger lines, accidentals, ties) and 20 rounded buttons with texts.
// Goal: under 4 ms on one core. `render_bench --png=FILE` writes the frame for a look.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/StandardFonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextPainter.h"

namespace {

using namespace render;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kUnit = 26.0f;               // staff space of the practice modes
// 104 pixels before scaling; the glyph objects' 0.45 brings it to 46.8.
constexpr float kSymbolSize = 4.0f * kUnit;  // music glyph size
constexpr float kGlyphScale = 0.45f;         // scale of glyph objects
constexpr Color kInk{36, 36, 36, 255};

// A symbol laid out in its own box, with the transform that brings it to its place on the frame.
struct Glyph {
    Transform2D transform;
    LaidOutText text;
};

struct Button {
    RectF rect;
    LaidOutText label;
};

// Holds the whole screen as prepared shapes and laid-out texts, so that draw() does nothing but
// paint. The constructor loads the fonts and builds the content; when the fonts fail it prints the
// error and leaves the lists empty, so callers check ok() before drawing.
class PracticeScreen {
  public:
    PracticeScreen() : fonts_(loadStandardFonts(library_)), layout_(library_) {
        if (!fonts_.ok()) {
            std::fprintf(stderr, "%s\n", fonts_.error.c_str());
            return;
        }
        buttonSprite_ = makeButtonSprite();
        build();
    }

    bool ok() const { return fonts_.ok(); }

    // Paints from back to front: background, lines, ties, glyphs, buttons, then the bar. Each
    // glyph sets its own transform.
    void draw(Frame& frame) {
        Painter painter(frame);
        frame.clear({250, 248, 240, 255});
        for (const RectF& line : lines_) {
            painter.fillRect(line, kInk);
        }
        for (const auto& tie : ties_) {
            painter.drawPolyline(tie, 3.0f, kInk);
        }
        for (const Glyph& g : glyphs_) {
            painter.setTransform(g.transform);
            drawText(painter, library_, g.text);
        }
        // Buttons and their labels are stored in frame coordinates, so the last glyph's transform
        // has to be cleared first.
        painter.setTransform({});
        for (const Button& b : buttons_) {
            painter.drawSlicedSprite(buttonSprite_, b.rect, {90, 170, 250, 255});
            drawText(painter, library_, b.label);
        }
        // A bar 600 wide filled to 0.6 from the left, which colours 360 pixels.
        painter.drawFilledSprite(buttonSprite_, {60, 1000, 600, 30}, {250, 120, 90, 255},
                                 {FillMethod::Horizontal, FillOrigin::Left, 0.6f, true});
    }

    // The texts laid out again, as when every label changes in the same frame.
    void relayout() {
        for (Button& b : buttons_) {
            // The button doesn't keep its string, so the glyph count tells which text it had: the
            // longer label has four characters and the other two. A new label text needs a
            // different length or a stored string.
            b.label = label(b.rect, b.label.glyphs.size() == 4 ? "开始练习" : "返回");
        }
    }

  private:
    Sprite makeButtonSprite() {
        Frame f(64, 64);
        f.clear(Color::transparent());
        Painter p(f);
        // White, because one sprite serves both the blue buttons and the orange bar, with the
        // colour given at draw time.
        p.fillRoundedRect({0, 0, 64, 64}, 20, Color::white());
        Sprite s = Sprite::whole(Texture::fromFrame(f));
        // The border of 24 takes in the whole corner radius of 20, so stretching affects just the
        // straight middle 16 pixels.
        s.border = {24, 24, 24, 24};
        s.pixelsPerUnit = 200;  // corners of 12 canvas pixels
        return s;
    }

    LaidOutText music(const std::string& text) {
        TextSettings s;
        s.font = fonts_.music;
        s.fontSize = kSymbolSize;
        return layout_.layout(std::vector<TextRun>{{text, kInk, kSymbolSize}}, s,
                              {0, 0, 1000, 1000});
    }

    LaidOutText label(const RectF& rect, const std::string& text) {
        TextSettings s;
        s.font = fonts_.text;
        s.fontSize = 28;
        s.horizontal = HorizontalAlign::Center;
        s.vertical = VerticalAlign::Middle;
        return layout_.layout(std::vector<TextRun>{{text, Color::white(), 28}}, s, rect);
    }

    // A glyph whose pen sits at (x, y) on the frame, drawn at the glyph objects' scale.
    void glyph(const std::string& text, float x, float y) {
        LaidOutText t = music(text);
        // Without a glyph there is no pen position to read, so the symbol is left out.
        if (t.glyphs.empty()) {
            return;
        }
        const Vec2 pen = t.glyphs.front().origin;
        // Read the product from right to left: the pen moves to the origin, the glyph shrinks
        // about it, and the result moves to (x, y). Scaling first would also scale the pen's
        // offset and shift the symbol.
        glyphs_.push_back(
            {Transform2D::translation(x, y) * Transform2D::scaling(kGlyphScale, kGlyphScale) *
                 Transform2D::translation(-pen.x, -pen.y),
             std::move(t)});
    }

    void build() {
        const float left = 60, right = 1860;
        const float staffTop[] = {200, 200 + 10 * kUnit};
        for (float top : staffTop) {
            for (int i = 0; i < 5; ++i) {
                lines_.push_back({left, top + i * kUnit - 1, right - left, 2});
            }
            // Bar lines at 60, 510, 960, 1410 and 1860, the last on the right edge of the staff.
            for (float x = left; x <= right; x += 450) {
                lines_.push_back({x - 1, top, 2, 4 * kUnit});
            }
        }
        glyph("\uE19E", left + 20, staffTop[0] + 3 * kUnit);  // treble clef on the G line
        glyph("\uE19C", left + 20, staffTop[1] + kUnit);      // bass clef on the F line
        for (float top : staffTop) {
            glyph("4", left + 110, top + kUnit);
            glyph("4", left + 110, top + 3 * kUnit);
        }
        const char* accidentals[] = {"", "\uE10E", "", "\uE114", "", "", "\uE113", ""};
        for (int i = 0; i < 40; ++i) {
            const bool treble = i % 2 == 0;
            const float top = staffTop[treble ? 0 : 1];
            const float x = left + 220 + i * 40.0f;
            // Multiplying by 5 modulo 13 scatters the notes over all 13 heights: i = 0, 1, 2, 3
            // give -3, 2, 7, -1. Step 4 is the middle line and 8 the bottom one.
            const int step = (i * 5) % 13 - 3;  // -3 .. 9 half spaces below the top line
            const float y = top + step * kUnit / 2;
            glyph(i % 7 == 0 ? "\uE12C" : "\uE12D", x, y);
            if (const char* a = accidentals[i % 8]; *a != '\0') {
                glyph(a, x - 18, y);
            }
            // y grows downwards, so a step above 4 lies below the middle line and gets a stem
            // going up from the right of the head. The others, the middle line included, get one
            // going down from the left. Both are 91 pixels long.
            const bool up = step > 4;
            lines_.push_back(up ? RectF{x + 13.5f, y - 3.5f * kUnit, 2, 3.5f * kUnit}
                                : RectF{x, y, 2, 3.5f * kUnit});
            if (step < 0) {
                // One ledger line, a full space above the staff, for steps -1 to -3 alike. The
                // lowest step, 9, hangs just under the bottom line and needs none.
                lines_.push_back({x - 6, top - kUnit - 1, 26, 3});
            }
        }
        for (int t = 0; t < 2; ++t) {
            std::vector<Vec2> tie;
            const float x0 = left + 260 + t * 600, y0 = staffTop[0] + 5 * kUnit;
            for (int i = 0; i <= 50; ++i) {
                const float s = i / 50.0f;
                // 4s(1 - s) is 0 at both ends and 1 in the middle, so the tie sags 30 pixels at
                // its centre, from 330 to 360, over a width of 160.
                tie.push_back({x0 + s * 160, y0 + 4 * s * (1 - s) * 30});
            }
            ties_.push_back(std::move(tie));
        }
        for (int i = 0; i < 20; ++i) {
            // The integer division i / 10 picks the row, 760 or 860. The tenth button ends at 1725
            // + 170 = 1895, inside the frame.
            const RectF rect{60.0f + (i % 10) * 185.0f, 760.0f + (i / 10) * 100.0f, 170, 70};
            buttons_.push_back({rect, label(rect, i % 3 == 0 ? "返回" : "开始练习")});
        }
    }

    // Declared before fonts_ and layout_, which are constructed from it; members are initialised
    // in this order.
    FontLibrary library_;
    StandardFonts fonts_;
    TextLayout layout_;
    Sprite buttonSprite_;
    std::vector<RectF> lines_;
    std::vector<std::vector<Vec2>> ties_;
    std::vector<Glyph> glyphs_;
    std::vector<Button> buttons_;
};

void DrawPracticeScreen(benchmark::State& state) {
    PracticeScreen screen;
    if (!screen.ok()) {
        state.SkipWithError("fonts missing");
        return;
    }
    Frame frame(kWidth, kHeight);
    screen.draw(frame);  // first frame fills the glyph cache
    for (auto _ : state) {
        screen.draw(frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(DrawPracticeScreen)->Unit(benchmark::kMillisecond);

// The same drawing with 20 labels laid out again each round; the difference from
// DrawPracticeScreen is the price of that layout.
void LayoutAndDrawPracticeScreen(benchmark::State& state) {
    PracticeScreen screen;
    if (!screen.ok()) {
        state.SkipWithError("fonts missing");
        return;
    }
    Frame frame(kWidth, kHeight);
    screen.draw(frame);
    for (auto _ : state) {
        screen.relayout();
        screen.draw(frame);
        benchmark::DoNotOptimize(frame.row(0));
    }
}
BENCHMARK(LayoutAndDrawPracticeScreen)->Unit(benchmark::kMillisecond);

// Returns the process exit code: 0 once the PNG is written, 1 when fonts or writing fail.
int writeFrame(const char* path) {
    PracticeScreen screen;
    if (!screen.ok()) {
        return 1;
    }
    Frame frame(kWidth, kHeight);
    screen.draw(frame);
    std::string error;
    if (!writePngFile(Texture::fromFrame(frame), path, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Handled before the benchmark library sees the arguments. The first such option writes
        // the picture and ends the program without running a benchmark; the path is whatever
        // follows the six characters of the prefix.
        if (std::strncmp(argv[i], "--png=", 6) == 0) {
            return writeFrame(argv[i] + 6);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
