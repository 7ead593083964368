/*
 * Paints on the textures of meshes and checks the result in two ways: by reading texels back, and
 * by taking pictures through a camera. Brushes, decals and ray hits work in world space, and the
 * mesh's texture coordinates decide which texels they reach. A Paintable and a MaterialCloner on
 * the same node put the painted texture on a material of the renderer's own. Around that, the
 * tests cover counting what has changed, the mask of covered texels, and projectors, which draw
 * onto what is seen without touching a texture.
 */
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/backend/gpu.h"
#include "platform/paint/change_counter.h"
#include "platform/paint/material_cloner.h"
#include "platform/paint/paint_decal.h"
#include "platform/paint/paint_hit_between.h"
#include "platform/paint/projector.h"
#include "platform/render/camera.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
constexpr int SIDE = 64;
// Texels whose middle lies this near a brush's rim may go either way.
constexpr float RIM = 1.5f / SIDE;

MATCHER_P(LooksLike, expected, "") {
    *result_listener << testing::PrintToString(arg.ToVec4());
    return ColorDistance(arg, expected) < 0.03f;
}

// A unit card facing the camera, its UVs running with x and y from 0 to 1.
class Painting : public GameTest {
protected:
    Painting() {
        StartPictures(96, 96);
        camera->node->SetPosition({0, 0, -2});
        camera->backgroundColor = BLACK;
    }

    // Builds a painted card. The renderer gets its mesh and material first, then the painting
    // components join it on the same node, and the texture is restarted last.
    Ref<PaintableTexture> AddCard(Color startColor = CLEAR, Vec3 position = {},
                                  Asset<Material> material = kit::Unlit(WHITE)) {
        Ref<MeshRenderer> card = Node::Create("Card")->Add<MeshRenderer>();
        card->mesh = kit::Quad({1, 1}).ToMesh();
        card->materials = {material};
        card->castsShadow = false;
        card->node->SetPosition(position);
        card->node->Add<Paintable>();
        card->node->Add<MaterialCloner>();
        Ref<PaintableTexture> texture = card->node->Add<PaintableTexture>();
        texture->width = texture->height = SIDE;
        texture->startColor = startColor;
        // Takes the size and colour set above.
        texture->SetEnabled(false);
        texture->SetEnabled(true);
        return texture;
    }

    // The place on the card of each texel's middle, and its colour.
    template <class Visit>
    static void ForEachTexel(const Texture& texture, Vec3 cardPosition, Visit visit) {
        const std::vector<Color> pixels = texture.GetPixels();
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                // The half texel gives the middle: texel 0 lies at 0.5 / 64 - 0.5, about -0.492 on
                // the card, and row 0 is the lowest.
                const Vec2 uv = (Vec2(x, y) + 0.5f) / texture.Size();
                visit(cardPosition + Vec3(uv - 0.5f, 0), pixels[size_t(y) * texture.Width() + x]);
            }
        }
    }

    // Looks along its z at a strip `aspectRatio` times longer than it is wide.
    static Ref<Projector> AddProjector(std::string shader, Color color, float halfWidth, float aspectRatio,
                                       float reach) {
        Ref<Projector> projector = Node::Create("Projector")->Add<Projector>();
        // The size is half the strip's width and the ratio stretches it along x: 0.1 with a ratio
        // of 10 covers x from -1 to 1 and y from -0.1 to 0.1.
        projector->orthographic = true;
        projector->orthographicSize = halfWidth;
        projector->aspectRatio = aspectRatio;
        projector->farClipPlane = reach;
        projector->material = MakeAsset<Material>(std::move(shader));
        projector->material->MakeTransparent();
        projector->material->SetMainColor(color);
        return projector;
    }

    // Takes a new picture on every call, so a change made just before shows without running a
    // frame. The place must lie within the camera's view.
    Color SeenAt(Vec3 world) {
        const Vec3 point = camera->WorldToScreenPoint(world);
        return TakePicture()->GetPixel(int(point.x), int(point.y));
    }

    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
};

