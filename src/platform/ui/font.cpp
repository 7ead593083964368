/*
 * Opens font files and answers for their metrics and glyphs, filling its caches on demand. A
 * character is first mapped to a glyph index by MetricsOf, which advance, kerning and glyph
 * lookups share. A glyph's first request rasterises it, turns it into a distance field and packs
 * that into the one atlas of all fonts. Nothing is removed from the atlas, so a glyph's uv stays
 * valid once given.
 */
#include "platform/ui/font.h"

#include <unordered_map>

#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/ui/distance_field.h"

namespace bauble {
namespace {

constexpr std::string_view DEFAULT_FONT = "Quicksand-Bold";
constexpr int TEXELS_PER_EM = 48;
// 0.25 em at 48 texels per em is 12 texels, and the atlas below is 40 * 48 = 1920 texels a side.
constexpr int RANGE_IN_TEXELS = int(Font::FIELD_RANGE * TEXELS_PER_EM);
// Room for some 1,100 glyphs.
constexpr int ATLAS_SIZE = int(Font::EMS_ACROSS_ATLAS * TEXELS_PER_EM);

// Fills its texture row by row.
struct GlyphAtlas {
    // Where the field now lies; nothing when the atlas is full.
    std::optional<Rect> Add(const DistanceField& field) {
        // A field that would cross the right edge starts a new row. With `next.x` at 1900, a field
        // 40 wide would end at 1940, past 1920.
        if (next.x + field.width > ATLAS_SIZE) next = {0, rowTop};
        if (field.width > ATLAS_SIZE || next.y + field.height > ATLAS_SIZE) return std::nullopt;
        const std::span<uint8_t> texels = texture->EditBytes();
        for (int y = 0; y < field.height; ++y) {
            // Rows are `field.width` long in the field but ATLAS_SIZE long in the texture, so they
            // are copied one at a time.
            std::copy_n(&field.texels[size_t(y) * field.width], field.width,
                        &texels[size_t(next.y + y) * ATLAS_SIZE + next.x]);
        }
        const Vec2 corner = next;
        next.x += field.width;
        // The next row starts above the tallest field of this one, so rows cannot overlap.
        rowTop = std::max(rowTop, next.y + field.height);
        return Rect{corner / float(ATLAS_SIZE),
                    (corner + Vec2(field.width, field.height)) / float(ATLAS_SIZE)};
    }

    Asset<Texture> texture = MakeAsset<Texture>(ATLAS_SIZE, ATLAS_SIZE, TextureFormat::R8);
    glm::ivec2 next{0};
    int rowTop = 0;
};

GlyphAtlas& TheAtlas() {
    static GlyphAtlas atlas;
    return atlas;
}

Font::Glyph MakeGlyph(const FontFile& file, unsigned index) {
    const FontFile::Coverage coverage = file.Rasterize(index, TEXELS_PER_EM * DistanceField::OVERSAMPLING);
    // A blank such as a space takes no room in the atlas.
    if (coverage.pixels.empty()) return {};
    const DistanceField field = MakeDistanceField(coverage, RANGE_IN_TEXELS);
    const std::optional<Rect> uv = TheAtlas().Add(field);
    if (!uv) {
        Log::Warning("The glyph atlas is full");
        return {};
    }
    // Coverage is in pixels of 96 to the em. The field starts a further FIELD_RANGE out, so a
    // glyph whose `left` is 24 has its box begin at 24 / 96 - 0.25 = 0.
    const Vec2 corner =
        Vec2(coverage.left, coverage.bottom) / float(TEXELS_PER_EM * DistanceField::OVERSAMPLING) -
        Font::FIELD_RANGE;
    return {{corner, corner + Vec2(field.width, field.height) / float(TEXELS_PER_EM)}, *uv};
}

}  // namespace

struct Font::Data {
    struct Metrics {
        unsigned index;
        float advance;
    };

    const Metrics& MetricsOf(char32_t character) {
        // One lookup both finds an entry and tells whether it must be filled. References into an
        // unordered_map survive later insertions, so the result can be returned by reference.
        auto [entry, isNew] = metrics.try_emplace(character);
        if (isNew) {
            // Control characters borrow the space's glyph. Only the tab keeps its advance too; the
            // others, such as a line break, take no width.
            const bool isControl = character < ' ';
            unsigned index = file->GlyphIndex(isControl ? U' ' : character);
            // Index 0 is the glyph that a font keeps for characters it lacks.
            if (index == 0) index = file->GlyphIndex('?');
            entry->second = {index, isControl && character != '\t' ? 0 : file->Advance(index)};
        }
        return entry->second;
    }

    std::unique_ptr<FontFile> file;
    float capHeight;
    std::unordered_map<char32_t, Metrics> metrics;
    // By index, so that all missing characters share one.
    std::unordered_map<unsigned, Glyph> glyphs;
};

Asset<Font> Font::Default() {
    static const Asset<Font> font = Assets::Load<Font>(DEFAULT_FONT);
    return font;
}

Asset<Font> Font::FromName(const std::string& name) {
    for (const char* extension : {".ttf", ".otf"}) {
        if (auto file = FontFile::Open(Files::AssetsFolder() / "fonts" / (name + extension))) {
            // Measured before `file` is moved into the Data.
            const float capHeight = file->Height(file->GlyphIndex('H'));
            return MakeAsset<Font>(std::make_unique<Data>(Data{std::move(file), capHeight}));
        }
    }
    return nullptr;
}

Asset<Texture> Font::Atlas() { return TheAtlas().texture; }

Font::Font(std::unique_ptr<Data> data) : data(std::move(data)) {}

// Defined here because unique_ptr needs the complete Data to delete it, and the header only
// declares that type.
Font::~Font() = default;

float Font::Ascent() const { return data->file->Ascent(); }

float Font::Descent() const { return data->file->Descent(); }

float Font::CapHeight() const { return data->capHeight; }

float Font::Advance(char32_t character) const { return data->MetricsOf(character).advance; }

float Font::Kerning(char32_t left, char32_t right) const {
    return data->file->Kerning(data->MetricsOf(left).index, data->MetricsOf(right).index);
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    auto [entry, isNew] = data->glyphs.try_emplace(data->MetricsOf(character).index);
    // An empty glyph is stored as well, so a blank, or one that found the atlas full, is not
    // rasterised again.
    if (isNew) entry->second = MakeGlyph(*data->file, entry->first);
    return entry->second;
}

}  // namespace bauble
