/*
 * Builds each prop from simple solids around the origin, tints the pieces and returns their sum as
 * one shape, keeping no state between calls. The caller then scales, turns and places the result.
 */
#include "content/stage/props.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace bauble::stage {

using namespace kit;

Shape PottedPlant() {
    const Outline pot{{0, 0}, {0.022f, 0}, {0.029f, 0.04f}, {0.033f, 0.04f}, {0.033f, 0.052f}, {0, 0.05f}};
    // Raised before it is turned, so each tilt swings the leaf about a point near its foot and the
    // copies fan out from there.
    const Shape leaf = Ellipsoid({0.011f, 0.034f, 0.005f}, 12).Moved({0, 0.032f, 0});
    const Shape leaves = leaf.Turned({48, 0, 0}).RepeatedAround(7).Tinted(Color::Hex(0x52C98B)) +
                         leaf.Scaled(1.2f).Turned({18, 25, 0}).RepeatedAround(4).Tinted(Color::Hex(0x7FE0A4));
    return Lathe(RoundCorners(pot, 0.003f, Ends::Open, 2), 20).Tinted(CORAL) + leaves.Moved({0, 0.046f, 0});
}

Shape GiftBox(Vec3 size, Color paper, Color ribbon) {
    const Shape band = RoundedBox(size * Vec3(1.03f, 1.03f, 0.2f), 0.002f, 2) +
                       RoundedBox(size * Vec3(0.2f, 1.03f, 1.03f), 0.002f, 2);
    const Shape bow =
        Torus(0.009f, 0.0035f, 14, 8).Turned({0, 0, 90}).Moved({0, size.y / 2 + 0.008f, 0.011f});
    // Everything above is centred on the origin, so this last lift of half the height stands the
    // box on it.
    return (RoundedBox(size, 0.004f).Tinted(paper) + (band + bow.Doubled(2)).Tinted(ribbon))
        .Moved({0, size.y / 2, 0});
}

Shape Bunting() {
    const auto cordAt = [](float z) {
        // Each 0.4 of z is one swag, so the cord from -0.6 to 0.6 has three. It drops 0.16 * 0.5 *
        // 0.5 = 0.04 at mid-swag and 0 at both ends, so neighbours meet.
        const float along = Repeat(z + 0.2f, 0.4f) / 0.4f;
        return Vec3(0, -0.16f * along * (1 - along), z);
    };
    const Shape flag = Extrude({{-0.019f, 0}, {0, -0.042f}, {0.019f, 0}}, 0.003f, 0.001f).Turned({0, 90, 0});
    const Color colors[] = {GOLD, MINT, BERRY, CREAM, SKY, GRAPE};
    Shape shape;
    Path cord;
    for (int i = 0; i <= 24; ++i) {
        const float z = 0.05f * i - 0.6f;
        cord.push_back(cordAt(z));
        const Vec3 from = cordAt(z), to = cordAt(z + 0.05f);
        const Mat4 place = Compose((from + to) / 2.f, FromToRotation(FORWARD, to - from), ONE);
        // The cord needs 25 points for its 24 segments, and a flag hangs at the middle of each
        // segment, so the last point gets none.
        if (i < 24) shape += flag.Transformed(place).Tinted(colors[i % std::size(colors)]);
    }
    return shape + Tube(cord, 0.0015f, Ends::Open, 6).Tinted(CREAM);
}

}  // namespace bauble::stage