TEST_F(Painting, StrokesLandWhereTheBrushWasAndNowhereElse) {
    struct Case {
        const char* name;
        PaintBrush brush;
        // Signed distance from the painted region on the card, negative inside.
        std::function<float(Vec3)> outside;
    };
    const auto segment = [](Vec3 p, Vec3 a, Vec3 b) {
        // How far along the segment the nearest point lies, held to its ends so that the capsule
        // gets round caps. The division needs a and b to differ.
        const float share = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        return glm::distance(p, a + (b - a) * share);
    };
    const Vec3 a{-0.2f, 0.1f, 0}, b{0.25f, -0.15f, 0};
    // The sphere sits 0.05 off the card, so its cut has a radius of sqrt(0.0225 - 0.0025), about
    // 0.141, instead of 0.15. The box's scale is its full size: 0.3 by 0.2 reaches 0.15 and 0.1
    // from its middle.
    const std::vector<Case> cases{
        {"sphere", PaintBrush::Sphere({0.2f, 0.2f, 0.05f}, 0.15f),
         // The sphere's centre lies off the card, so its cut through the card is smaller.
         [](Vec3 p) {
             return glm::distance(p, Vec3(0.2f, 0.2f, 0)) - std::sqrt(0.15f * 0.15f - 0.05f * 0.05f);
         }},
        {"capsule", PaintBrush::Capsule(a, b, 0.08f), [&](Vec3 p) { return segment(p, a, b) - 0.08f; }},
        {"box", PaintBrush::Box(Compose({-0.25f, -0.2f, 0}, Euler(0, 0, 0), {0.3f, 0.2f, 0.1f})),
         [](Vec3 p) { return std::max(std::abs(p.x + 0.25f) - 0.15f, std::abs(p.y + 0.2f) - 0.1f); }},
    };
    // Taken by value, since the cases are constant and the brush still needs its colour.
    for (Case each : cases) {
        SCOPED_TRACE(each.name);
        Ref<PaintableTexture> texture = AddCard();
        each.brush.color = RED;
        texture->Paint(each.brush);
        int painted = 0;
        ForEachTexel(*texture->Current(), {}, [&](Vec3 place, Color color) {
            const float distance = each.outside(place);
            if (distance < -RIM) {
                EXPECT_THAT(color, LooksLike(RED)) << place.x << ", " << place.y;
            } else if (distance > RIM) {
                EXPECT_THAT(color, LooksLike(CLEAR)) << place.x << ", " << place.y;
            }
            painted += color.a > 0.5f;
        });
        // The regions cover roughly 245 to 420 texels, so this floor only catches a stroke that
        // hardly painted.
        EXPECT_GT(painted, 40);
        texture->node->Destroy();
        RunFrames();
    }
}

