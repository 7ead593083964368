/*
 * Builds the shop from tinted primitive shapes and registers it as two templates, the shell with
 * its walls and floor and the room with its counter and furniture. The smaller functions return
 * shapes modelled about their own origins; Shell and Room move these into place and join many of
 * them into one part under a shared material. Pieces for the back wall are laid out as if it stood
 * at z = 0, then moved to WALL_Z together. Fronts face +z, towards the camera.
 */
#include "content/progression/customers/shop_room.h"

#include "content/kit/parts.h"
#include "content/progression/customers/people.h"
#include "content/stage/props.h"

namespace bauble::shop {
namespace {

using namespace kit;
using namespace stage;

// Comes to 0.66. The slab and body hang down from this height and the wares and bell stand on it,
// so they follow a change, but the drawers keep their own heights.
constexpr float COUNTER_TOP = people::WAIST_HEIGHT - 0.04f;
constexpr float COUNTER_Z = 0.9f;
constexpr float DOOR_X = 1.2f;
constexpr float CABINET_X = -1.2f;
// The upper faces of the boards, lowest first. Cabinet reads one row of goods for each, so another
// height needs another row there.
constexpr float SHELF_HEIGHTS[] = {0.75f, 1.2f, 1.65f};
constexpr Color DAYLIGHT = Color::Hex(0xBFE9FF);

// A repeating picture from a function of u and v.
Asset<Material> Patterned(const std::function<Color(Vec2)>& colorAt) {
    constexpr int SIDE = 128;
    Asset<Texture> texture = MakeAsset<Texture>(SIDE, SIDE);
    // Sheets map far outside 0 to 1: a wall 12 wide with a tile of 0.4 runs from -15 to 15.
    // Without the repeat the picture would not carry on across it.
    texture->wrap = TextureWrap::Repeat;
    texture->filter = TextureFilter::Mipmaps;
    for (int y = 0; y < SIDE; ++y) {
        // Sampling at pixel centres keeps clear of the 0.5 where the patterns change: pixel 63
        // gives 0.496 and pixel 64 gives 0.504.
        for (int x = 0; x < SIDE; ++x) texture->SetPixel(x, y, colorAt((Vec2(x, y) + 0.5f) / float{SIDE}));
    }
    Asset<Material> material = Matte();
    material->SetMainTexture(texture);
    return material;
}

// Two stripes to a repeat, with a diamond in the middle of the first. The diamond reaches 0.08 to
// each side and 0.08 / 0.7 = 0.114 up and down, so it stays inside its stripe and no repeat cuts
// it at a seam.
Color Wallpaper(Vec2 uv) {
    const Vec2 fromDot = glm::abs(uv - Vec2(0.25f, 0.5f));
    if (fromDot.x + fromDot.y * 0.7f < 0.08f) return CREAM;
    return Lighter(MINT, uv.x < 0.5f ? 0 : 0.35f);
}

// A checkerboard of two by two squares to a repeat, so a tile of 1 gives squares of 0.5.
Color Tiles(Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? CREAM : Lighter(PINK, 0.15f); }

// Faces +z, with one repeat of its texture in every `tile`.
Shape Sheet(Vec2 size, float tile) {
    // The mapping comes after the turn, so it reads the turned x and y. It must come before the
    // caller moves or turns the sheet, as a floor laid flat first would have lost its y.
    return Quad(size).Turned({0, 180, 0}).Mapped([tile](Vec3 point) { return Vec2(point) / tile; });
}

// Stands on y = 0, with a round top.
Outline Arch(float width, float height) {
    Outline arch{{-width / 2, 0}, {width / 2, 0}};
    // Both ends are included, so 17 points run from the right side over the top to the left, and
    // the outline stays counterclockwise. The height must be at least half the width, or the curve
    // would start below the foot.
    for (int i = 0; i <= 16; ++i) {
        const float angle = glm::radians(180.f * i / 16);
        arch.push_back(Vec2(0, height - width / 2) + width / 2 * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arch;
}

// What hangs on the wall has its back at z = 0.
Shape Panelling() {
    constexpr float HEIGHT = 0.8f, PANEL = 0.6f;
    const Shape inlay =
        RoundedBox({PANEL - 0.14f, HEIGHT - 0.3f, 0.07f}, 0.02f, 1).Tinted(Lighter(LILAC, 0.3f));
    const Shape rail = RoundedBox({ROOM_SIZE, 0.08f, 0.1f}, 0.025f, 2).Tinted(CREAM);
    // The first inlay is centred on the left end and 12 / 0.6 gives 20 of them, the last at x =
    // 5.4. The count is cut to a whole number, so a panel width that doesn't divide the room
    // leaves a wider gap at the right. The two rails lie on the floor and along the top edge.
    return RoundedBox({ROOM_SIZE, HEIGHT, 0.04f}, 0.01f, 1).Moved({0, HEIGHT / 2, 0}).Tinted(LILAC) +
           inlay.Moved({-ROOM_SIZE / 2, HEIGHT / 2, 0}).Repeated(int(ROOM_SIZE / PANEL), {PANEL, 0, 0}) +
           rail.Moved({0, 0.04f, 0}).Repeated(2, {0, HEIGHT - 0.04f, 0});
}

Shape Door() {
    const Shape bars = RoundedBox({0.04f, 1.05f, 0.04f}, 0.012f, 1).Moved({0, 1.45f, 0.12f}) +
                       RoundedBox({0.68f, 0.04f, 0.04f}, 0.012f, 1).Moved({0, 1.55f, 0.12f});
    // Frame, leaf and glass are arches of growing depth, 0.16, 0.2 and 0.22, so each one's face
    // stands in front of the last and none needs a hole cut for the next.
    return Extrude(Arch(1.2f, 2.25f), 0.16f, 0.03f).Tinted(CREAM) +
           Extrude(Arch(1, 2.15f), 0.2f, 0.02f).Tinted(BERRY) + bars.Tinted(CREAM) +
           Extrude(Arch(0.68f, 1.05f), 0.22f, 0.005f).Moved({0, 0.93f, 0}).Tinted(DAYLIGHT) +
           Sphere(0.05f, 12).Moved({-0.38f, 0.82f, 0.15f}).Tinted(GOLD);
}

// These stand on the origin.
Shape Bust(Color velvet) {
    const Outline profile{{0.08f, 0},      {0.05f, 0.04f}, {0.12f, 0.15f},
                          {0.045f, 0.23f}, {0.04f, 0.3f},  {0, 0.31f}};
    // A few pixels each across the shop.
    const Shape pearls = Sphere(0.016f, 6).Moved({0.085f, 0, 0}).RepeatedAround(16);
    return Lathe(Spline2D(profile, Ends::Open, 3), 16).Scaled({1, 1, 0.7f}).Tinted(velvet) +
           pearls.Turned({32, 0, 0}).Moved({0, 0.21f, 0.018f}).Tinted(CREAM);
}

Shape RingOnCushion(Color stone) {
    // The band's lowest point is 0.125 - 0.06 - 0.015 = 0.05, under the cushion's top at 0.07, so
    // the ring sits in the cushion instead of floating over it.
    return RoundedBox({0.24f, 0.07f, 0.2f}, 0.033f).Moved({0, 0.035f, 0}).Tinted(GRAPE) +
           Torus(0.06f, 0.015f, 24, 8).Turned({90, 0, 0}).Moved({0, 0.125f, 0}).Tinted(GOLD) +
           BrilliantCut(0.05f).Moved({0, 0.225f, 0}).Tinted(stone);
}

Shape Cabinet() {
    // The hole starts at 0.7, which leaves a solid base for the doors, and the shallow pink arch
    // behind closes the back of the shelves.
    Shape cabinet =
        Extrude(Arch(1.25f, 2.35f), 0.5f, 0.03f, {Moved(Arch(1.07f, 1.55f), {0, 0.7f})}).Tinted(CREAM) +
        Extrude(Arch(1.15f, 2.3f), 0.14f, 0.01f).Tinted(PINK);
    const Shape door = RoundedBox({0.5f, 0.48f, 0.04f}, 0.02f, 2).Moved({0.28f, 0.35f, 0.25f}).Tinted(PINK) +
                       Sphere(0.03f, 10).Moved({0.1f, 0.42f, 0.29f}).Tinted(GOLD);
    cabinet += door.Doubled(0);
    // Behind the line, at the edge of the picture, where they show a few dozen pixels tall.
    const CoarseShapes coarser;
    const Shape goods[][3] = {
        {GiftBox({0.05f, 0.045f, 0.04f}, SKY, CREAM).Scaled(4.5f), Bust(INK), RingOnCushion(MINT)},
        {Bust(BERRY), RingOnCushion(SKY), GiftBox({0.05f, 0.04f, 0.04f}, GOLD, BERRY).Scaled(4.5f)},
        {RingOnCushion(BERRY), Bust(GRAPE), PottedPlant().Scaled(2.6f)}};
    for (size_t row = 0; row < std::size(SHELF_HEIGHTS); ++row) {
        const float top = SHELF_HEIGHTS[row];
        // The board's centre is half its thickness under `top`, so goods modelled from y = 0 stand
        // right on it. At 1.1 wide it runs into both sides of the 1.07 opening.
        cabinet += RoundedBox({1.1f, 0.04f, 0.34f}, 0.012f, 1).Moved({0, top - 0.02f, 0.16f}).Tinted(CREAM);
        for (int i = 0; i < 3; ++i) cabinet += goods[row][i].Moved({0.33f * (i - 1), top, 0.2f});
    }
    return cabinet;
}

Shape Sign() {
    const Outline gem{{0, -0.17f}, {0.2f, 0.05f}, {0.11f, 0.15f}, {-0.11f, 0.15f}, {-0.2f, 0.05f}};
    const Outline facet{{0, -0.15f}, {0.075f, 0.05f}, {0, 0.14f}, {-0.075f, 0.05f}};
    // Each layer is deeper than the one under it, so its face shows in front and no two faces
    // fight for the same plane.
    return Extrude(Circle(0.34f), 0.08f, 0.02f).Tinted(GOLD) +
           Extrude(Circle(0.29f), 0.1f, 0.01f).Tinted(CREAM) + Extrude(gem, 0.14f, 0.015f).Tinted(SKY) +
           Extrude(facet, 0.16f, 0.005f).Tinted(DAYLIGHT);
}

// From the door to the counter, wide enough for a line that zigzags.
Shape Carpet() {
    const Vec2 size(2.1f, 4.3f);
    // The gold is a thin ring, (0.19 - 0.12) / 2 = 0.035 wide, and slightly thicker than the
    // carpet so that it shows above it.
    const Shape carpet =
        Extrude(RoundedRect(size, 0.3f), 0.016f, 0.006f).Tinted(GRAPE) +
        Extrude(RoundedRect(size - 0.12f, 0.25f), 0.02f, 0.002f, {RoundedRect(size - 0.19f, 0.22f)})
            .Tinted(GOLD);
    // Lying flat, it runs from z = -3.7, just short of the wall, to 0.6, the customers' edge of
    // the counter.
    return carpet.Turned({90, 0, 0}).Moved({-0.08f, 0, -1.55f});
}

Shape RopeBarrier() {
    const Vec3 step(0, 0, -1);
    const Shape post = Cone(0.13f, 0.04f, 0.06f, 0.01f, 16).Moved({0, 0.03f, 0}) +
                       Cylinder(0.022f, 0.62f, 0, 12).Moved({0, 0.33f, 0}) +
                       Sphere(0.05f, 14).Moved({0, 0.67f, 0});
    const Shape rope = Tube(Spline({{}, step / 2.f - 0.2f * UP, step}), 0.022f).Moved({0, 0.6f, 0});
    // Three posts have two gaps, so there is one rope fewer. Each rope sags from 0.6 to 0.4 at its
    // middle.
    return post.Repeated(3, step).Tinted(GOLD) + rope.Repeated(2, step).Tinted(BERRY);
}

Shape Counter() {
    constexpr float WIDTH = 3.2f, DEPTH = 0.6f, SLAB = 0.07f, DRAWER = 0.62f;
    const Shape drawer = RoundedBox({DRAWER - 0.06f, 0.22f, 0.05f}, 0.02f, 2).Tinted(Lighter(LILAC, 0.3f)) +
                         Sphere(0.028f, 12).Moved({0, 0, 0.045f}).Tinted(GOLD);
    const Shape mat = Extrude(RoundedRect({0.56f, 0.4f}, 0.07f), 0.016f, 0.006f).Tinted(BERRY) +
                      Extrude(RoundedRect({0.5f, 0.34f}, 0.05f), 0.02f, 0.004f).Tinted(PINK);
    // The drawers fill the body: 5 * 0.62 = 3.1 is its width, and their fronts sit on its +z face.
    // The upper row ends at 0.54, under the slab, which starts at 0.59.
    return RoundedBox({WIDTH, SLAB, DEPTH}, 0.03f)
               .Moved({0, COUNTER_TOP - SLAB / 2, 0})
               .Tinted(Lighter(WOOD, 0.1f)) +
           RoundedBox({WIDTH - 0.1f, COUNTER_TOP - SLAB, DEPTH - 0.1f}, 0.02f, 1)
               .Moved({0, (COUNTER_TOP - SLAB) / 2, 0})
               .Tinted(LILAC) +
           drawer.Moved({-2 * DRAWER, 0.17f, DEPTH / 2 - 0.05f})
               .Repeated(5, {DRAWER, 0, 0})
               .Repeated(2, {0, 0.26f, 0}) +
           mat.Turned({90, 0, 0}).Moved({0, COUNTER_TOP, 0});
}

Shape Bell() {
    const Outline dome{{0.075f, 0},      {0.075f, 0.015f}, {0.06f, 0.02f},
                       {0.052f, 0.055f}, {0.01f, 0.078f},  {0.006f, 0.095f}};
    return Lathe(RoundCorners(dome, 0.02f), 24) +
           Ellipsoid({0.018f, 0.008f, 0.018f}, 12).Moved({0, 0.098f, 0});
}

// What the decorations dress: the wall with what hangs on it and the floor.
Ref<Node> Shell() {
    Ref<Node> root = Node::Create(SHELL);
    // The wall and floor fill most of the screen behind the room's things, so they are drawn after them.
    const auto addBackdrop = [&](std::string name, const Shape& shape, Asset<Material> material) {
        // This changes the material itself, so don't pass one that things in the room also use.
        material->queue = RenderQueue::BACKGROUND;
        AddPart(root, std::move(name), shape, material)->castsShadow = false;
    };
    addBackdrop("Wall", Sheet({ROOM_SIZE, WALL_HEIGHT}, 0.4f).Moved({0, WALL_HEIGHT / 2, WALL_Z}),
                Patterned(Wallpaper));
    // The sides, which the upgrade screen's view turns towards. They share the wall's look.
    // The panelling runs on round them, so that a look to the side still shows the same room.
    const Shape side = Sheet({ROOM_SIZE, WALL_HEIGHT}, 0.4f).Moved({0, WALL_HEIGHT / 2, 0});
    Shape sidePanelling;
    for (float x : {-1.f, 1.f}) {
        const auto toSide = [x](const Shape& shape) {
            // The turn makes each side face inwards, and the shift in z makes it start at the back
            // wall and run to z = 8.2, so the corners close.
            return shape.Turned({0, -90 * x, 0}).Moved({x * ROOM_SIZE / 2, 0, WALL_Z + ROOM_SIZE / 2});
        };
        addBackdrop(x < 0 ? "WallRight" : "WallLeft", toSide(side), Patterned(Wallpaper));
        sidePanelling += toSide(Panelling());
    }
    addBackdrop("Floor", Sheet(Vec2(ROOM_SIZE), 1).Turned({-90, 45, 0}), Patterned(Tiles));
    const Shape onWall = Panelling() + Door().Moved({DOOR_X, 0, 0}) + Cabinet().Moved({CABINET_X, 0, 0.05f}) +
                         Sign().Moved({0, 2.05f, 0}) +
                         Bunting().Turned({0, 90, 0}).Scaled(4.5f).Moved({0, 2.85f, 0.1f});
    // Only the back wall's pieces still need the move to WALL_Z. The side panelling and the carpet
    // are already in the room's own places.
    addBackdrop("Fittings", onWall.Moved({0, 0, WALL_Z}) + sidePanelling + Carpet(), Matte());
    return root;
}

Ref<Node> Room() {
    Ref<Node> root = Node::Create(ROOM);
    const Asset<Material> satin = Paint(WHITE, 0.45f);
    const Shape plant = PottedPlant().Scaled(8);
    AddPart(root, "Furniture",
            RopeBarrier().Moved({-1.3f, 0, -0.6f}) + plant.Moved({2.25f, 0, WALL_Z + 0.5f}).Doubled(0),
            satin);

    const Vec3 top(0, COUNTER_TOP, COUNTER_Z);
    AddPart(root, "Counter", Counter().Moved({0, 0, COUNTER_Z}), Matte());
    const Shape wares =
        RingOnCushion(SKY).Scaled(0.7f).Turned({0, 20, 0}).Moved({-0.39f, 0, -0.08f}) +
        GiftBox({0.05f, 0.04f, 0.05f}, MINT, BERRY).Scaled(3).Turned({0, 25, 0}).Moved({-0.66f, 0, 0.02f}) +
        PottedPlant().Scaled(2.4f).Moved({0.72f, 0, 0});
    // The wares are modelled from y = 0, and the node lifts them onto the counter. They keep clear
    // of the mat, which reaches 0.28 to each side of the middle.
    AddPart(root, "Wares", wares, satin, {top});
    AddPart(root, "Bell", Bell(), Metal(GOLD_METAL), {top + Vec3(0.385f, 0, -0.06f)});
    return root;
}

const Registration content([] {
    Assets::AddTemplate(ROOM, Room);
    Assets::AddTemplate(SHELL, Shell);
});

}  // namespace
}  // namespace bauble::shop
