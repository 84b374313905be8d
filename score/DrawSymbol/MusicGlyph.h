#pragma once

#include <string>

namespace ui {
class Text;
}

// Where a glyph's drawing position falls on the character. The notation's coordinates name
// one point of each glyph (a head's centre, a flag's joint with the stem, a clef's staff
// centre); the music font's own origins lie elsewhere, so each glyph carries the offset of
// that point from its origin: a part that grows with the drawn size (in ems) and a fixed part
// (in the container's pixels).
struct GlyphAnchor {
    float emX = 0, emY = 0;
    float pixelX = 0, pixelY = 0;
};

// The music glyphs of the notation and how a text object shows one.
class MusicGlyph {
  public:
    static constexpr char32_t WholeHead = U'\uE12B';
    static constexpr char32_t HalfHead = U'\uE12C';
    static constexpr char32_t FilledHead = U'\uE12D';
    static constexpr char32_t Dot = U'\uE1A8';
    static constexpr char32_t Sharp = U'\uE10E';
    static constexpr char32_t Flat = U'\uE114';
    static constexpr char32_t Natural = U'\uE113';
    static constexpr char32_t TrebleClef = U'\uE19E';
    static constexpr char32_t BassClef = U'\uE19C';

    // UTF-8 text of one glyph.
    static std::string Text(char32_t glyph);
    // The one glyph of a text, or 0.
    static char32_t GlyphOf(const std::string& text);
    static bool IsHead(char32_t glyph);
    // Flags by note value (8 to 64) and direction; 0 for another value.
    static char32_t Flag(int type, bool stemUp);
    // Rests by note value (1 to 128); 0 for another value.
    static char32_t RestGlyph(int type);

    // Anchors of the glyphs beside notes (heads, accidentals, dots, flags, rests, numbers),
    // and of those at the start of a staff (clefs and key signatures).
    static GlyphAnchor ForNotation(const std::string& text);
    static GlyphAnchor ForStaffHead(const std::string& text);

    // Moves the text's rectangle so that the anchor of its glyph lands on the object's
    // position, at the size the text is drawn (its best-fit size when best fit is on).
    static void Place(ui::Text& text, const GlyphAnchor& anchor, float objectScale);
};