TEST_F(Painting, BlendsOverReplacesOrAddsAndFadesWithHardness) {
    Ref<PaintableTexture> texture = AddCard(BLUE.WithAlpha(0.5f));
    PaintBrush brush = PaintBrush::Sphere({0, 0, 0}, 0.2f);
    brush.color = RED;
    brush.opacity = 0.5f;
    texture->Paint(brush);
    const auto middle = [&] { return texture->Current()->GetPixelBilinear({0.5f, 0.5f}); };
    // Half red over half-transparent blue: three quarters covered, two thirds of it red.
    EXPECT_THAT(middle(), LooksLike(Color{2 / 3.f, 0, 1 / 3.f, 0.75f}));

    brush.blend = PaintBlend::Replace;
    brush.color = CLEAR;
    brush.opacity = 1;
    texture->Paint(brush);
    // Blending a clear colour over the paint would change nothing; replacing is what makes a brush
    // an eraser.
    EXPECT_THAT(middle(), LooksLike(CLEAR));

    brush.blend = PaintBlend::Add;
    brush.color = GREEN.WithAlpha(0.25f);
    texture->Paint(brush);
    texture->Paint(brush);
    // Two layers of a quarter add up to a half, and the colour stays full green rather than
    // darkening with its alpha.
    EXPECT_THAT(middle(), LooksLike(GREEN.WithAlpha(0.5f)));

    brush = PaintBrush::Sphere({0, 0, 0}, 0.4f);
    // With no hardness the brush fades from its middle to its rim: 0.2 out of a radius of 0.4
    // leaves half its strength, and half of the default white over black is grey.
    brush.hardness = 0;
    brush.blend = PaintBlend::Replace;
    texture->Clear(BLACK);
    texture->Paint(brush);
    EXPECT_THAT(texture->Current()->GetPixelBilinear({0.5f + 0.2f, 0.5f}),
                LooksLike(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(Painting, TheSecondUvSetCanLayOutThePaint) {
    Ref<PaintableTexture> texture = AddCard();
    MeshData& data = texture->Renderer()->OwnMesh()->Edit();
    data.uv2 = data.uv;
    // A quarter turn of the first layout. The painted place has the first coordinates (0.2, 0.8),
    // which become (1 - 0.8, 0.2) = (0.2, 0.2), so the paint must appear there and not at the old
    // place.
    for (Vec2& uv : data.uv2) uv = {1 - uv.y, uv.x};
    texture->coordinates = PaintableTexture::Coordinates::Second;
    texture->Paint(PaintBrush::Sphere({-0.3f, 0.3f, 0}, 0.1f));
    EXPECT_THAT(texture->Current()->GetPixelBilinear({0.2f, 0.2f}), LooksLike(WHITE));
    EXPECT_EQ(texture->Current()->GetPixelBilinear({0.2f, 0.8f}), CLEAR);
}

TEST_F(Painting, DecalsPaintWhileShownAndSpheresThroughTheRayBetweenTwoPoints) {
    Ref<PaintableTexture> texture = AddCard();
    // Turned so that a mix-up between world space and the card's own space would show. The places
    // below are given on the card and converted.
    texture->node->SetEulerAngles({0, 30, 0});

    Ref<PaintDecal> decal = Node::Create("Decal")->Add<PaintDecal>();
    decal->target = texture;
    decal->color = GREEN;
    decal->size = {0.2f, 0.2f, 0.5f};
    decal->node->SetPosition(texture->node->TransformPoint({0.3f, 0.3f, 0}));
    // Hidden before its first frame, so it has had no chance to paint.
    decal->node->SetActive(false);
    RunFrames();
    EXPECT_EQ(texture->Current()->GetPixelBilinear({0.8f, 0.8f}), CLEAR);
    decal->node->SetActive(true);
    RunFrames();
    decal->node->SetActive(false);
    EXPECT_THAT(texture->Current()->GetPixelBilinear({0.8f, 0.8f}), LooksLike(GREEN));

    Ref<Node> tool = Node::Create("Tool");
    Ref<PaintSphere> sphere = tool->Add<PaintSphere>();
    sphere->color = RED;
    sphere->radius = 0.03f;
    Ref<PaintHitBetween> hits = tool->Add<PaintHitBetween>();
    hits->end = Node::Create("End", tool);
    // The ray runs from the tool to this node, 3 units ahead. The tool is placed 1.5 in front of
    // each target, so the card is crossed halfway.
    hits->end->SetLocalPosition({0, 0, 3});
    hits->spheres = {sphere};
    // From below, left, then right: the stroke joins the two hits.
    const Vec3 left = texture->node->TransformPoint({-0.3f, -0.3f, 0});
    const Vec3 right = texture->node->TransformPoint({0.2f, -0.3f, 0});
    tool->SetPosition(left + Vec3(0, 0, -1.5f));
    RunFrames();
    ASSERT_TRUE(hits->LastHit());
    EXPECT_THAT(hits->LastHit()->point, IsNear(left, 1e-4f));
    EXPECT_THAT(hits->LastHit()->uv, IsNear(Vec2(0.2f, 0.2f), 1e-4f));
    EXPECT_EQ(hits->LastHit()->paintable, texture->node->Get<Paintable>());
    tool->SetPosition(right + Vec3(0, 0, -1.5f));
    RunFrames();
    for (float u : {0.2f, 0.45f, 0.7f})
        EXPECT_THAT(texture->Current()->GetPixelBilinear({u, 0.2f}), LooksLike(RED));
    // The middle of the stroke, u = 0.45, was never hit itself and is red only because the two
    // hits are joined. This place lies 0.2 above the line, well beyond the radius of 0.03.
    EXPECT_EQ(texture->Current()->GetPixelBilinear({0.45f, 0.4f}), CLEAR);

    hits->SetEnabled(false);
    tool->SetPosition(texture->node->Position() + Vec3(0, 0, -1.5f));
    RunFrames();
    EXPECT_EQ(texture->Current()->GetPixelBilinear({0.5f, 0.5f}), CLEAR) << "a disabled hit paints nothing";
}

TEST_F(Painting, ACopyShowsThePaintAfterTheOriginalIsGone) {
    const Asset<Material> shared = kit::Unlit(WHITE);
    Ref<PaintableTexture> original = AddCard(WHITE, {-0.5f, 0, 0}, shared);
    PaintBrush brush = PaintBrush::Sphere(original->node->Position(), 0.2f);
    brush.color = RED;
    original->Paint(brush);
    EXPECT_EQ(shared->GetTexture("_MainTex"), nullptr)
        << "the cloner keeps the paint off the shared material";

    // Copied while the original still exists, then the original is destroyed, so the copy cannot
    // be borrowing its texture.
    Ref<Node> copy = Instantiate(original->node);
    copy->SetPosition({0.5f, 0, 0});
    original->node->Destroy();
    RunFrames();
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), LooksLike(RED));
    EXPECT_THAT(SeenAt({0.5f, 0.4f, 0}), LooksLike(WHITE));

    Ref<PaintableTexture> copied = copy->Get<PaintableTexture>();
    // A dab near the upper edge. The red middle must survive it, which shows that new paint goes
    // on top of what was copied.
    copied->Paint(PaintBrush::Sphere(copy->TransformPoint({0, 0.4f, 0}), 0.05f));
    EXPECT_THAT(copied->Current()->GetPixelBilinear({0.5f, 0.5f}), LooksLike(RED)) << "its own texture";
    copy->Get<Paintable>()->SetEnabled(false);
    // Disabling takes the paint off the material, so the card shows as it did before it was
    // paintable.
    EXPECT_EQ(copy->Get<MeshRenderer>()->materials[0]->GetTexture("_MainTex"), nullptr);
    copy->Get<Paintable>()->SetEnabled(true);
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), LooksLike(WHITE)) << "enabled again, it starts afresh";
}

