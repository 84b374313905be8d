#include "score/DrawSymbol/MusicGlyph.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace {

// Emmentaler puts the first baseline this many ems below the top of a text's rectangle.
constexpr float kMusicFontAscender = 0.8f;

struct AnchorEntry {
    char32_t glyph;
    GlyphAnchor anchor;
};

// Flags, dots and rests are drawn at 3.6 staff units (best fit to 8u at scale 0.45), so one
// unit is 1 / 3.6 em. Dots and rests are centred on their slot's x; an accidental's position is
// the right edge of its ink; a flag's origin is the centre of its stem's end (the stem's
// rectangle reaches half its width past that end), while the position given is 1.5u back along
// the stem and, for a flag up, half a unit to the right of the stem.
constexpr AnchorEntry kNotation[] = {
    {U'\uE1A8', {0.056f, 0, 0, 0}},
    {U'\uE10E', {0.275f, 0, 0, 0}},
    {U'\uE114', {0.200f, 0, 0, 0}},
    {U'\uE113', {0.174f, 0, 0, 0}},
    {U'\uE190', {0.139f, -0.417f, 0, -2}},
    {U'\uE191', {0.139f, -0.417f, 0, -2}},
    {U'\uE192', {0.139f, -0.417f, 0, -2}},
    {U'\uE193', {0.139f, -0.417f, 0, -2}},
    {U'\uE194', {0.174f, 0.417f, -1, 2}},
    {U'\uE197', {0.174f, 0.417f, -1, 2}},
    {U'\uE198', {0.174f, 0.417f, -1, 2}},
    {U'\uE199', {0.174f, 0.417f, -1, 2}},
    // The whole rest hangs from the line above the middle line.
    {U'\uE100', {0.188f, -0.278f, 0, 0}},
    {U'\uE101', {0.188f, 0, 0, 0}},
    {U'\uE107', {0.110f, 0, 0, 0}},
    {U'\uE109', {0.124f, 0, 0, 0}},
    {U'\uE10A', {0.137f, 0, 0, 0}},
    {U'\uE10B', {0.135f, 0, 0, 0}},
    {U'\uE10C', {0.142f, 0, 0, 0}},
    {U'\uE10D', {0.158f, 0, 0, 0}},
};

// Clefs are drawn at 4 units: the treble clef's origin is on the G line, one unit below the
// staff centre it is placed at; the bass clef's on the F line, placed 17 pixels above the
// middle line. Key-signature accidentals are placed by their centres.
constexpr AnchorEntry kStaffHead[] = {
    {U'\uE19E', {0.323f, 0.25f, 0, 0}}, {U'\uE19C', {0.323f, -0.25f, 0, 17}},
    {U'\uE10E', {0.138f, 0, 0, 0}},     {U'\uE114', {0.087f, 0.151f, 0, 0}},
    {U'\uE113', {0.084f, 0, 0, 0}},
};

// Digits (time signatures, tuplet numbers) are centred; each is about 0.36 em wide and half
// an em tall.
GlyphAnchor Centred(const std::string& text) {
    return {0.18f * static_cast<float>(text.size()), 0.25f, 0, 0};
}

template <size_t N>
GlyphAnchor Find(const AnchorEntry (&table)[N], const std::string& text) {
    const char32_t glyph = MusicGlyph::GlyphOf(text);
    for (const auto& entry : table) {
        if (entry.glyph == glyph) {
            return entry.anchor;
        }
    }
    return Centred(text);
}

}  // namespace

std::string MusicGlyph::Text(char32_t glyph) {
    std::string out;
    if (glyph < 0x80) {
        out += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        out += static_cast<char>(0xC0 | (glyph >> 6));
        out += static_cast<char>(0x80 | (glyph & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (glyph >> 12));
        out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (glyph & 0x3F));
    }
    return out;
}

char32_t MusicGlyph::GlyphOf(const std::string& text) {
    // The notation's glyphs are three-byte characters of the private use area.
    if (text.size() != 3 || (static_cast<unsigned char>(text[0]) & 0xF0) != 0xE0) {
        return 0;
    }
    return (static_cast<char32_t>(text[0] & 0x0F) << 12) |
           (static_cast<char32_t>(text[1] & 0x3F) << 6) | static_cast<char32_t>(text[2] & 0x3F);
}

