#pragma once

#include <memory>
#include <string>

#include "platform/scene/assets.h"

namespace bauble {

class Texture;

// A typeface whose glyphs are distance fields, each made when it is first drawn. Fonts are loaded by their
// file's name: `Assets::Load<Font>("Quicksand-Bold")`. Lengths are in ems, with y up from the baseline.
class Font {
public:
    // A field reads 0.5 on the outline, 1 this far inside it and 0 this far outside.
    static constexpr float FIELD_RANGE = 0.25f;
    // The length of one unit of uv.
    static constexpr float EMS_ACROSS_ATLAS = 40;

    struct Glyph {
        // Around the field, from the pen. Empty for a blank.
        Rect box;
        Rect uv;
    };

    static Asset<Font> Default();
    // Empty when there is no such font.
    static Asset<Font> FromName(const std::string& name);
    // The one-channel texture that holds the glyphs of all fonts, with every glyph asked for so far.
    static Asset<Texture> Atlas();

    struct Data;
    explicit Font(std::unique_ptr<Data> data);
    ~Font();

    float Ascent() const;
    float Descent() const;
    float CapHeight() const;
    // A character that the font lacks stands as a question mark in these three.
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    const Glyph& GlyphOf(char32_t character);

private:
    std::unique_ptr<Data> data;
};

inline const Registration fontSource([] { Assets::AddSource<Font>(Font::FromName); });

}  // namespace bauble