// The texels that a mesh covers are where its texture coordinates lay its triangles: corners that move leave
// them, and the mask is not drawn again for it; new coordinates take new texels.
TEST_F(Painting, TheCoverageFollowsTheTextureCoordinatesWhereverTheCornersGo) {
    Ref<PaintableTexture> texture = AddCard(WHITE);
    // The renderer's own mesh, so cutting it down to its first triangle leaves other users of the
    // mesh alone.
    const Asset<Mesh> mesh = texture->Renderer()->OwnMesh();
    // The lower left half of the texture.
    mesh->Edit().submeshes[0].resize(3);
    // Asks for the mask anew each time, since that request is what brings it up to date. Half of
    // 64 * 64 is 2048 texels, with one texel for each row left open along the slanted edge.
    const auto covered = [&] {
        const std::vector<Color> pixels = texture->Coverage()->GetPixels();
        return std::ranges::count_if(pixels, [](Color pixel) { return pixel.r > 0.5f; });
    };
    const auto half = covered();
    EXPECT_NEAR(half, SIDE * SIDE / 2.0, SIDE);

    // Read after the first mask was drawn, so that only later draws count.
    const int64_t draws = Gpu::DrawCount();
    for (Vec3& corner : mesh->Edit().vertices) corner = corner * 2.f + Vec3(0, 0, 1);
    EXPECT_EQ(covered(), half);
    EXPECT_EQ(Gpu::DrawCount(), draws);

    // Halving both coordinates leaves a quarter of the area, 2048 / 4 = 512 texels, and this time
    // the mask has to be drawn again.
    for (Vec2& place : mesh->Edit().uv) place *= 0.5f;
    EXPECT_NEAR(covered(), SIDE * SIDE / 8.0, SIDE / 2.0);
    EXPECT_GT(Gpu::DrawCount(), draws);
}

