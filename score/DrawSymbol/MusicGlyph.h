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

    // Width of a stem in pixels; heads are sized to reach both stem positions with it.
    static constexpr int StemStroke = 4;

    // Drawn em of a note head at staff unit u: wide enough that an up stem's right edge
    // (u / 2 right of the head's x) and a down stem's left edge (3u / 4 - 1 left of it) both
    // fall on the head's outline.
    static float HeadEm(int unit);
    // Drawn em of every accidental, beside a note and in a key signature alike.
    static float AccidentalEm(int unit);
    // Ink of a glyph relative to its origin, in ems (y up); all zero for an unknown glyph.
    struct InkBox {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    static InkBox Ink(char32_t glyph);
    // The ink of a head drawn at x in the note view's container: from a down stem's left edge
    // to an up stem's right edge (a half or whole head a little wider, on the same centre).
    static float HeadCentre(int unit, float x);

    // Anchors of the glyphs beside notes (heads, accidentals, dots, flags, rests, numbers),
    // and of those at the start of a staff (clefs and key signatures). A head's anchor depends
    // on the unit (its centre lies between the two stem positions).
    static GlyphAnchor ForNotation(const std::string& text, int unit);
    static GlyphAnchor ForStaffHead(const std::string& text);

    // Moves the text's rectangle so that the anchor of its glyph lands on the object's
    // position, at the size the text is drawn (its best-fit size when best fit is on).
    static void Place(ui::Text& text, const GlyphAnchor& anchor, float objectScale);
};
