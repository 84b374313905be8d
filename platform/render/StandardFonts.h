#pragma once

#include <string>

#include "platform/render/FontLibrary.h"

namespace render {

// The two fonts the app draws with: Chinese UI text and music notation.
struct StandardFonts {
    FontId text = kNoFont;
    FontId music = kNoFont;
    std::string error;  // empty when both loaded; else what is missing and what to install

    bool ok() const { return error.empty(); }
};

// Where the fonts are looked for: Debian's places unless a test says otherwise.
struct FontPaths {
    std::string textFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Holds one folder per LilyPond version, each with fonts/otf/emmentaler-20.otf.
    std::string lilypondRoot = "/usr/share/lilypond";
};

// Opens WenQuanYi Micro Hei (fonts-wqy-microhei) and Emmentaler (lilypond-fonts), the music
// glyphs looked up by name.
StandardFonts loadStandardFonts(FontLibrary& library, const FontPaths& paths = {});

// The Emmentaler file under a LilyPond root; empty when there is none.
std::string findMusicFont(const std::string& lilypondRoot);

}  // namespace render