TEST_F(Painting, TheCounterCountsTheSurfaceThatDiffers) {
    Ref<PaintableTexture> texture = AddCard(WHITE);
    // Only the lower left half of the texture is covered.
    texture->Renderer()->OwnMesh()->Edit().submeshes[0].resize(3);
    Ref<ChangeCounter> counter = texture->node->Add<ChangeCounter>();
    counter->texture = texture;
    int updates = 0;
    counter->onUpdated.Add(counter, [&] { ++updates; });
    RunFrames();
    ASSERT_EQ(updates, 1) << "when it starts";
    const int64_t covered = counter->Total();
    EXPECT_NEAR(covered, SIDE * SIDE / 2.0, SIDE);
    EXPECT_FLOAT_EQ(counter->Ratio(), 1) << "white differs from clear everywhere";

    // Wipes the left quarter back to clear.
    PaintBrush brush = PaintBrush::Box(Compose({-0.375f, 0, 0}, Quat(), {0.25f, 1, 1}));
    brush.blend = PaintBlend::Replace;
    brush.color = CLEAR;
    texture->Paint(brush);
    RunSeconds(0.25f);
    // The one from the start and two more within a quarter of a second.
    EXPECT_EQ(updates, 3) << "every tenth of a second";
    const int64_t wiped = counter->Total() - counter->Count();
    // The quarter strip holds 16 columns of the triangle's 64.
    EXPECT_NEAR(wiped, 16 * (SIDE - 8), SIDE);
    EXPECT_NEAR(counter->Ratio(), 1 - float(wiped) / covered, 1e-6f);

    // Within the wiped strip, the texels beside the triangle take the paint of their neighbours, so that
    // smooth sampling along its edge finds it; those further out keep theirs.
    const Asset<Texture> coverage = texture->Coverage();
    const auto isCovered = [&](int x, int y) { return coverage->GetPixel(x, y).r > 0.5f; };
    int besideEdge = 0;
    for (int y = 0; y < SIDE; ++y) {
        // Starts at 1 and stops at 14 so that the neighbours to the left and right still lie
        // within the wiped strip.
        for (int x = 1; x < 15; ++x) {
            if (isCovered(x, y)) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                // Diagonal neighbours count as well, so the paint spreads one texel in all eight
                // directions.
                for (int dx = -1; dx <= 1; ++dx) touches = touches || isCovered(x + dx, y + dy);
            }
            besideEdge += touches;
            EXPECT_EQ(texture->Current()->GetPixel(x, y), touches ? CLEAR : WHITE) << x << ", " << y;
        }
    }
    EXPECT_GT(besideEdge, 10);

    const Asset<Texture> readBack = counter->ReadBack();
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->Size(), Vec2(SIDE));
    EXPECT_EQ(readBack->GetPixels(), texture->Current()->GetPixels());
    counter->downsampleSteps = 2;
    counter->UpdateNow();
    // Each step halves the sides: 64 to 32 to 16.
    EXPECT_EQ(counter->ReadBack()->Size(), Vec2(SIDE / 4.f));
}

