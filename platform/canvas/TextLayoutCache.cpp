/*
 * Keeps the laid-out form of each text between frames, so that a layout is computed again only
 * when something it depends on has changed. get finds the entry of a text, compares the stored
 * inputs with the present ones and calls layOut on a difference; endFrame then drops the entries
 * that nobody asked for. sameInputs, inputsOf and layOut have to cover the same fields, as one
 * missing from the comparison would leave an outdated layout on screen.
 */
#include "platform/canvas/TextLayoutCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/GlyphCache.h"
#include "platform/ui/RichText.h"

namespace canvas {

namespace {

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

render::HorizontalAlign horizontalOf(ui::TextAnchor a) {
    switch (a) {
        case ui::TextAnchor::UpperCenter:
        case ui::TextAnchor::MiddleCenter:
        case ui::TextAnchor::LowerCenter:
            return render::HorizontalAlign::Center;
        case ui::TextAnchor::UpperRight:
        case ui::TextAnchor::MiddleRight:
        case ui::TextAnchor::LowerRight:
            return render::HorizontalAlign::Right;
        // The three left anchors, and any value not listed.
        default:
            return render::HorizontalAlign::Left;
    }
}

render::VerticalAlign verticalOf(ui::TextAnchor a) {
    switch (a) {
        case ui::TextAnchor::MiddleLeft:
        case ui::TextAnchor::MiddleCenter:
        case ui::TextAnchor::MiddleRight:
            return render::VerticalAlign::Middle;
        case ui::TextAnchor::LowerLeft:
        case ui::TextAnchor::LowerCenter:
        case ui::TextAnchor::LowerRight:
            return render::VerticalAlign::Lower;
        default:
            return render::VerticalAlign::Upper;
    }
}

}  // namespace

bool TextLayoutCache::sameInputs(const Inputs& in, const ui::Text& t, render::FontId font,
                                 const render::RectF& rect) {
    // The rect's position is left out, as layouts start at (0, 0): moving a text costs no new
    // layout, resizing it does. The string is compared last, so a difference in a cheaper field
    // settles the matter first.
    return in.font == font && in.width == rect.width && in.height == rect.height &&
           in.fontSize == t.fontSize && in.color == t.color && in.style == t.style &&
           in.alignment == t.alignment && in.richText == t.richText && in.bestFit == t.bestFit &&
           in.minSize == t.minSize && in.maxSize == t.maxSize && in.lineSpacing == t.lineSpacing &&
           in.horizontalOverflow == t.horizontalOverflow &&
           in.verticalOverflow == t.verticalOverflow && in.text == t.text;
}

TextLayoutCache::Inputs TextLayoutCache::inputsOf(const ui::Text& t, render::FontId font,
                                                  const render::RectF& rect) {
    // The values are matched by position. Two neighbours of one type, such as minSize and maxSize,
    // could be swapped without an error.
    return {t.text,
            font,
            t.color,
            t.style,
            t.fontSize,
            t.alignment,
            t.richText,
            t.bestFit,
            t.minSize,
            t.maxSize,
            t.lineSpacing,
            t.horizontalOverflow,
            t.verticalOverflow,
            rect.width,
            rect.height};
}

render::LaidOutText TextLayoutCache::layOut(const Inputs& in) {
    const render::Color base{channel(in.color.r), channel(in.color.g), channel(in.color.b),
                             channel(in.color.a)};
    const std::uint8_t style =
        in.style == ui::Text::Style::Bold ? render::kGlyphBold : render::kGlyphRegular;
    const auto size = static_cast<float>(in.fontSize);
    std::vector<render::TextRun> runs;
    if (in.richText) {
        for (const ui::RichTextRun& r : ui::parseRichText(in.text)) {
            render::Color c = base;
            // The alphas are multiplied and rounded to the nearest step: 200 in a text of alpha
            // 128 gives (25600 + 127) / 255 = 100.
            if (r.color) {
                // A fading text fades its coloured runs with it.
                c = {r.color->r, r.color->g, r.color->b,
                     static_cast<std::uint8_t>((r.color->a * base.a + 127) / 255)};
            }
            // Each run starts from the text's own style and can only add to it, so a bold text
            // stays bold in runs without the tag.
            std::uint8_t s = style;
            if (r.bold)
                s |= render::kGlyphBold;
            if (r.italic)
                s |= render::kGlyphItalic;
            runs.push_back({r.text, c, r.size.value_or(size), s});
        }
    } else {
        runs.push_back({in.text, base, size, style});
    }
    render::TextSettings settings;
    settings.font = in.font;
    settings.fontSize = size;
    settings.horizontal = horizontalOf(in.alignment);
    settings.vertical = verticalOf(in.alignment);
    settings.lineSpacing = in.lineSpacing;
    settings.wrap = in.horizontalOverflow == ui::Text::Overflow::Wrap;
    // Both directions share the Overflow type; vertically, Wrap means cutting what does not fit
    // the height.
    settings.truncate = in.verticalOverflow == ui::Text::Overflow::Wrap;
    settings.bestFit = in.bestFit;
    settings.minSize = static_cast<float>(in.minSize);
    settings.maxSize = static_cast<float>(in.maxSize);
    return layout_.layout(runs, settings, {0, 0, in.width, in.height});
}

const render::LaidOutText& TextLayoutCache::get(const ui::Text& text, render::FontId font,
                                                const render::RectF& rect) {
    // A text seen for the first time gets an empty entry here. The address is only a key: if a new
    // text takes the address of a destroyed one, the comparison below still notices different
    // inputs.
    Entry& e = entries_[&text];
    if (e.frame == 0 || !sameInputs(e.inputs, text, font, rect)) {
        e.inputs = inputsOf(text, font, rect);
        e.laidOut = layOut(e.inputs);
    }
    // Marks the entry as used, which carries it through the next endFrame. The returned reference
    // points into the cache and should not be kept beyond that call.
    e.frame = frame_;
    return e.laidOut;
}

void TextLayoutCache::endFrame() {
    // Has to run before the counter moves on; the other way round, every entry would look unused
    // and be erased.
    std::erase_if(entries_, [this](const auto& kv) { return kv.second.frame != frame_; });
    ++frame_;
}

}  // namespace canvas