bool MusicGlyph::IsHead(char32_t glyph) {
    return glyph == WholeHead || glyph == HalfHead || glyph == FilledHead;
}

char32_t MusicGlyph::Flag(int type, bool stemUp) {
    switch (type) {
        case 8:
            return stemUp ? U'\uE190' : U'\uE194';
        case 16:
            return stemUp ? U'\uE191' : U'\uE197';
        case 32:
            return stemUp ? U'\uE192' : U'\uE198';
        case 64:
            return stemUp ? U'\uE193' : U'\uE199';
        default:
            return 0;
    }
}

char32_t MusicGlyph::RestGlyph(int type) {
    switch (type) {
        case 1:
            return U'\uE100';
        case 2:
            return U'\uE101';
        case 4:
            return U'\uE107';
        case 8:
            return U'\uE109';
        case 16:
            return U'\uE10A';
        case 32:
            return U'\uE10B';
        case 64:
            return U'\uE10C';
        case 128:
            return U'\uE10D';
        default:
            return 0;
    }
}

float MusicGlyph::HeadEm(int unit) {
    // A pixel more, which the outline's anti-aliased edges take.
    const float span = static_cast<float>(unit / 2 + 3 * unit / 4 - 1 + StemStroke + 1);
    return span / Ink(FilledHead).right;
}

float MusicGlyph::AccidentalEm(int unit) {
    return 2.4f * static_cast<float>(unit);
}

MusicGlyph::InkBox MusicGlyph::Ink(char32_t glyph) {
    // Outlines of the music font (upem 1000).
    struct Entry {
        char32_t glyph;
        InkBox box;
    };
    static constexpr Entry kInk[] = {
        {WholeHead, {0, -0.136f, 0.491f, 0.136f}},  {HalfHead, {0, -0.136f, 0.344f, 0.136f}},
        {FilledHead, {0, -0.136f, 0.326f, 0.136f}}, {Sharp, {0, -0.375f, 0.275f, 0.375f}},
        {Flat, {-0.027f, -0.163f, 0.200f, 0.465f}}, {Natural, {-0.007f, -0.382f, 0.174f, 0.382f}},
    };
    for (const auto& entry : kInk) {
        if (entry.glyph == glyph) {
            return entry.box;
        }
    }
    return {};
}

float MusicGlyph::HeadCentre(int unit, float x) {
    // Midway between the two stem positions.
    return x + static_cast<float>(unit / 2 - (3 * unit / 4 - 1)) / 2;
}

GlyphAnchor MusicGlyph::ForNotation(const std::string& text, int unit) {
    const char32_t glyph = GlyphOf(text);
    if (IsHead(glyph)) {
        const InkBox ink = Ink(glyph);
        return {(ink.left + ink.right) / 2, 0, HeadCentre(unit, 0) * -1, 0};
    }
    return Find(kNotation, text);
}

GlyphAnchor MusicGlyph::ForStaffHead(const std::string& text) {
    return Find(kStaffHead, text);
}

void MusicGlyph::Place(ui::Text& text, const GlyphAnchor& anchor, float objectScale) {
    // The rectangle is large enough for any best-fit size, so best fit draws at the largest.
    const float size = text.bestFit ? std::floor(std::max(text.minSize, text.maxSize))
                                    : static_cast<float>(text.fontSize);
    const float scale = objectScale != 0 ? objectScale : 1;
    const float ax = anchor.emX * size + anchor.pixelX / scale;
    const float ay = anchor.emY * size + anchor.pixelY / scale;
    auto& transform = text.transform();
    const engine::Vec2 rect = transform.rectSize();
    if (rect.x <= 0 || rect.y <= 0) {
        return;
    }
    text.alignment = ui::TextAnchor::UpperLeft;
    // Upper-left text starts its pen at the rectangle's left edge and its first baseline one
    // ascender below the top.
    transform.setPivot({ax / rect.x, 1 - (kMusicFontAscender * size - ay) / rect.y});
}
