#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Geometry.h"

namespace render {

// A stretch of text in one style. size is in local units (the canvas's), before best fit.
struct TextRun {
    std::string text;  // UTF-8
    Color color = Color::black();
    float size = 14.0f;
    std::uint8_t style = kGlyphRegular;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Upper, Middle, Lower };

struct TextSettings {
    FontId font = kNoFont;
    float fontSize = 14.0f;  // the size the runs' sizes are relative to (for best fit)
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Upper;
    float lineSpacing = 1.0f;
    bool wrap = true;       // false: lines run past the rect's width
    bool truncate = false;  // true: lines below the rect's bottom are dropped
    bool bestFit = false;   // shrink (or grow) fontSize within [minSize, maxSize] to fit
    float minSize = 10.0f;
    float maxSize = 40.0f;
};

// One glyph at its pen position on the baseline, in the local coordinates of the text's rect.
struct PlacedGlyph {
    std::uint32_t glyph = 0;
    float size = 0.0f;
    Vec2 origin;
    Color color;
    std::uint8_t style = kGlyphRegular;
};

struct LaidOutText {
    FontId font = kNoFont;
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;  // the base size used (the best-fit result when best fit is on)
    int lineCount = 0;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines
};

// Preferred size: the width of the unwrapped text, the height when wrapped to the rect's width.
struct TextExtent {
    float width = 0.0f;
    float height = 0.0f;
};

// Lays text runs into a rectangle: line breaking (Chinese between any two characters, other
// scripts at spaces, '\n' always), alignment, line spacing, best fit and vertical truncation.
class TextLayout {
  public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    LaidOutText layout(std::span<const TextRun> runs, const TextSettings& settings,
                       const RectF& rect);
    TextExtent measure(std::span<const TextRun> runs, const TextSettings& settings,
                       const RectF& rect);

  private:
    struct Item {
        char32_t codePoint;
        std::uint32_t glyph;
        float advance;
        float size;
        std::size_t run;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;   // without trailing spaces
        float height;  // baseline to next baseline, line spacing included
        float ascender;
    };

    void shape(std::span<const TextRun> runs, const FontFace& face, float scale);
    void breakLines(const FontFace& face, float maxWidth, bool wrap, float lineSpacing,
                    float emptyLineSize);
    bool fits(const RectF& rect) const;
    void shapeAndBreak(std::span<const TextRun> runs, const FontFace& face,
                       const TextSettings& settings, const RectF& rect, float size);

    FontLibrary& fonts_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
};

}  // namespace render
