// The eleven looks of the shop's wall and of its floor, from bare to splendid. Each is one repeat of a
// pattern; the wall shows one every 0.4 units and the floor one a unit.
#include <functional>

#include "content/kit/palette.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "progression/upgrades/build_appear_control.h"
#include "progression/upgrades/decorate_upgrade_config.h"

namespace bauble {
namespace {

using namespace kit;
using Pattern = std::function<Color(Vec2)>;

constexpr int SIDE = 128;
constexpr Color GILT = Color::Hex(0xE8B332);
constexpr Color PLASTER = Color::Hex(0xF2E8DA);
constexpr Color OAK = Color::Hex(0xD9A877);

// Asks the pattern for a colour once per pixel, 16384 times. Half a pixel is added to sample at
// the centres, so uv runs from 0.5 / 128 to 127.5 / 128 and never touches 0 or 1. As the texture
// repeats, a pattern whose opposite edges disagree shows a seam.
Asset<Texture> Paint(const Pattern& colorAt) {
    Asset<Texture> texture = MakeAsset<Texture>(SIDE, SIDE);
    texture->wrap = TextureWrap::Repeat;
    texture->filter = TextureFilter::Mipmaps;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) texture->SetPixel(x, y, colorAt((Vec2(x, y) + 0.5f) / float{SIDE}));
    }
    return texture;
}

float Distance(Vec2 uv, Vec2 centre) { return glm::length(uv - centre); }
// Distance from the nearest corner or the middle, the places of a staggered dot.
float FromDots(Vec2 uv) {
    // Rounding picks the nearest corner, so the quarter dots at the four corners join into whole
    // ones when the texture repeats. For (0.9, 0.1) the corner is (1, 0) and the distance 0.14,
    // well under the 0.57 to the middle.
    const Vec2 corner = glm::abs(uv - glm::round(uv));
    return std::min(glm::length(corner), Distance(uv, {0.5f, 0.5f}));
}
// 0 in the middle, 0.5 where the diamond touches the sides, 1 in the corners.
float Diamond(Vec2 uv) { return std::abs(uv.x - 0.5f) + std::abs(uv.y - 0.5f); }
// A soft streak of marble, from 0 to 1.
float Vein(Vec2 uv, float phase) {
    // Both sines make whole turns across the width, 2 and 5, so the streak meets itself at the
    // left and right edges. `phase` shifts only the first, which gives each marble its own line.
    const float wave =
        uv.y + 0.12f * std::sin(6.2832f * (uv.x * 2 + phase)) + 0.05f * std::sin(6.2832f * uv.x * 5);
    return glm::smoothstep(0.035f, 0.0f, std::abs(glm::fract(wave) - 0.5f));
}
Color Boards(Vec2 uv, Color wood) {
    // Four boards to a repeat. Each row shifts its end joint by 0.37, so that joints don't line
    // up: row 0 has it at x = 0, row 2 at 0.26.
    const float row = std::floor(uv.y * 4);
    // The two waves add up to at most 0.1 either way, so the lightening below stays between 0 and
    // 0.2.
    const float grain = 0.06f * std::sin(uv.x * 40 + row * 3) + 0.04f * std::sin(uv.x * 93 + row);
    const bool seam = glm::fract(uv.y * 4) < 0.05f || glm::fract(uv.x + row * 0.37f) < 0.012f;
    return seam ? Darker(wood, 0.35f) : Lighter(wood, 0.1f + grain);
}