TEST_F(Painting, AProjectorCastsOnlyOntoLayersItDoesNotIgnore) {
    // Plain cards without any painting component: a projector needs nothing from what it falls on
    // except a layer it does not ignore.
    const auto card = [](Color color, Vec3 position, Layer layer) {
        Ref<MeshRenderer> renderer = Node::Create("Card")->Add<MeshRenderer>();
        renderer->mesh = kit::Quad({0.8f, 0.8f}).ToMesh();
        renderer->materials = {kit::Unlit(color)};
        renderer->castsShadow = false;
        renderer->node->SetPosition(position);
        renderer->node->layer = layer;
    };
    card(BLUE, {-0.5f, 0, 0}, Layer::Default);
    card(BLUE, {0.5f, 0, 0}, Layer::Cuttable);

    Ref<Projector> projector = AddProjector("projector", GREEN, 0.1f, 10, 2);
    projector->node->SetPosition({0, 0, -1});
    for (float x : {-0.5f, 0.5f}) EXPECT_THAT(SeenAt({x, 0, 0}), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({0.5f, 0.2f, 0}), LooksLike(BLUE)) << "beyond its view";

    // The right-hand card is on Cuttable, which this list leaves out, so it alone keeps the
    // projection.
    projector->ignoreLayers = {Layer::Default, Layer::NewCuttable};
    EXPECT_THAT(SeenAt({-0.5f, 0, 0}), LooksLike(BLUE));
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), LooksLike(GREEN));
    projector->ignoreLayers = {Layer::Default, Layer::Cuttable, Layer::NewCuttable};
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), LooksLike(BLUE));

    projector->ignoreLayers = {};
    projector->orthographic = false;
    // The target is about 1.12 away, where half of 20 degrees opens to about 0.2. That is why 0.3
    // above the middle is already outside, as is the other card.
    projector->fieldOfView = 20;
    projector->aspectRatio = 1;
    projector->node->LookAt({-0.5f, 0, 0});
    EXPECT_THAT(SeenAt({-0.5f, 0, 0}), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({-0.5f, 0.3f, 0}), LooksLike(BLUE)) << "beyond a perspective view";
    EXPECT_THAT(SeenAt({0.5f, 0, 0}), LooksLike(BLUE));
}

TEST_F(Painting, AProjectorsBoxOnTheScreenHoldsItsViewAndLittleMore) {
    Ref<Projector> projector = AddProjector("projector", GREEN, 0.1f, 10, 2);
    projector->node->SetPosition({0, 0, -1});
    const std::optional<Rect> box = projector->ScreenBox(*camera);
    ASSERT_TRUE(box.has_value());
    // Points on the sides of the projector's volume, which spans x from -1 to 1, y from -0.1 to
    // 0.1 and z from -1 to 1. Several depths are tried because nearer ones spread wider on the
    // screen.
    for (const Vec3& corner :
         {Vec3(-1, -0.1f, 0), Vec3(1, 0.1f, 0), Vec3(-1, 0.1f, 1), Vec3(1, -0.1f, -0.9f)}) {
        const Vec2 point(camera->WorldToScreenPoint(corner));
        EXPECT_TRUE(box->Contains(point)) << corner.x << " " << corner.y << " " << corner.z;
    }
    // Above the view at its nearest depth, where the box has the least room to spare.
    EXPECT_FALSE(box->Contains(Vec2(camera->WorldToScreenPoint({0, 0.3f, -1}))));

    // A view that reaches behind the camera has no box.
    projector->node->SetPosition(camera->node->Position() - Vec3(0, 0, 1));
    // It now starts at z = -3 and reaches to -1, on both sides of the camera at -2, so its corners
    // cannot all be projected.
    EXPECT_FALSE(projector->ScreenBox(*camera).has_value());
}

