/*
 * Opens a FreeType face and answers questions about its glyphs, advances and line metrics. The
 * name table is resolved once, in open, into named_, which glyphIndex consults before the font's
 * own character map. Advances and metrics start from font units and are scaled by size /
 * units_per_EM, so they do not depend on the size last set on the face.
 */
#include "platform/render/FontFace.h"

#include FT_ADVANCES_H

namespace render {

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& path, int faceIndex,
                                         std::span<const MusicGlyphName> names,
                                         std::string* error) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0) {
        if (error != nullptr) {
            *error = "cannot open font " + path;
        }
        return nullptr;
    }
    // From here the FontFace owns the face, so the early return for an absent name closes it too.
    std::unique_ptr<FontFace> result(new FontFace(face));
    for (const MusicGlyphName& n : names) {
        const FT_UInt index = FT_Get_Name_Index(face, n.name);
        if (index == 0) {
            if (error != nullptr) {
                *error = "font " + path + " has no glyph named " + n.name;
            }
            return nullptr;
        }
        result->named_[n.codePoint] = index;
    }
    return result;
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

std::uint32_t FontFace::glyphIndex(char32_t codePoint) const {
    if (const auto it = named_.find(codePoint); it != named_.end()) {
        return it->second;
    }
    return FT_Get_Char_Index(face_, codePoint);
}

float FontFace::advance(std::uint32_t glyph, float size) const {
    // Kept in font units so that one entry serves every size: 600 units at 1000 per em and size 20
    // give 12. A failed lookup is kept as 0 and not retried.
    auto it = advanceUnits_.find(glyph);
    if (it == advanceUnits_.end()) {
        FT_Fixed units = 0;
        if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units) != 0) {
            units = 0;
        }
        it = advanceUnits_.emplace(glyph, static_cast<float>(units)).first;
    }
    return it->second * size / static_cast<float>(face_->units_per_EM);
}

FontMetrics FontFace::metrics(float size) const {
    const float scale = size / static_cast<float>(face_->units_per_EM);
    const float ascender = static_cast<float>(face_->ascender) * scale;
    // FreeType counts below the baseline as negative: -200 units at 1000 per em and size 20 become
    // 4.
    const float descender = -static_cast<float>(face_->descender) * scale;
    const float height = static_cast<float>(face_->height) * scale;
    return {ascender, descender, std::max(height, ascender + descender)};
}

}  // namespace render
