// The bench, the wall behind it and their props. Each material is one part, and so one draw call.
#include "content/stage/props.h"
#include "content/stage/stage.h"

namespace bauble::stage {
namespace {

using namespace kit;

constexpr float MAT_THICKNESS = 0.004f;
// The mat's top is at BENCH_TOP, so the wood lies one mat thickness lower, at 0.456. Props beside
// the mat must stand on this height.
constexpr float WOOD_TOP = BENCH_TOP - MAT_THICKNESS;
constexpr float SHELF_TOP = 0.68f;
constexpr float ROOM_WIDTH = 3;

// An outline as a slab that lies flat.
Shape Lying(const Outline& outline, float depth, float bevel, const std::vector<Outline>& holes = {}) {
    // The turns lay the outline's x along world z and its y along world x, so a size given here
    // reads as across the screen, then into it.
    return Extrude(outline, depth, bevel, holes).Turned({90, 90, 0});
}

Shape Bench() {
    constexpr int PLANKS = 7;
    // Seven planks of 0.12 fill the depth from FRONT to the wall. Each is made 0.001 wider than
    // its share, so that neighbours overlap and leave no gap.
    constexpr float FRONT = -0.42f, THICKNESS = 0.05f, WIDTH = (WALL_X - FRONT) / PLANKS;
    Shape bench;
    for (int i = 0; i < PLANKS; ++i) {
        bench += RoundedBox({WIDTH + 0.001f, THICKNESS, ROOM_WIDTH}, 0.003f, 2)
                     .Moved({FRONT + (i + 0.5f) * WIDTH, WOOD_TOP - THICKNESS / 2, 0})
                     .Tinted(Lighter(WOOD, i % 2 ? 0.16f : 0.04f));
    }
    const Vec2 mat(2 * MAT_REACH + 0.02f, 2 * MAT_REACH + 0.06f);
    bench += Lying(RoundedRect(mat, 0.035f), MAT_THICKNESS, 0.0015f)
                 .Moved({0, BENCH_TOP - MAT_THICKNESS / 2, 0})
                 .Tinted(MINT);
    const Shape line = Fill(RoundedRect(mat - 0.022f, 0.026f), {RoundedRect(mat - 0.028f, 0.023f)});
    return bench + line.Turned({90, 90, 0}).Moved({0, BENCH_TOP + 0.0003f, 0});
}

Shape Wall() {
    constexpr int STRIPES = 50;
    constexpr float STRIPE = ROOM_WIDTH / STRIPES, HEIGHT = 1.6f, PANEL = 0.11f;
    Shape wall;
    // Stripes are centred on the multiples of 0.06 from -1.5 to 1.5, which takes 51 of them, and
    // the outer two reach half a stripe past the room's width.
    for (int i = 0; i <= STRIPES; ++i) {
        wall += Quad({STRIPE, HEIGHT})
                    .Turned({0, 90, 0})
                    .Moved({WALL_X, WOOD_TOP + HEIGHT / 2, i * STRIPE - ROOM_WIDTH / 2})
                    .Tinted(Lighter(PINK, i % 2 ? 0.05f : 0.25f));
    }
    wall += RoundedBox({0.016f, PANEL, ROOM_WIDTH}, 0.002f, 1)
                .Moved({WALL_X, WOOD_TOP + PANEL / 2, 0})
                .Tinted(LILAC);
    return wall +
           RoundedBox({0.03f, 0.014f, ROOM_WIDTH}, 0.005f).Moved({WALL_X, WOOD_TOP + PANEL, 0}).Tinted(CREAM);
}

// The props stand on the origin.
Shape Shelf() {
    // The board's top is at height 0, so whatever stands on the origin also stands on the shelf.
    // The brackets' upright edge is at x = 0.045, flush with the board's back, and their tops sink
    // 0.002 into the board.
    const Outline bracket = RoundCorners({{0, 0}, {-0.06f, 0}, {0, -0.06f}}, 0.008f, Ends::Closed);
    return RoundedBox({0.09f, 0.014f, 0.46f}, 0.005f).Moved({0, -0.007f, 0}).Tinted(CREAM) +
           Extrude(bracket, 0.012f, 0.002f).Moved({0.045f, -0.012f, 0.17f}).Doubled(2).Tinted(GRAPE);
}

Shape PaintPot(Color color) {
    // The label is 0.0005 wider than the pot, enough to show around it, and the lid overlaps the
    // pot's top by 0.002.
    return Cylinder(0.021f, 0.044f, 0.004f, 18).Moved({0, 0.022f, 0}).Tinted(color) +
           Cylinder(0.0215f, 0.016f, 0, 18).Moved({0, 0.021f, 0}).Tinted(CREAM) +
           Cylinder(0.023f, 0.01f, 0.003f, 18).Moved({0, 0.047f, 0}).Tinted(Lighter(color, 0.45f));
}

Shape BrushCup() {
    const Outline cup{{0, 0}, {0.028f, 0}, {0.032f, 0.07f}, {0.028f, 0.07f}, {0.026f, 0.02f}, {0, 0.02f}};
    Shape shape = Lathe(RoundCorners(cup, 0.004f, Ends::Open, 2), 20).Tinted(SKY);
    float turn = 20;
    for (Color color : {BERRY, GOLD, GRAPE}) {
        const Outline tip = Spline2D({{0.004f, 0.122f}, {0.0065f, 0.133f}, {0, 0.152f}}, Ends::Open, 3);
        const Shape brush = Limb({0, 0.025f, 0}, {0, 0.11f, 0}, 0.003f, 0.004f, 10).Tinted(WOOD) +
                            Cylinder(0.0045f, 0.016f, 0, 10).Moved({0, 0.115f, 0}).Tinted(STEEL) +
                            Lathe(tip, 10).Tinted(color);
        // The brushes lean 13 degrees about the cup's foot and are then spread around it, at 140,
        // 260 and 380 degrees. The lean is small enough for the handles to pass inside the rim.
        shape += brush.Turned({13, turn += 120, 0});
    }
    return shape;
}

Shape Spool(Color thread) {
    const Shape flange = Cylinder(0.021f, 0.006f, 0.002f, 18).Moved({0, 0.02f, 0}).Doubled(1).Tinted(CREAM);
    // Five rings at heights from -0.014 to 0.014 fill the space between the flanges. Their step of
    // 0.007 is less than their thickness of 0.008, so no gap shows between turns.
    const Shape turns = Torus(0.013f, 0.004f, 16, 6).Moved({0, -0.014f, 0}).Repeated(5, {0, 0.007f, 0});
    return (flange + turns.Tinted(thread)).Moved({0, 0.023f, 0});
}

Ref<Node> Workbench() {
    Ref<Node> root = Node::Create(WORKBENCH);
    // They fill most of the screen behind the step's things.
    for (const auto& [name, shape] : {std::pair("Bench", Bench()), std::pair("Wall", Wall())}) {
        const Asset<Material> matte = Matte();
        matte->queue = RenderQueue::BACKGROUND;
        AddPart(root, name, shape, matte)->castsShadow = false;
    }

    // Heights here are measured from the shelf's top and z from its middle. The board ends at z =
    // 0.23 either way, so a prop must stay within that.
    const Shape shelved =
        PottedPlant().Moved({0, 0, 0.16f}) + PaintPot(BERRY).Moved({0, 0, 0.06f}) +
        PaintPot(GOLD).Moved({0, 0, 0.005f}) + PaintPot(SKY).Moved({0, 0, -0.05f}) +
        GiftBox({0.055f, 0.05f, 0.065f}, MINT, BERRY).Turned({0, 12, 0}).Moved({0, 0, -0.15f});
    // Heights here are measured from the wood. Each prop is beyond the mat's far edge at x = 0.18,
    // which keeps the space around the origin clear for the steps.
    const Shape standing =
        BrushCup().Moved({0.32f, 0, -0.17f}) + Spool(BERRY).Moved({0.29f, 0, 0.18f}) +
        Spool(GOLD).Moved({0.34f, 0, 0.135f}) + PottedPlant().Scaled(1.5f).Moved({0.33f, 0, -0.32f}) +
        GiftBox({0.08f, 0.07f, 0.09f}, GRAPE, GOLD).Turned({0, -20, 0}).Moved({0.32f, 0, 0.3f});
    // The colours come from the tints in the shapes, so one material serves both parts below. They
    // stay two parts because shadow casting is set for a whole part, and the standing props keep
    // theirs.
    const Asset<Material> satin = Paint(WHITE, 0.45f);
    AddPart(root, "Props", standing.Moved({0, WOOD_TOP, 0}) + Bunting().Moved({WALL_X - 0.008f, 0.845f, 0}),
            satin);
    // The shadows of the shelf and its load would darken most of the wall.
    AddPart(root, "Shelf", (Shelf() + shelved).Moved({WALL_X - 0.045f, SHELF_TOP, 0}), satin)->castsShadow =
        false;
    return root;
}

// A scene gets the bench by copying the template under this key, as the test scene does.
const Registration content([] { Assets::AddTemplate(WORKBENCH, Workbench); });

}  // namespace
}  // namespace bauble::stage
