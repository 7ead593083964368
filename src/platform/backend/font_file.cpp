/*
 * Reads an outline font through FreeType, giving metrics in ems and glyphs as coverage bitmaps.
 * The metric and raster methods load glyphs into the face's single slot, so each result is read
 * before the next load, and one FontFile must not be used by two threads at once.
 */
#include "platform/backend/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace bauble {

std::unique_ptr<FontFile> FontFile::Open(const std::string& path) {
    auto file = std::make_unique<FontFile>();
    // FreeType returns nonzero on failure, so the face is tried only once the library is up.
    if (FT_Init_FreeType(&file->library) || FT_New_Face(file->library, path.c_str(), 0, &file->face))
        return nullptr;
    return FT_IS_SCALABLE(file->face) ? std::move(file) : nullptr;
}

// The library takes its face with it.
FontFile::~FontFile() { FT_Done_FreeType(library); }

float FontFile::Ascent() const { return toEms(face->ascender); }

// FreeType counts the descender upwards, so it is usually negative; -200 of 1000 units becomes
// 0.2.
float FontFile::Descent() const { return toEms(-face->descender); }

unsigned FontFile::GlyphIndex(char32_t character) const { return FT_Get_Char_Index(face, character); }

float FontFile::Advance(unsigned glyph) const {
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) ? 0 : toEms(face->glyph->metrics.horiAdvance);
}

float FontFile::Height(unsigned glyph) const {
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) ? 0 : toEms(face->glyph->metrics.horiBearingY);
}

float FontFile::Kerning(unsigned left, unsigned right) const {
    // Stays zero, and so gives no kerning, if the call fails.
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return toEms(kerning.x);
}

FontFile::Coverage FontFile::Rasterize(unsigned glyph, int pixelsPerEm) const {
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int height = int(bitmap.rows);
    // A glyph whose top is 10 above the baseline and that is 14 high gets a bottom of -4.
    Coverage coverage{int(bitmap.width), height, face->glyph->bitmap_left, face->glyph->bitmap_top - height};
    for (int y = height - 1; y >= 0; --y) {
        // Rows are pitch bytes apart, which may be more than the width, so the padding is left
        // out.
        const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + bitmap.width);
    }
    return coverage;
}

float FontFile::toEms(long fontUnits) const { return float(fontUnits) / float(face->units_per_EM); }

}  // namespace bauble
