/*
 * Ties the opened faces to the FreeType library they come from and hands out ids that are
 * positions in faces_. Faces are only appended until destruction, so an id keeps naming the same
 * face and can serve as part of the cache key. A failed open uses up no id.
 */
#include "platform/render/FontLibrary.h"

namespace render {

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // Faces go first: FT_Done_FreeType destroys those still open, and each FontFace would then
    // close its own again.
    faces_.clear();
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

FontId FontLibrary::open(const std::string& path, int faceIndex,
                         std::span<const MusicGlyphName> names, std::string* error) {
    if (library_ == nullptr) {
        if (error != nullptr) {
            *error = "FreeType could not be initialised";
        }
        return kNoFont;
    }
    std::unique_ptr<FontFace> face = FontFace::open(library_, path, faceIndex, names, error);
    if (!face) {
        return kNoFont;
    }
    faces_.push_back(std::move(face));
    return static_cast<FontId>(faces_.size() - 1);
}

FontFace* FontLibrary::face(FontId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) {
        return nullptr;
    }
    return faces_[static_cast<std::size_t>(id)].get();
}

const GlyphBitmap& FontLibrary::glyph(FontId id, std::uint32_t glyph, float pixelSize,
                                      std::uint8_t style) {
    FontFace* f = face(id);
    if (f == nullptr) {
        return empty_;
    }
    // The cache may drop all its bitmaps to make room, so finish with the returned reference
    // before asking for another glyph.
    return cache_.get(id, *f, glyph, pixelSize, style);
}

}  // namespace render
