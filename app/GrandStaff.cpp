/*
 * Draws two staves out of UI images and places music glyphs, notes and lines on them by staff
 * step. stepY turns a staff and a step into a height, and the staff lines, glyphs and notes get
 * their heights from it, so they stay aligned. A note is a glyph for the head plus, if asked for,
 * a vertical line for the stem. Everything becomes a child of the one staff object and moves with
 * it. Nothing here removes a child, so repeated calls add up.
 */
#include "app/GrandStaff.h"

#include <cmath>
#include <string>

#include "app/Theme.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

// Staff steps between the treble staff's bottom line and the bass staff's top line.
constexpr float kGapSteps = 8;
// Width of a notehead in ems of the music font (noteheads.s2 is 0.326 em).
constexpr float kHeadWidth = 0.326f;

// Encodes one code point in one to four bytes: six bits go into each trailing byte, the rest into
// the lead byte. U+E0A4 becomes EE 82 A4. The value is not checked, so the caller must pass a
// valid code point.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace

GrandStaff::GrandStaff(engine::Transform& parent, const std::string& name, engine::Vec2 centre,
                       float width)
    : object_(&parent.gameObject().engine().create(name, &parent)), width_(width) {
    const auto& st = kTheme.staff;
    object_->transform().setAnchoredPosition(centre);
    // The height runs from the bass staff's bottom line to the treble staff's top line. With a
    // staff space of 20 that is 120 - (-120) = 240.
    object_->transform().setSizeDelta({width, stepY(kTreble, 8) - stepY(kBass, 0)});
    for (int staff : {kTreble, kBass}) {
        for (int line = 0; line < 5; ++line) {
            auto& o = parent.gameObject().engine().create(
                (staff == kTreble ? "TrebleLine" : "BassLine") + std::to_string(line + 1),
                &object_->transform());
            // Lines lie two steps apart, at steps 0, 2, 4, 6 and 8, so the line named 1 is the
            // bottom one.
            o.transform().setAnchoredPosition({0, stepY(staff, 2.f * line)});
            o.transform().setSizeDelta({width, st.lineWidth});
            auto& image = o.addComponent<ui::Image>();
            image.color = kTheme.palette.ink;
            image.raycastTarget = false;
        }
    }
    // The system's left line joins the two staves; each staff ends on a bar line.
    verticalLine("SystemLine", left(), stepY(kBass, 0), stepY(kTreble, 8), st.lineWidth);
    verticalLine("EndLine", right(), stepY(kBass, 0), stepY(kTreble, 8), st.lineWidth);
}

// One step is half a staff space. With a space of 20, the treble bottom line is at 40 and the bass
// bottom line at -40 - 80 = -120, so treble step 4 gives 80 and bass step 8 gives -40. Any index
// other than kTreble counts as the bass.
float GrandStaff::stepY(int staff, float step) const {
    const float half = kTheme.staff.space / 2;
    // The two staves sit symmetrically about the centre.
    const float trebleBottom = kGapSteps / 2 * half;
    const float bassBottom = -trebleBottom - 8 * half;
    return (staff == kTreble ? trebleBottom : bassBottom) + step * half;
}

ui::Text& GrandStaff::glyph(const std::string& name, char32_t codePoint, float x, int staff,
                            float step, float size) {
    const float s = size > 0 ? size : kTheme.staff.musicSize();
    auto& o = object_->engine().create(name, &object_->transform());
    // Top-left pivot: the baseline (the glyph's origin) lies one ascender below the top.
    o.transform().setPivot({0, 1});
    o.transform().setAnchoredPosition({x, stepY(staff, step) + kTheme.staff.musicAscender * s});
    o.transform().setSizeDelta({s * 2, s * 5});
    auto& text = o.addComponent<ui::Text>();
    text.font = ui::Text::Font::Music;
    text.fontSize = static_cast<int>(std::lround(s));
    text.text = utf8(codePoint);
    text.color = kTheme.palette.ink;
    // Keeps the character from being read as markup.
    text.richText = false;
    text.horizontalOverflow = ui::Text::Overflow::Overflow;
    text.raycastTarget = false;
    return text;
}

engine::Vec2 GrandStaff::note(const std::string& name, char32_t head, float x, int staff,
                              float step, bool stem, bool stemUp, float stemLength) {
    const auto& st = kTheme.staff;
    glyph(name, head, x, staff, step);
    const float y = stepY(staff, step);
    // Without a stem the result is just the head's origin.
    if (!stem)
        return {x, y};
    const float length = (stemLength > 0 ? stemLength : st.stemLength) * st.space;
    // Up stems stand on the head's right edge, down stems hang from its left edge.
    const float headWidth = kHeadWidth * st.musicSize();
    // verticalLine centres the line on its x, so half the stem's width is taken off to keep its
    // outer edge flush with the head. For x 100, a head 26 wide and a stem 2 wide, an up stem is
    // centred at 125 and a down stem at 101.
    const float stemX = stemUp ? x + headWidth - st.stemWidth / 2 : x + st.stemWidth / 2;
    const float end = stemUp ? y + length : y - length;
    verticalLine(name + "Stem", stemX, y, end, st.stemWidth);
    // The point is the stem's left edge at its free end, 124 for the up stem above.
    return {stemX - st.stemWidth / 2, end};
}

// The two heights may come in either order, which down stems rely on: 40 and -30 give a centre of
// 5 and a length of 70.
ui::Image& GrandStaff::verticalLine(const std::string& name, float x, float y0, float y1,
                                    float width) {
    auto& o = object_->engine().create(name, &object_->transform());
    o.transform().setAnchoredPosition({x, (y0 + y1) / 2});
    o.transform().setSizeDelta({width, std::fabs(y1 - y0)});
    auto& image = o.addComponent<ui::Image>();
    image.color = kTheme.palette.ink;
    image.raycastTarget = false;
    return image;
}

}  // namespace app
