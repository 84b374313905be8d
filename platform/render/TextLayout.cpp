/*
 * Turns styled text runs into positioned glyphs in two stages that share items_ and lines_. First
 * the runs are flattened into one sequence of measured characters, then that sequence is cut into
 * lines held as index ranges. layout repeats both stages for each size it tries and then places
 * the lines, while measure runs them once for width and once for height. Each pass overwrites both
 * buffers, so its results must be read before the next one starts.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/render/Utf8.h"

namespace render {

namespace {

// Slack for rounding in summed advances, so that a line exactly as wide as the rect is not wrapped
// or judged too large.
constexpr float kEpsilon = 0.01f;

// Spaces where a line may break; the no-break space (U+00A0) is not one of them.
bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Ideographic scripts break between any two characters.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation never starts a line, opening punctuation never ends one.
bool mustNotStartLine(char32_t c) {
    constexpr std::u32string_view kSet = U"，。！？、；：）」』》〉】〕’”…,.!?;:)]}%";
    return kSet.find(c) != std::u32string_view::npos;
}
bool mustNotEndLine(char32_t c) {
    constexpr std::u32string_view kSet = U"（「『《〈【〔‘“([{";
    return kSet.find(c) != std::u32string_view::npos;
}

// Decides whether a line may end after before and start with after. The space tests must come
// first because U+3000 also lies in the ideographic range. Between 中 and 文 a break is allowed,
// between 中 and 。 it is not, and between two Latin letters there is none.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isBreakingSpace(after)) {
        return false;  // spaces stay at the end of the line they follow
    }
    if (isBreakingSpace(before)) {
        return true;
    }
    return (isIdeographic(before) || isIdeographic(after)) && !mustNotStartLine(after) &&
           !mustNotEndLine(before);
}

}  // namespace

// Flattens the runs into items_, where r ties each item to its run so that layout can fetch colour
// and style later. Line breaking therefore sees across run borders, and a word in two styles stays
// whole.
void TextLayout::shape(std::span<const TextRun> runs, const FontFace& face, float scale) {
    items_.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size = run.size * scale;
        // Bold glyphs advance further in proportion to size: at size 24 each one takes 1 extra
        // unit.
        const float boldExtra = (run.style & kGlyphBold) != 0 ? size / 24.0f : 0.0f;
        const std::string_view text = run.text;
        for (std::size_t pos = 0; pos < text.size();) {
            char32_t c = nextCodePoint(text, pos);
            if (c == U'\r') {
                continue;
            }
            if (c == U'\t') {
                c = U' ';
            }
            // A newline stays in items_ with no width; breakLines needs it to end the line and to
            // size an empty one.
            if (c == U'\n') {
                items_.push_back({c, 0, 0.0f, size, r});
                continue;
            }
            const std::uint32_t glyph = face.glyphIndex(c);
            items_.push_back({c, glyph, face.advance(glyph, size) + boldExtra, size, r});
        }
    }
}

// Cuts items_ greedily into half-open ranges [begin, end). Newlines belong to no range, and the
// final finish runs even without items, so empty text gives one line and a closing newline adds an
// empty one.
void TextLayout::breakLines(const FontFace& face, float maxWidth, bool wrap, float lineSpacing,
                            float emptyLineSize) {
    lines_.clear();
    const auto finish = [&](std::size_t begin, std::size_t end) {
        float width = 0.0f;
        float trailing = 0.0f;
        float size = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            width += items_[i].advance;
            // Sums only the unbroken row of spaces at the end, since any other character resets
            // it. Subtracting it keeps centred and right-aligned text flush with its last visible
            // character.
            trailing = isBreakingSpace(items_[i].codePoint) ? trailing + items_[i].advance : 0.0f;
            size = std::max(size, items_[i].size);
        }
        if (size <= 0.0f) {
            // An empty line takes its height from the newline that ends it; the last line has none
            // and uses emptyLineSize.
            size = end < items_.size() ? items_[end].size : emptyLineSize;
        }
        const FontMetrics m = face.metrics(size);
        lines_.push_back({begin, end, width - trailing, m.lineHeight * lineSpacing, m.ascender});
    };
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0 or lineStart: no break opportunity on this line yet
    float width = 0.0f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.codePoint == U'\n') {
            finish(lineStart, i);
            lineStart = lastBreak = i + 1;
            width = 0.0f;
            continue;
        }
        if (i > lineStart && canBreakBetween(items_[i - 1].codePoint, item.codePoint)) {
            lastBreak = i;
        }
        // Spaces never trigger a wrap, they hang past the edge. The i > lineStart test gives each
        // line at least one item, even when a single glyph is wider than maxWidth.
        if (wrap && i > lineStart && !isBreakingSpace(item.codePoint) &&
            width + item.advance > maxWidth + kEpsilon) {
            // Break at the last opportunity; a word longer than the line breaks where it must.
            const std::size_t at = lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, at);
            lineStart = lastBreak = at;
            width = 0.0f;
            // Items between the break and i move to the new line, so their width is summed again.
            // With "ab cd", 10 units per character and maxWidth 45, d would reach 50: the line
            // ends before c with width 20, and the new one starts with c's 10 before d is added.
            for (std::size_t k = at; k < i; ++k) {
                width += items_[k].advance;
            }
        }
        width += item.advance;
    }
    finish(lineStart, items_.size());
}

// Judges the lines of the latest pass; a single word wider than the rect is enough to fail.
bool TextLayout::fits(const RectF& rect) const {
    float height = 0.0f;
    for (const Line& line : lines_) {
        if (line.width > rect.width + kEpsilon) {
            return false;
        }
        height += line.height;
    }
    return height <= rect.height + kEpsilon;
}

void TextLayout::shapeAndBreak(std::span<const TextRun> runs, const FontFace& face,
                               const TextSettings& settings, const RectF& rect, float size) {
    // Scales all runs by the same factor, so their proportions hold: with fontSize 14 and size 28,
    // a run of size 10 is shaped at 20.
    const float scale = settings.fontSize > 0.0f ? size / settings.fontSize : 1.0f;
    shape(runs, face, scale);
    breakLines(face, rect.width, settings.wrap, settings.lineSpacing, size);
}

LaidOutText TextLayout::layout(std::span<const TextRun> runs, const TextSettings& settings,
                               const RectF& rect) {
    LaidOutText out;
    out.font = settings.font;
    const FontFace* face = fonts_.face(settings.font);
    if (face == nullptr) {
        return out;
    }
    float size = settings.fontSize;
    if (settings.bestFit) {
        // Font sizes are whole numbers; the largest one that fits wins, else the minimum.
        int lo = static_cast<int>(std::ceil(std::max(1.0f, settings.minSize)));
        int hi = static_cast<int>(std::floor(std::max(settings.minSize, settings.maxSize)));
        // Binary search over whole sizes, relying on smaller text fitting wherever larger text
        // does. From 10 to 40 it tries 25 first, then 33 if that fits or 17 if not. best starts at
        // the minimum for the case where no size fits.
        int best = lo;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            shapeAndBreak(runs, *face, settings, rect, static_cast<float>(mid));
            if (fits(rect)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    // Needed after the search too, because the buffers hold the last size tried, which may not be
    // the best one.
    shapeAndBreak(runs, *face, settings, rect, size);
    out.fontSize = size;

    std::size_t shown = lines_.size();
    float height = 0.0f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Drops the first line that crosses the bottom and everything after it. height then covers
        // just the shown lines, which the vertical alignment relies on: three lines of 20 in a
        // rect 50 high leave two, and Middle starts them 5 below the top.
        if (settings.truncate && height + lines_[i].height > rect.height + kEpsilon) {
            shown = i;
            break;
        }
        height += lines_[i].height;
    }
    float top = rect.y;
    if (settings.vertical == VerticalAlign::Middle) {
        top = rect.y + (rect.height - height) / 2.0f;
    } else if (settings.vertical == VerticalAlign::Lower) {
        top = rect.bottom() - height;
    }
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = lines_[l];
        float x = rect.x;
        if (settings.horizontal == HorizontalAlign::Center) {
            x = rect.x + (rect.width - line.width) / 2.0f;
        } else if (settings.horizontal == HorizontalAlign::Right) {
            x = rect.right() - line.width;
        }
        const float baseline = top + line.ascender;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items_[i];
            // Spaces give no glyph but still move the pen below.
            if (!isBreakingSpace(item.codePoint) && item.codePoint != U'\u00A0') {
                const TextRun& run = runs[item.run];
                out.glyphs.push_back({item.glyph, item.size, {x, baseline}, run.color, run.style});
            }
            x += item.advance;
        }
        out.width = std::max(out.width, line.width);
        top += line.height;
    }
    out.lineCount = static_cast<int>(shown);
    out.height = height;
    return out;
}

// Measures at fontSize and ignores bestFit and truncate. The width must be read before the second
// pass replaces lines_.
TextExtent TextLayout::measure(std::span<const TextRun> runs, const TextSettings& settings,
                               const RectF& rect) {
    TextExtent extent;
    const FontFace* face = fonts_.face(settings.font);
    if (face == nullptr) {
        return extent;
    }
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    shapeAndBreak(runs, *face, unwrapped, rect, settings.fontSize);
    for (const Line& line : lines_) {
        extent.width = std::max(extent.width, line.width);
    }
    TextSettings wrapped = settings;
    wrapped.wrap = true;
    shapeAndBreak(runs, *face, wrapped, rect, settings.fontSize);
    for (const Line& line : lines_) {
        extent.height += line.height;
    }
    return extent;
}

}  // namespace render
