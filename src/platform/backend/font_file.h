#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bauble {

// An outline font on disk. Lengths are in ems.
class FontFile {
public:
    // How much of each pixel a glyph covers, in rows from the bottom.
    struct Coverage {
        int width = 0;
        int height = 0;
        // The bottom left corner from the pen, in pixels.
        int left = 0;
        int bottom = 0;
        std::vector<uint8_t> pixels;
    };

    // Null if the file is missing or holds no outline font.
    static std::unique_ptr<FontFile> Open(const std::string& path);
    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    float Ascent() const;
    float Descent() const;
    // 0 for a character that the font lacks.
    unsigned GlyphIndex(char32_t character) const;
    float Advance(unsigned glyph) const;
    // How far the glyph rises above the baseline.
    float Height(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    Coverage Rasterize(unsigned glyph, int pixelsPerEm) const;

private:
    float toEms(long fontUnits) const;

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};

}  // namespace bauble
