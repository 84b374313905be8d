/*
 * Locates the text and music fonts on disk and opens them through a FontLibrary. The text font is
 * opened first, and the first failure ends the work with a message in error, so ok() turns false
 * and a font opened before it keeps its id.
 */
#include "platform/render/StandardFonts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/render/MusicGlyphNames.h"

namespace render {

namespace {

// Every size of Emmentaler has the same glyphs; 20 is the design size for normal staves.
constexpr const char* kMusicFontFile = "fonts/otf/emmentaler-20.otf";

}  // namespace

std::string findMusicFont(const std::string& lilypondRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> found;
    // A folder lacking the file can leave an error in ec, but the increment overwrites ec before
    // the condition reads it, so the scan goes on. An unreadable root ends it at once with nothing
    // found.
    for (fs::directory_iterator it(lilypondRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path() / kMusicFontFile;
        if (fs::is_regular_file(candidate, ec)) {
            found.push_back(candidate);
        }
    }
    if (found.empty()) {
        return {};
    }
    // Several LilyPond versions may be installed; any has the glyphs, take a stable choice.
    std::sort(found.begin(), found.end());
    // Directory order is unspecified, hence the sort; the last path in text order wins, so a
    // folder 2.24.3 is taken over 2.22.2.
    return found.back().string();
}

StandardFonts loadStandardFonts(FontLibrary& library, const FontPaths& paths) {
    StandardFonts fonts;
    std::string why;
    fonts.text = library.open(paths.textFont, 0, {}, &why);
    if (fonts.text == kNoFont) {
        fonts.error = why + " (install the Debian package fonts-wqy-microhei)";
        return fonts;
    }
    const std::string music = findMusicFont(paths.lilypondRoot);
    if (music.empty()) {
        fonts.error = "music font Emmentaler not found under " + paths.lilypondRoot +
                      " (install the Debian package lilypond-fonts)";
        return fonts;
    }
    fonts.music = library.open(music, 0, musicGlyphNames(), &why);
    if (fonts.music == kNoFont) {
        fonts.error = why + " (install the Debian package lilypond-fonts)";
    }
    return fonts;
}

}  // namespace render