TEST_F(Painting, APaintedRingWithAMarchingLine) {
    // Replaces the fixture's 96 by 96 pictures with larger ones for the picture saved below.
    StartPictures(360, 360);
    camera->node->SetPosition({0, 0.09f, -0.12f});
    camera->node->LookAt({});
    camera->backgroundColor = Color::Hex(0xC9B6FF);

    Ref<MeshRenderer> ring = Node::Create("Ring")->Add<MeshRenderer>();
    ring->mesh = kit::Torus(0.037f, 0.0075f, 64, 24).ToMesh();
    Asset<Material> overlay = kit::Paint(WHITE, 0.3f);
    overlay->MakeTransparent();
    overlay->queue = RenderQueue::OVERLAY;
    ring->materials = {kit::Metal(kit::GOLD_METAL), overlay};
    ring->node->layer = Layer::Cuttable;
    ring->node->Add<Paintable>();
    // The cloner's index and the texture's slot must both name the second material. Pointing at
    // the first would put the paint on the gold instead of the transparent layer above it.
    ring->node->Add<MaterialCloner>()->index = 1;
    Ref<PaintableTexture> paint = ring->node->Add<PaintableTexture>();
    paint->slot = 1;
    paint->startColor = CLEAR;
    paint->SetEnabled(false);
    paint->SetEnabled(true);

    Ref<PaintSphere> sphere = Node::Create("Brush")->Add<PaintSphere>();
    sphere->radius = 0.009f;
    sphere->hardness = 0.6f;
    const std::array colors{Color::Hex(0xFF7BAC), Color::Hex(0x7BD3FF), Color::Hex(0xFFE27B)};
    for (int i = 0; i < 9; ++i) {
        // Nine dabs, 17 degrees apart, from 200 to 336 degrees: the side of the ring towards the
        // camera.
        const float angle = Radians(200.f + i * 17);
        sphere->color = colors[i % 3];
        // The dab's centre hangs at height 0.012 and radius 0.04, about 0.005 above the tube's
        // surface, so its radius of 0.009 reaches the ring.
        sphere->PaintAt(Vec3(std::cos(angle), 0.3f, std::sin(angle)) * 0.04f);
    }
    Ref<PaintDecal> decal = Node::Create("Decal")->Add<PaintDecal>();
    decal->target = paint;
    decal->color = Color::Hex(0x5FD68F);
    decal->size = {0.01f, 0.05f, 0.1f};
    decal->node->SetPosition({0.037f, 0, 0});
    // The decal paints during this frame. It is hidden afterwards, and its colour is looked for at
    // the end.
    RunFrames();
    decal->node->SetActive(false);

    // A dashed line across the tube in front, as the cut's mark.
    Ref<Projector> marks = AddProjector("marching_ants", Color::Hex(0xFF4F8B), 0.001f, 15, 0.1f);
    marks->node->SetPosition({0, 0.05f, -0.037f});
    // Looks straight down, so an up direction other than UP is needed. With RIGHT as up, the long
    // side of the strip runs along z, across the tube: 0.03 long against a tube 0.015 thick.
    marks->node->LookAt({0, 0, -0.037f}, RIGHT);
    marks->material->SetVector("_line_ST", {6, 1, 0.25f, 0});

    TakePicture("paint_ring");
    const Vec3 onTop{0, 0.0075f, -0.037f};
    // The line reaches only 0.001 to either side, so the second place, 0.004 further along, shows
    // the ring without it.
    EXPECT_GT(ColorDistance(SeenAt(onTop), SeenAt(onTop + Vec3(0.004f, 0, 0))), 0.2f);
    // Where the decal stood, through the ray's texture coordinate.
    const auto hit = RaycastMesh(*ring->mesh, ring->node->LocalToWorld(), {{0.037f, 0.05f, 0}, -UP}, 1);
    ASSERT_TRUE(hit);
    EXPECT_THAT(paint->Current()->GetPixelBilinear(hit->uv), LooksLike(decal->color));
}

}  // namespace
}  // namespace bauble