// Entry i is the look of level i + 1. The size comes from TOP_LEVEL, so raising that without
// adding patterns leaves empty functions at the end, which throw when called.
const Pattern WALLS[DecorateUpgradeConfig::TOP_LEVEL] = {
    [](Vec2 uv) { return Darker(PLASTER, 0.02f * std::sin(uv.x * 31) * std::sin(uv.y * 23)); },
    [](Vec2) { return Lighter(MINT, 0.3f); },
    [](Vec2 uv) { return FromDots(uv) < 0.09f ? CREAM : Lighter(MINT, 0.25f); },
    [](Vec2 uv) { return glm::fract(uv.x * 2) < 0.5f ? Lighter(PINK, 0.35f) : Lighter(PINK, 0.1f); },
    [](Vec2 uv) { return Diamond(uv) < 0.42f && Diamond(uv) > 0.36f ? CREAM : Lighter(LILAC, 0.3f); },
    [](Vec2 uv) { return FromDots(uv) < 0.13f ? CREAM : PINK; },
    [](Vec2 uv) {
        // FromDots counts the middle as well, so a dot sits inside the ring too.
        const float ring = Distance(uv, {0.5f, 0.5f});
        return (ring > 0.22f && ring < 0.28f) || FromDots(uv) < 0.07f ? Lighter(LILAC, 0.55f) : LILAC;
    },
    [](Vec2 uv) {
        // Two stripes to a repeat, tested from the left edge: gilt up to 0.08, the lighter mint up
        // to 0.5, then plain mint.
        const float x = glm::fract(uv.x * 2);
        return x < 0.08f ? GILT : x < 0.5f ? Lighter(MINT, 0.2f) : MINT;
    },
    [](Vec2 uv) {
        // Distance to the nearer of two sets of diagonals, one along x + y and the other along x -
        // y; both continue across the edges.
        const float lattice =
            std::min(std::abs(glm::fract(uv.x + uv.y) - 0.5f), std::abs(glm::fract(uv.x - uv.y) - 0.5f));
        return lattice < 0.03f ? GILT : Diamond(uv) < 0.08f ? CREAM : Lighter(PINK, 0.05f);
    },
    [](Vec2 uv) {
        const Vec2 d = uv - Vec2(0.5f);
        const float angle = std::atan2(d.y, d.x);
        // The radius swings between 0.08 and 0.24 five times a turn, which draws five points.
        // Since it never drops below 0.08, the middle dot of FromDots stays hidden and only the
        // corner ones show.
        const float star = 0.16f + 0.08f * std::cos(5 * angle);
        return glm::length(d) < star ? GILT : FromDots(uv) < 0.05f ? CREAM : Darker(LILAC, 0.05f);
    },
    [](Vec2 uv) {
        const Vec2 d = glm::abs(uv - Vec2(0.5f));
        // A petal's edge lies between 0.12 and 0.3 from the middle, and only a band 0.05 wide
        // inside it is gilt. The band never comes nearer than 0.07, so it stays clear of the
        // middle dot of 0.06.
        const float petal = std::abs(std::sin(8 * std::atan2(d.y, d.x))) * 0.18f + 0.12f;
        if (glm::length(d) < petal && glm::length(d) > petal - 0.05f) return GILT;
        if (FromDots(uv) < 0.06f) return GILT;
        return glm::fract(uv.x * 4) < 0.5f ? Lighter(PINK, 0.45f) : Lighter(PINK, 0.3f);
    },
};

// Indexed like WALLS. Where the tests of x and y against 0.5 are compared, equal answers give one
// colour and unequal ones the other: a check of two by two.
const Pattern FLOORS[DecorateUpgradeConfig::TOP_LEVEL] = {
    [](Vec2 uv) { return Darker(PLASTER, 0.08f + 0.03f * std::sin(uv.x * 17 + uv.y * 11)); },
    [](Vec2 uv) { return Boards(uv, OAK); },
    [](Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? CREAM : Lighter(PINK, 0.15f); },
    [](Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? CREAM : MINT; },
    [](Vec2 uv) { return Boards(Vec2(uv.y, uv.x), Lighter(LILAC, 0.1f)); },
    [](Vec2 uv) { return Diamond(uv) < 0.5f ? Lighter(PINK, 0.3f) : CREAM; },
    [](Vec2 uv) {
        // Distance from the middle of each of the four tiles, 0.5 at its rim; the outermost 0.04
        // becomes the gilt joint.
        const Vec2 edge = glm::abs(glm::fract(uv * 2.f) - 0.5f);
        return std::max(edge.x, edge.y) > 0.46f ? GILT : (uv.x < 0.5f) == (uv.y < 0.5f) ? PINK : CREAM;
    },
    [](Vec2 uv) { return Lerp(CREAM, Darker(STEEL, 0.1f), Vein(uv, 0)); },
    [](Vec2 uv) { return Lerp(Lighter(LILAC, 0.35f), WHITE, Vein(uv, 0.3f)); },
    [](Vec2 uv) {
        // Tested before the check, so the diamond lies over the point where the four tiles meet.
        if (Diamond(uv) < 0.12f) return GILT;
        return (uv.x < 0.5f) == (uv.y < 0.5f) ? CREAM : Darker(INK, 0.1f);
    },
    [](Vec2 uv) {
        const Vec2 edge = glm::abs(glm::fract(uv * 2.f) - 0.5f);
        if (std::max(edge.x, edge.y) > 0.47f) return GILT;
        return Lerp(Lighter(PINK, 0.4f), WHITE, Vein(uv, 0.6f));
    },
};

// Levels count from 1 and the tables from 0, hence level - 1. `level` is captured by value because
// a maker may run after the loop has ended, when a reference would be dead.
const Registration content([] {
    for (int level = 1; level <= DecorateUpgradeConfig::TOP_LEVEL; ++level) {
        Assets::Add<Texture>(BuildAppearControl::TexturePath("wall", level),
                             [level] { return Paint(WALLS[level - 1]); });
        Assets::Add<Texture>(BuildAppearControl::TexturePath("floor", level),
                             [level] { return Paint(FLOORS[level - 1]); });
    }
});

}  // namespace
}  // namespace bauble
