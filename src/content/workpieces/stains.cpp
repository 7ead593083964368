// The raw metal's rust, grime and rust shade: value noise in three octaves, worked out here once for each way
// of laying the stains and kept in a texture, so that a pixel looks them up instead of working out 28 sines.
// The texels sample the noise finely enough (four to a cell of the finest octave) that the bilinear look-up
// shows the same blotches.
#include "content/workpieces/stains.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/texture.h"

namespace bauble::workpieces {
namespace {

// The stains' places to a unit of u and of v: a strip's u runs half the way round, its v along the section,
// and these keep the blotches round.
constexpr Vec2 PLACES_PER_UV{14, 22};
// Texels to a cell of the finest octave, which is a fifth of a place.
constexpr float TEXELS_PER_PLACE = 4 * 5.1f;

float Fract(float value) { return value - std::floor(value); }
// As GLSL's mod, for which the result takes the sign of the divisor.
float Mod(float value, float period) { return value - period * std::floor(value / period); }

// The noise's random value at a whole place, as a shader works it out in floats.
float WorkOutHash(float x, float y) {
    const float place = x * 127.1f + y * 311.7f;
    return Fract(static_cast<float>(std::sin(double(place))) * 43758.5453f);
}

// Value noise in octaves, with the random values of the places that the stains use worked out once.
class StainNoise {
public:
    StainNoise() : known(size_t(SIDE) * SIDE) {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) known[size_t(y) * SIDE + x] = WorkOutHash(float(x), float(y));
        }
    }

    // Repeating every `period` along y where that is above 0.
    float Value(Vec2 p, float period) const {
        const Vec2 cell = glm::floor(p);
        Vec2 f = p - cell;
        f = f * f * (3.0f - 2.0f * f);
        Vec2 rows(cell.y, cell.y + 1);
        if (period > 0) rows = {Mod(rows.x, period), Mod(rows.y, period)};
        return glm::mix(glm::mix(hash(cell.x, rows.x), hash(cell.x + 1, rows.x), f.x),
                        glm::mix(hash(cell.x, rows.y), hash(cell.x + 1, rows.y), f.x), f.y);
    }

    // Three octaves; a repeating one keeps whole multiples of its period, and so repeats too.
    float Clouds(Vec2 p, float period) const {
        if (period > 0) {
            return 0.55f * Value(p, period) + 0.3f * Value(p * 2.0f + 7.0f, 2 * period) +
                   0.15f * Value(p * 5.0f + 3.0f, 5 * period);
        }
        return 0.55f * Value(p, 0) + 0.3f * Value(p * 2.3f + 7.0f, 0) + 0.15f * Value(p * 5.1f + 3.0f, 0);
    }

private:
    static constexpr int SIDE = 256;

    float hash(float x, float y) const {
        const bool isKnown = x >= 0 && y >= 0 && x < SIDE && y < SIDE;
        return isKnown ? known[size_t(y) * SIDE + size_t(x)] : WorkOutHash(x, y);
    }

    std::vector<float> known;
};

struct Field {
    Asset<Texture> texture;
    // From a place to the texture: xy scale, zw offset.
    Vec4 placeToTexture;
};

// Rust in red, grime in green and the shade of the rust in blue, over the places that the UV square covers.
// Stains that close on themselves repeat every `loop.z` places along y, and so does the texture; otherwise
// its outer texels lie on the square's edges.
Field Bake(Vec4 loop) {
    const float period = loop.z;
    const Vec2 span = period > 0 ? Vec2(loop.w, period) : PLACES_PER_UV;
    const int width = static_cast<int>(std::ceil(span.x * TEXELS_PER_PLACE)) + 1;
    const int height = static_cast<int>(std::ceil(span.y * TEXELS_PER_PLACE)) + (period > 0 ? 0 : 1);
    // A texel's place: x from 0 to span.x on the outer texels; y the same, or every period / height.
    const Vec2 step(span.x / float(width - 1),
                    period > 0 ? period / float(height) : span.y / float(height - 1));
    const StainNoise noise;
    std::vector<Color> texels;
    texels.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 place = Vec2(x, y) * step;
            texels.push_back(Color{noise.Clouds(place, period),
                                   noise.Clouds(place * 0.5f + 11.0f, 0.5f * period),
                                   noise.Value(place * 3.0f, 3 * period), 1.0f});
        }
    }
    Asset<Texture> texture = MakeAsset<Texture>(width, height);
    texture->wrap = TextureWrap::Repeat;
    texture->keepsBytes = false;
    texture->SetPixels(texels);
    // Texel i's middle is at (i + 0.5) / size.
    const Vec2 size(width, height);
    return {texture, Vec4(1.0f / (step * size), 0.5f / size)};
}

}  // namespace

void BakeStains(Material& material, Vec4 loop) {
    static std::map<std::tuple<float, float>, Field> baked;
    const float period = loop.z > 0 ? loop.z : 0;
    auto found = baked.find({period, period > 0 ? loop.w : 0});
    if (found == baked.end())
        found = baked.emplace(std::tuple(period, period > 0 ? loop.w : 0), Bake(loop)).first;
    material.SetVector("_StainLoop", loop);
    material.SetTexture("_StainField", found->second.texture);
    material.SetVector("_StainPlaceToField", found->second.placeToTexture);
}

}  // namespace bauble::workpieces
