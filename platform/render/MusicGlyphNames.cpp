/*
 * Holds a fixed table that pairs code points with glyph names and hands it out as a read-only
 * span. The table has static storage, so the span stays valid while the program runs.
 */
#include "platform/render/MusicGlyphNames.h"

namespace render {

namespace {

// The codes have gaps (U+E194 is followed by U+E197), so none can be derived from its neighbour.
constexpr MusicGlyphName kNames[] = {
    {U'\uE12B', "noteheads.s0"},
    {U'\uE12C', "noteheads.s1"},
    {U'\uE12D', "noteheads.s2"},
    {U'\uE1A8', "dots.dot"},
    {U'\uE10E', "accidentals.sharp"},
    {U'\uE114', "accidentals.flat"},
    {U'\uE113', "accidentals.natural"},
    {U'\uE190', "flags.u3"},
    {U'\uE191', "flags.u4"},
    {U'\uE192', "flags.u5"},
    {U'\uE193', "flags.u6"},
    {U'\uE194', "flags.d3"},
    {U'\uE197', "flags.d4"},
    {U'\uE198', "flags.d5"},
    {U'\uE199', "flags.d6"},
    {U'\uE100', "rests.0"},
    {U'\uE101', "rests.1"},
    {U'\uE107', "rests.2"},
    {U'\uE109', "rests.3"},
    {U'\uE10A', "rests.4"},
    {U'\uE10B', "rests.5"},
    {U'\uE10C', "rests.6"},
    {U'\uE10D', "rests.7"},
    {U'\uE19E', "clefs.G"},
    {U'\uE19C', "clefs.F"},
};

}  // namespace

std::span<const MusicGlyphName> musicGlyphNames() {
    return kNames;
}

}  // namespace render
