#pragma once

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace bauble {

// UTF-8 text in a rectangle. Lengths are in units of the canvas unless they say otherwise.
class Text : public Graphic {
public:
    struct GlyphQuad {
        // In the node's space and in Font::Atlas.
        Rect box;
        Rect uv;
        Color color;
    };

    std::string text;
    // The default font while empty.
    OptionalAsset<Font> font;
    float fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    // Breaks lines at the rectangle's width, between words where it can.
    bool wrap = true;
    // Goes down from `fontSize` as far as `minFontSize` to stay inside the rectangle.
    bool shrinkToFit = false;
    float minFontSize = 16;
    float lineSpacing = 1;
    // Reads <color=#RRGGBB>, with or without alpha or by a plain name, and </color>. Off for what players
    // type.
    bool richText = true;
    // Thickens every stroke on both sides, in ems: 0.02 is chunky.
    float weight = 0;
    // With the weight, at most a fifth of the font's size.
    float outlineWidth = 0;
    Color outlineColor = BLACK;
    // None while it is clear.
    Color shadowColor = CLEAR;
    Vec2 shadowOffset{0, -4};
    float shadowBlur = 0;

    // Kept until the text, its format or its rectangle changes.
    const TextLayout& Layout();
    // What is drawn, for whoever wants to bend it or put it on a model.
    std::vector<GlyphQuad> GlyphQuads();
    // The point of the baseline just before the character at this byte offset, in the node's space.
    Vec2 CaretPosition(size_t offset);

    void FillMesh(UiMesh& mesh) override;
    // The width without wrapping and the height at the present width, both without shrinking.
    Vec2 PreferredSize() override;

    COPIED_FIELDS(Graphic, text, font, fontSize, alignment, wrap, shrinkToFit, minFontSize, lineSpacing,
                  richText, weight, outlineWidth, outlineColor, shadowColor, shadowOffset, shadowBlur)

private:
    // A layout with what it was made from.
    struct CachedLayout {
        std::string text;
        Asset<Font> font;
        TextFormat format;
        Rect box;
        TextLayout layout;
    };

    TextFormat format() const;
    const TextLayout& layOut(CachedLayout& cache, const TextFormat& wanted, const Rect& box);

    CachedLayout shown, unwrapped, unshrunk;
};

}  // namespace bauble
