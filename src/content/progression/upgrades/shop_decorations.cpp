// The shop as the player decorates it: the shell whose wall and floor change, eleven pieces of furniture
// that arrive one by one, each finer than the last, and the camera of the upgrade screen.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/customers/shop_room.h"
#include "content/stage/props.h"
#include "platform/animation/animator.h"
#include "platform/tweens/ease.h"
#include "progression/upgrades/build_appear_control.h"

namespace bauble::shop {
namespace {

using namespace kit;
using namespace stage;

// Sides of the room, clear of the line that runs down its middle.
constexpr float LEFT = 2.4f;
// Right is the negative side because UPGRADE_VIEW is turned 180 degrees about the vertical: it
// looks towards -z, and +x falls on the left of the picture.
constexpr float RIGHT = -2.4f;
// A little in front of the wall, so that hung pieces don't share its plane.
constexpr float ON_WALL = WALL_Z + 0.06f;
const kit::Pose UPGRADE_VIEW{{0, 3.3f, 4.6f}, {24, 180, 0}};
constexpr float UPGRADE_FIELD_OF_VIEW = 62;
constexpr float ARRIVAL_SECONDS = 0.9f;

// `name` becomes the name of the piece's node, and `position` and `yaw` place that node. The shape
// is modelled about its own origin: the foot for what stands on the floor, the middle for what
// hangs.
struct Piece {
    const char* name;
    Shape shape;
    Asset<Material> material;
    Vec3 position;
    float yaw = 0;
};

// The cream face is cut deeper than the gold rim, 0.1 against 0.08, so it stands out of it; the
// dots and hands lie further forward still.
Shape Clock() {
    Shape clock = Extrude(Circle(0.32f), 0.08f, 0.025f).Tinted(GOLD) +
                  Extrude(Circle(0.27f), 0.1f, 0.01f).Tinted(CREAM);
    // Each dot is moved out to 0.22 first and turned afterwards, which carries it around the
    // clock's middle: hour 3 lands at 90 degrees. Turned first, all twelve would end up in one
    // spot.
    for (int hour = 0; hour < 12; ++hour) {
        clock += Sphere(0.018f, 8).Moved({0.22f, 0, 0.06f}).Turned({0, 0, 30.f * hour}).Tinted(INK);
    }
    // Both hands are raised by about half their length before any turn, so that they pivot near
    // their lower end. The first spans -0.005 to 0.165 and points straight up; the second is then
    // swung by -100 degrees.
    clock += RoundedBox({0.02f, 0.17f, 0.02f}, 0.008f, 1).Moved({0, 0.08f, 0.07f}).Tinted(INK) +
             RoundedBox({0.02f, 0.12f, 0.02f}, 0.008f, 1)
                 .Moved({0, 0.06f, 0.07f})
                 .Turned({0, 0, -100})
                 .Tinted(BERRY);
    return clock;
}

Shape SideTable() {
    // A profile for the lathe: x is the distance from the axis, y the height. It begins and ends
    // at x = 0, which closes the foot and the mouth.
    const Outline vase{{0, 0}, {0.08f, 0}, {0.13f, 0.14f}, {0.06f, 0.3f}, {0.08f, 0.36f}, {0, 0.35f}};
    Shape flowers;
    // Five stems a fifth of a turn apart, all starting from one point and leaning out to 0.12 at a
    // height of 0.3. Blooms alternate by odd and even, so the last and the first, both even, are
    // gold neighbours.
    for (int i = 0; i < 5; ++i) {
        const Vec3 tip = Euler(0, 72.f * i, 0) * Vec3(0.12f, 0.3f, 0);
        flowers += Tube(Spline({{}, tip * 0.6f, tip}), 0.008f).Tinted(Color::Hex(0x52C98B)) +
                   Sphere(0.055f, 10).Moved(tip).Tinted(i % 2 ? BERRY : GOLD);
    }
    // The heights build on one another: the top is centred on 0.72 and 0.05 thick, so it ends at
    // 0.745, and the vase stands at 0.75. The flowers start at 0.36, the height of the rim, and
    // are raised together with the vase.
    return Cylinder(0.38f, 0.05f, 0.015f).Moved({0, 0.72f, 0}).Tinted(CREAM) +
           Cylinder(0.04f, 0.7f, 0, 12).Moved({0, 0.36f, 0}).Tinted(GOLD) +
           Cone(0.22f, 0.05f, 0.06f, 0.01f).Tinted(GOLD) +
           (Lathe(Spline2D(vase, Ends::Open, 3), 20).Tinted(SKY) + flowers.Moved({0, 0.36f, 0}))
               .Moved({0, 0.75f, 0});
}

// The ring is turned by 90 degrees to stand upright. Its lowest point, 1.1 - 0.14 - 0.03 = 0.93,
// sinks into the slab that ends at 0.96, so no gap shows; the gem sits at its top.
Shape Pedestal() {
    return RoundedBox({0.5f, 0.9f, 0.5f}, 0.04f).Moved({0, 0.45f, 0}).Tinted(Lighter(LILAC, 0.4f)) +
           RoundedBox({0.6f, 0.08f, 0.6f}, 0.03f).Moved({0, 0.92f, 0}).Tinted(GOLD) +
           RoundedBox({0.6f, 0.08f, 0.6f}, 0.03f).Moved({0, 0.04f, 0}).Tinted(GOLD) +
           Torus(0.14f, 0.03f, 28, 10).Turned({90, 0, 0}).Moved({0, 1.1f, 0}).Tinted(GOLD) +
           BrilliantCut(0.09f).Moved({0, 1.28f, 0}).Tinted(BERRY);
}

// The origin is the middle of the hoop, with the rod rising 0.9 above it. Hung at 3.5 in Pieces,
// the rod therefore ends at 4.4.
Shape Chandelier() {
    Shape chandelier = Cylinder(0.012f, 0.9f, 0, 8).Moved({0, 0.45f, 0}).Tinted(GOLD) +
                       Torus(0.45f, 0.03f, 36, 10).Tinted(GOLD) + Sphere(0.1f, 14).Tinted(GOLD);
    // Eight arms, 45 degrees apart, on the hoop's own radius of 0.45; a change to one radius needs
    // the other. Every arm carries a candle, its flame above and a gem turned upside down below.
    for (int i = 0; i < 8; ++i) {
        const Vec3 arm = Euler(0, 45.f * i, 0) * Vec3(0.45f, 0, 0);
        chandelier += Cylinder(0.045f, 0.12f, 0.01f, 12).Moved(arm + Vec3(0, 0.06f, 0)).Tinted(CREAM) +
                      Ellipsoid({0.03f, 0.05f, 0.03f}, 10).Moved(arm + Vec3(0, 0.17f, 0)).Tinted(GOLD) +
                      BrilliantCut(0.04f).Turned({180, 0, 0}).Moved(arm - Vec3(0, 0.08f, 0)).Tinted(SKY);
    }
    return chandelier;
}

// Frame, glass and star are cut 0.06, 0.08 and 0.1 deep, so each shows in front of the one before.
// Painting is layered in the same way.
Shape Mirror() {
    return Extrude(Ellipse({0.42f, 0.62f}), 0.06f, 0.02f).Tinted(GOLD) +
           Extrude(Ellipse({0.35f, 0.55f}), 0.08f, 0.005f).Tinted(Color::Hex(0xDDF3FF)) +
           Extrude(Star(5, 0.1f, 0.045f), 0.1f, 0.01f).Moved({0, 0.62f, 0}).Tinted(GOLD);
}

// Only one arm and one leg are modelled, and Doubled repeats them on the other side: across x for
// the arm, across x and then z for the four legs. They have to be moved off the middle before
// that.
Shape Armchair() {
    const Color velvet = BERRY;
    return RoundedBox({0.8f, 0.2f, 0.7f}, 0.08f).Moved({0, 0.35f, 0}).Tinted(velvet) +
           RoundedBox({0.8f, 0.7f, 0.18f}, 0.08f).Moved({0, 0.7f, -0.28f}).Tinted(velvet) +
           RoundedBox({0.16f, 0.4f, 0.7f}, 0.07f)
               .Moved({0.4f, 0.5f, 0})
               .Doubled(0)
               .Tinted(Lighter(velvet, 0.2f)) +
           Cone(0.03f, 0.02f, 0.25f, 0, 10).Moved({0.33f, 0, 0.26f}).Doubled(0).Doubled(2).Tinted(GOLD);
}

Shape BigVase() {
    const Outline vase{{0, 0}, {0.16f, 0}, {0.26f, 0.3f}, {0.12f, 0.62f}, {0.16f, 0.72f}, {0, 0.7f}};
    Shape bouquet;
    // Remainders of i vary the nine stems without any randomness, so the bouquet is the same on
    // every build. For i = 5 the stem points to 200 degrees, reaches out 0.18 + 0.05 * 2 = 0.28,
    // rises to 0.58 and carries a GRAPE bloom.
    for (int i = 0; i < 9; ++i) {
        const Vec3 tip = Euler(0, 40.f * i, 0) * Vec3(0.18f + 0.05f * (i % 3), 0.5f + 0.08f * (i % 2), 0);
        bouquet += Tube(Spline({{}, tip * 0.6f, tip}), 0.01f).Tinted(Color::Hex(0x52C98B)) +
                   Sphere(0.08f, 10).Moved(tip).Tinted(i % 3 == 0   ? PINK
                                                       : i % 3 == 1 ? CREAM
                                                                    : GRAPE);
    }
    return Lathe(Spline2D(vase, Ends::Open, 3), 24).Tinted(MINT) + bouquet.Moved({0, 0.7f, 0});
}

Shape Painting() {
    const Outline gem{{0, -0.25f}, {0.28f, 0.07f}, {0.16f, 0.21f}, {-0.16f, 0.21f}, {-0.28f, 0.07f}};
    return Extrude(RoundedRect({1.0f, 0.8f}, 0.05f), 0.06f, 0.02f).Tinted(GOLD) +
           Extrude(RoundedRect({0.86f, 0.66f}, 0.02f), 0.07f, 0.005f).Tinted(Lighter(SKY, 0.5f)) +
           Extrude(gem, 0.09f, 0.012f).Tinted(BERRY);
}

Shape DisplayCase() {
    Shape stock;
    // Three rings at x = -0.3, 0 and 0.3 on top of the case, the middle one with a MINT gem and
    // the outer two with SKY.
    for (int i = 0; i < 3; ++i) {
        stock +=
            Torus(0.06f, 0.015f, 20, 8).Turned({70, 0, 0}).Moved({-0.3f + 0.3f * i, 1.0f, 0}).Tinted(GOLD) +
            BrilliantCut(0.04f).Moved({-0.3f + 0.3f * i, 1.08f, 0}).Tinted(i == 1 ? MINT : SKY);
    }
    return RoundedBox({1.1f, 0.9f, 0.55f}, 0.04f).Moved({0, 0.45f, 0}).Tinted(CREAM) +
           RoundedBox({1.14f, 0.05f, 0.6f}, 0.02f).Moved({0, 0.92f, 0}).Tinted(GOLD) +
           RoundedBox({0.5f, 0.4f, 0.04f}, 0.02f).Moved({0.27f, 0.45f, 0.28f}).Doubled(0).Tinted(PINK) +
           stock;
}

Shape GrandGem() {
    return RoundedBox({0.7f, 0.5f, 0.7f}, 0.05f).Moved({0, 0.25f, 0}).Tinted(INK) +
           RoundedBox({0.8f, 0.08f, 0.8f}, 0.03f).Moved({0, 0.52f, 0}).Tinted(GOLD) +
           Torus(0.32f, 0.06f, 36, 12).Turned({90, 0, 0}).Moved({0, 0.95f, 0}).Tinted(GOLD) +
           BrilliantCut(0.28f).Moved({0, 1.3f, 0}).Tinted(BERRY);
}

// The order is kept in m_InteriorItems, so moving an entry changes the index under which its piece
// is found. All pieces but the chandelier share the one satin material.
std::vector<Piece> Pieces() {
    const Asset<Material> satin = Paint(WHITE, 0.4f);
    const Asset<Material> gilt = Metal(GOLD_METAL, 0.25f);
    return {
        {"Plant", PottedPlant().Scaled(7), satin, {LEFT, 0, -1.6f}},
        {"Clock", Clock(), satin, {RIGHT - 0.3f, 2.6f, ON_WALL}},
        {"SideTable", SideTable(), satin, {RIGHT, 0, -1.4f}},
        {"Pedestal", Pedestal(), satin, {LEFT + 0.2f, 0, -0.4f}},
        {"Mirror", Mirror(), satin, {LEFT + 0.4f, 1.55f, ON_WALL}},
        {"Armchair", Armchair(), satin, {RIGHT - 0.1f, 0, -0.2f}, -60},
        {"Vase", BigVase(), satin, {LEFT - 0.3f, 0, -3.1f}},
        {"Painting", Painting(), satin, {RIGHT - 0.5f, 1.45f, ON_WALL}},
        {"DisplayCase", DisplayCase(), satin, {RIGHT + 0.3f, 0, -2.9f}},
        {"Chandelier", Chandelier(), gilt, {0, 3.5f, -2.2f}},
        {"GrandGem", GrandGem(), satin, {LEFT + 0.9f, 0, -2.0f}, 20},
    };
}

// Grows in with a bounce when its animator is switched on.
void AddArrival(Ref<Node> item, float radius) {
    // Expects a child named "Model" under `item`, since the clip finds it by name. Scaling the
    // child leaves the item's own place and its sparkles alone.
    item->Add<Animator>()->controller =
        MakeController(MakeClip("arrive", ARRIVAL_SECONDS, Loop::No, [](auto& pose, float time) {
            // Growth fills the first 70% of the clip, 0.63 of 0.9 seconds; `std::min` then holds
            // the full size to the end. OutBack runs past 1 before it settles, which makes the
            // bounce.
            pose.Scale("Model", Vec3(Eased(Ease::OutBack, std::min(1.f, time / (ARRIVAL_SECONDS * 0.7f)))));
        }));
    AddSparkles(item, radius);
}

Ref<Node> Decorations() {
    Ref<Node> root = Node::Create(DECORATIONS);
    Ref<BuildAppearControl> shop = root->Add<BuildAppearControl>();
    Ref<Node> shell = AddCopy(root, SHELL);
    // These names and "Floor" must match the nodes of the SHELL template, because what Find gives
    // is used at once.
    for (const char* wall : {"Wall", "WallLeft", "WallRight"})
        shop->m_wallRenders.push_back(shell->Find(wall)->Get<MeshRenderer>());
    shop->m_floorRenderers = {shell->Find("Floor")->Get<MeshRenderer>()};
    // The list is a temporary, which the loop keeps alive until its last turn.
    for (Piece& piece : Pieces()) {
        Ref<Node> item = AddNode(root, piece.name, {piece.position, {0, piece.yaw, 0}});
        AddPart(item, "Model", piece.shape, piece.material);
        AddArrival(item, 0.6f);
        shop->m_InteriorItems.push_back(item);
    }
    // Set 0.2 in front of the hung pieces, so that the twinkles aren't buried in them.
    shop->m_wallEffect = AddNode(root, "WallEffect", {{0, 1.8f, ON_WALL + 0.2f}});
    AddTwinkles(shop->m_wallEffect, 2.5f);
    shop->m_floorEffect = AddNode(root, "FloorEffect", {{0, 0.1f, -1.5f}});
    AddSparkles(shop->m_floorEffect, 2.5f);

    // Starts from the same pose as the "Origin" node below, while "Upgrade View" holds the other
    // one, so both ends of the camera's way are in the scene.
    shop->m_Camera = AddWith<Camera>(root, "Decoration Camera", COUNTER_VIEW);
    shop->m_Camera->fieldOfView = 48;
    shop->m_Camera->nearClipPlane = 0.3f;
    shop->m_Camera->farClipPlane = 20;
    shop->m_Camera->cullingMask = LayerMask::All().Without(Layer::UI);
    // Over the counter's camera.
    shop->m_Camera->depth = 0.6f;
    // Switched off until something asks for it, so the template alone doesn't change the picture.
    shop->m_Camera->node->SetActive(false);
    shop->m_Camera_refreshTarget = AddWith<Camera>(root, "Upgrade View", UPGRADE_VIEW);
    shop->m_Camera_refreshTarget->fieldOfView = UPGRADE_FIELD_OF_VIEW;
    // Disabled as a camera, it draws nothing and serves to hold a pose and a field of view.
    shop->m_Camera_refreshTarget->SetEnabled(false);
    shop->m_Origns = AddNode(root, "Origin", COUNTER_VIEW);
    return root;
}

const Registration content([] { Assets::AddTemplate(DECORATIONS, Decorations); });

}  // namespace
}  // namespace bauble::shop
