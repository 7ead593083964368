#include "platform/ui/text.h"

#include <algorithm>

#include "platform/ui/ui_mesh.h"

namespace bauble {
namespace {

// In ems: how far from the outline a field can be trusted, and the room that a smoothed edge needs.
constexpr float MAX_REACH = Font::FIELD_RANGE * 0.85f;
constexpr float EDGE_ROOM = 0.06f;
// Thicker strokes are set a little wider, so that they do not run together.
constexpr float SPACING_PER_WEIGHT = 1.5f;

// Fields reach far beyond their glyphs; drawing only what a layer covers saves most of the pixels.
void AddGlyph(UiMesh& mesh, const Text::GlyphQuad& quad, float em, const UiBrush& brush) {
    const float trim = em * std::max(Font::FIELD_RANGE - brush.growth - brush.blur - EDGE_ROOM, 0.0f);
    const Vec2 uvTrim = quad.uv.Size() / quad.box.Size() * trim;
    mesh.AddQuad({quad.box.min + trim, quad.box.max - trim}, {quad.uv.min + uvTrim, quad.uv.max - uvTrim},
                 quad.color, brush);
}

}  // namespace

const TextLayout& Text::Layout() {
    TextFormat wanted = format();
    if (shrinkToFit) wanted.minFontSize = minFontSize;
    return layOut(shown, wanted, GetRect()->LocalRect());
}

std::vector<Text::GlyphQuad> Text::GlyphQuads() {
    const TextLayout& layout = Layout();
    std::vector<GlyphQuad> quads;
    for (const PlacedCharacter& placed : layout.characters) {
        const auto& [box, uv] = shown.font->GlyphOf(placed.character);
        if (box == Rect{}) continue;
        quads.push_back({{placed.pen + box.min * layout.fontSize, placed.pen + box.max * layout.fontSize},
                         uv,
                         placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color});
    }
    return quads;
}

Vec2 Text::CaretPosition(size_t offset) {
    const TextLayout& layout = Layout();
    const auto next = std::ranges::lower_bound(layout.characters, offset, {}, &PlacedCharacter::offset);
    return next == layout.characters.end() ? layout.end : next->pen;
}

void Text::FillMesh(UiMesh& mesh) {
    const std::vector<GlyphQuad> quads = GlyphQuads();
    const float em = shown.layout.fontSize;
    if (em <= 0) return;

    // Layer by layer, so that no glyph's outline covers its neighbour.
    const auto addLayer = [&](std::optional<Color> layerColor, Vec2 offset, float growth, float blur) {
        UiBrush brush{.kind = UiBrush::Kind::Glyph, .growth = std::min(growth, MAX_REACH)};
        brush.blur = std::min(blur, Font::FIELD_RANGE - brush.growth);
        for (GlyphQuad quad : quads) {
            if (layerColor) quad.color = layerColor->WithAlpha(layerColor->a * quad.color.a);
            quad.box = {quad.box.min + offset, quad.box.max + offset};
            AddGlyph(mesh, quad, em, brush);
        }
    };
    // The outline and the shadow shrink with the text.
    const float outline = weight + outlineWidth / fontSize;
    if (shadowColor.a > 0)
        addLayer(shadowColor, shadowOffset * em / fontSize, outline, shadowBlur / fontSize);
    if (outlineWidth > 0) addLayer(outlineColor, {}, outline, 0);
    addLayer(std::nullopt, {}, weight, 0);
}

Vec2 Text::PreferredSize() {
    TextFormat wanted = format();
    const float height = layOut(unshrunk, wanted, {{}, {GetRect()->Size().x, 0}}).size.y;
    wanted.wrap = false;
    return {layOut(unwrapped, wanted, {}).size.x, height};
}

TextFormat Text::format() const {
    return {.fontSize = fontSize,
            .minFontSize = fontSize,
            .alignment = alignment,
            .wrap = wrap,
            .richText = richText,
            .lineSpacing = lineSpacing,
            .letterSpacing = SPACING_PER_WEIGHT * weight};
}

const TextLayout& Text::layOut(CachedLayout& cache, const TextFormat& wanted, const Rect& box) {
    const Asset<Font> face = font ? font : Font::Default();
    if (cache.font != face || cache.text != text || cache.format != wanted || cache.box != box) {
        cache = {text, face, wanted, box, LayOutText(text, *face, wanted, box)};
    }
    return cache.layout;
}

}  // namespace bauble
