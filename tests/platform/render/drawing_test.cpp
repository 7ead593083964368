/*
 * Builds small scenes of flat cards, balls and textures, draws them on the GPU and checks the
 * pixels that come back. Most tests share one camera and one route: place things, project a world
 * point to the 96 by 128 screen, take a new picture and compare the pixel there with an expected
 * colour. Draw counts are read right after such a picture, since they speak of what was just
 * drawn. Other tests leave the screen out and copy between textures with Blit, or render into a
 * texture of their own, to check when pixels are decoded, uploaded, read back and dropped.
 */
#include <GLES3/gl31.h>

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/backend/gpu.h"
#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/models.h"
#include "support/pictures.h"

namespace bauble {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

// Passes below a distance of 0.02, which is about five steps of an 8-bit channel, so rounding and
// blending errors pass but a wrong colour does not. The colour found is printed on failure.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << testing::PrintToString(arg.ToVec4());
    return ColorDistance(arg, expected) < 0.02f;
}

// The material is unlit, so the picture shows the very colour given and tests can compare it
// without reckoning with light. An unturned card shows its front to the fixture's camera.
Ref<MeshRenderer> AddCard(Color color, Vec3 position = {}) {
    return AddModel(kit::Quad({1, 1}), kit::Unlit(color), position);
}

class Drawing : public GameTest {
protected:
    // The camera looks along +z from z = -4, so of two cards the one with the smaller z is nearer
    // and covers the other.
    Drawing() {
        StartPictures(96, 128);
        // A test before may have left the screen dimmed.
        Graphics::SetBrightness(0);
        camera->node->SetPosition({0, 0, -4});
        camera->backgroundColor = BLACK;
    }

    // Takes a fresh picture at each call, so changes made to the scene between two calls show in
    // the second. The point must lie within the camera's view, as its pixel is read without a
    // check here.
    Color SeenAt(Vec3 world) {
        const Vec3 point = camera->WorldToScreenPoint(world);
        return TakePicture()->GetPixel(int(point.x), int(point.y));
    }

    // Made after the GameTest base is constructed and before the constructor's body runs, which
    // already places it.
    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
};

// Checks that projecting a point, drawing it and casting a ray back through its pixel all agree,
// in both projections. The slight turn of the camera keeps its axes off the world's, so a mistake
// in rotation would show.
TEST_F(Drawing, PicturePointsAndRaysAgree) {
    const Vec3 place{1, 1, 0};
    AddCard(RED, place);
    camera->orthographicSize = 2;
    camera->node->SetEulerAngles({-5, 5, 0});
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 point = camera->WorldToScreenPoint(place);
        // The middle of the picture is (48, 64). The card is up and to the right of it, so both
        // coordinates must be larger: y grows upwards.
        EXPECT_GT(point.x, 48);
        EXPECT_GT(point.y, 64);
        EXPECT_THAT(SeenAt(place), LooksLike(RED));
        EXPECT_THAT(SeenAt({-1, 1, 0}), LooksLike(BLACK));
        const Ray ray = camera->ScreenPointToRay(point);
        // Going along the ray by the distance from its own origin must land on the place again.
        // This holds only if the direction has length one, and it does not assume that rays start
        // at the camera.
        EXPECT_THAT(ray.At(glm::distance(ray.origin, place)), IsNear(place, 1e-3f));
    }
}

TEST_F(Drawing, LeavesOutBackFacesOtherLayersAndWhatIsOutOfViewOrDoomed) {
    Ref<MeshRenderer> card = AddCard(RED);
    // Shadows are draws too, so they are turned off to let the count at the end stand for visible
    // cards alone.
    card->castsShadow = false;
    card->node->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({}), LooksLike(RED)) << "a mirror image keeps its front";
    // The scale still mirrors the card; turning it by 180 degrees now shows its back, which is
    // left out.
    card->node->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt({}), LooksLike(BLACK));

    card->node->SetEulerAngles({});
    AddCard(RED, {30, 0, 0})->castsShadow = false;
    // This card and the blue one below stand in front of the red one, so either would hide it if
    // it were drawn.
    AddCard(GREEN, {0, 0, -1})->node->layer = Layer::UI;
    camera->cullingMask = {Layer::Default};
    AddCard(BLUE, {0, 0, -2})->node->Destroy();
    EXPECT_THAT(SeenAt({}), LooksLike(RED));
    // The card at x = 30 would not show in the pixel even if it were drawn; only the count tells
    // that it was left out.
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, BlendsFromFarToNearWithOverlaysAndLaterCamerasOnTop) {
    AddCard(GREEN.WithAlpha(0.5f), {0, 0, -1});
    // Over black, the red overlay gives (0.5, 0, 0), and the nearer green then gives (0.25, 0.5,
    // 0). The other order would give (0.5, 0.25, 0). The green card is added first, so drawing in
    // order of creation would fail.
    AddCard(BLACK)->materials.push_back(kit::Unlit(RED.WithAlpha(0.5f)));
    EXPECT_THAT(SeenAt({}), LooksLike(Color{0.25f, 0.5f, 0}));

    Ref<Camera> over = Instantiate(camera);
    over->depth = 1;
    // Keeps the first camera's colours but forgets its depth, so the blue card shows on top
    // although it stands farther away than the others.
    over->clearMode = ClearMode::Depth;
    over->cullingMask = {Layer::UI};
    Ref<MeshRenderer> behind = AddCard(BLUE, {0, 0, 1});
    behind->node->layer = Layer::UI;
    // Only the right half of the picture, x from 48 to 96, may be drawn by this card. Hence blue
    // shows at x = 0.2 and the first camera's blend stays at x = -0.2.
    behind->scissor = Rect{{48, 0}, {96, 128}};
    EXPECT_THAT(SeenAt({0.2f, 0, 0}), LooksLike(BLUE));
    EXPECT_THAT(SeenAt({-0.2f, 0, 0}), LooksLike(Color{0.25f, 0.5f, 0}));
}

// A second material is skipped only when it is sure to change nothing. Each later case alters one
// property of the clear coat, or its colour, and must bring the second draw back.
TEST_F(Drawing, AClearCoatIsNotDrawnButAnyOtherSecondMaterialIs) {
    const auto coat = [](Color color, auto change) {
        Asset<Material> material = kit::Unlit(color);
        change(*material);
        return material;
    };
    const auto same = [](Material&) {};
    struct Case {
        Asset<Material> coat;
        int draws;
    };
    for (const Case& each : {Case{coat(CLEAR, same), 1}, Case{coat(RED.WithAlpha(0.01f), same), 2},
                             Case{coat(CLEAR, [](Material& m) { m.depthWrite = true; }), 2},
                             Case{coat(CLEAR, [](Material& m) { m.blend = Blend::Additive; }), 2},
                             Case{coat(CLEAR, [](Material& m) { m.shader = "lit"; }), 2}}) {
        Ref<MeshRenderer> card = AddCard(BLUE);
        card->castsShadow = false;
        card->materials.push_back(each.coat);
        // Every case looks blue, even red at alpha 0.01, which shifts the colour by less than the
        // matcher notices. The draw count is what tells the cases apart.
        EXPECT_THAT(SeenAt({}), LooksLike(BLUE));
        EXPECT_EQ(Graphics::DrawCalls(), each.draws);
        // Without this the card would be drawn, and counted, in the next case as well.
        card->node->Destroy();
    }
}

TEST_F(Drawing, ACopyKeepsTheEditsItWasMadeWith) {
    Ref<MeshRenderer> original = AddCard(RED);
    // Held before OwnMaterial replaces it on the renderer, to show at the end that the shared
    // material was never edited.
    const Asset<Material> shared = original->materials[0];
    original->OwnMaterial()->SetMainColor(GREEN);
    // The original must own its mesh before it is copied, so that the edit below tests whether the
    // copy still follows that mesh.
    original->OwnMesh();
    EXPECT_THAT(SeenAt({}), LooksLike(GREEN));

    Instantiate(original);
    original->OwnMaterial()->SetMainColor(BLUE);
    // Moves the original's card up by 1.5, clear of the copy. The copy must stay at the origin and
    // green, the colour at the time of copying.
    for (Vec3& vertex : original->OwnMesh()->Edit().vertices) vertex.y += 1.5f;
    EXPECT_THAT(SeenAt({}), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({0, 1.5f, 0}), LooksLike(BLUE));
    EXPECT_EQ(shared->MainColor(), RED);
}

TEST_F(Drawing, APhotoHasStraightAlphaAndSurvivesPng) {
    AddCard(RED.WithAlpha(0.5f), {0, 1, 0});
    // White at alpha 0 would tint the half-transparent red if the background leaked into it.
    // Straight alpha means that the pixel keeps full red beside alpha 0.5, not red already
    // multiplied by it.
    camera->backgroundColor = WHITE.WithAlpha(0);
    camera->targetTexture = MakeAsset<Texture>(64, 64);
    camera->Render();

    std::vector<uint8_t> png = camera->targetTexture->EncodePng();
    const Asset<Texture> photo = Texture::DecodePng(png);
    // Viewport coordinates are used because the target is 64 by 64, so the screen's pixel
    // coordinates would not fit it.
    EXPECT_THAT(photo->GetPixelBilinear(camera->WorldToViewportPoint({0, 1, 0})),
                LooksLike(RED.WithAlpha(0.5f)));
    EXPECT_EQ(photo->GetPixelBilinear(camera->WorldToViewportPoint({0, -1, 0})), CLEAR);
    // A PNG cut in half must be refused as a whole, not decoded in part.
    png.resize(png.size() / 2);
    EXPECT_FALSE(Texture::DecodePng(png));
}

// The samples that cameras drawing into textures share go once none has drawn for a frame, and come back
// at whatever size the next one needs.
TEST_F(Drawing, ACameraDrawsIntoItsPictureAgainAfterItsSamplesWereLetGo) {
    Ref<MeshRenderer> card = AddCard(RED, {0, 1, 0});
    // The same size twice, then another, covers samples made again as they were and samples made
    // anew at a different size.
    for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(64, 64), glm::ivec2(40, 24)}) {
        camera->targetTexture = MakeAsset<Texture>(size.x, size.y);
        camera->Render();
        EXPECT_THAT(camera->targetTexture->GetPixelBilinear(camera->WorldToViewportPoint({0, 1, 0})),
                    LooksLike(card->materials[0]->MainColor()))
            << size.x << " x " << size.y;
        // The colour changes from round to round, red, green, red, so a picture left from the
        // round before cannot pass.
        card->OwnMaterial()->SetMainColor(card->materials[0]->MainColor() == RED ? GREEN : RED);
        camera->targetTexture = nullptr;
        // Neither picture has a camera drawing into a texture, which gives the shared samples the
        // idle time after which they go.
        TakePicture();
        TakePicture();
    }
}

// A picture with no bytes is made clear on the GPU where it is first used, also in the midst of a pass,
// which goes on drawing where it drew.
TEST_F(Drawing, APictureWithNoBytesIsClearInEveryFormatWhereverItIsFirstUsed) {
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::R8, TextureFormat::RGBAHalf}) {
        Texture target(3, 3);
        // Starts white, so a Blit that wrote nothing would leave red at 1 and fail.
        target.Fill(WHITE);
        Graphics::Blit(Texture(3, 3, format), target);
        EXPECT_EQ(target.GetPixel(1, 1).r, 0) << int(format);
    }
    Ref<MeshRenderer> blank = AddCard(WHITE, {0, 0, -1});
    // The texture's clear texels multiply the white card to black. It is never written, so it is
    // first used while the screen is being drawn.
    blank->OwnMaterial()->SetMainTexture(MakeAsset<Texture>(4, 4));
    AddCard(GREEN, {1.2f, 0, 0});
    EXPECT_THAT(SeenAt({0, 0, -1}), LooksLike(BLACK));
    EXPECT_THAT(SeenAt({1.2f, 0, 0}), LooksLike(GREEN));
}

// Only the size is read at once; the pixels are decoded, and prepared, when first drawn or read.
TEST_F(Drawing, APictureDecodedWhenNeededIsMadeOnceAndOnlyThen) {
    Texture original(5, 3);
    original.SetPixel(4, 2, RED);
    const std::vector<uint8_t> png = original.EncodePng();
    const std::string file(png.begin(), png.end());
    int prepared = 0;
    const Asset<Texture> picture =
        Texture::DecodePngWhenNeeded(file, [&](std::span<uint8_t> rgba, int width, int height) {
            ++prepared;
            // Sets the blue byte of the first texel in the last row: for 5 by 3 that is byte 2 * 5
            // * 4 + 2 = 42. Its alpha stays 0, so the texel at (0, 2) later reads as blue with
            // alpha 0.
            rgba[(size_t(height - 1) * width) * 4 + 2] = 255;
        });
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2(5, 3));
    EXPECT_FALSE(picture->IsMade());
    EXPECT_EQ(prepared, 0);

    Texture target(5, 3);
    Graphics::Blit(*picture, target);
    // The second use must find the pixels already made, so the count of preparations stays at one.
    Graphics::Blit(*picture, target);
    EXPECT_TRUE(picture->IsMade());
    EXPECT_EQ(prepared, 1);
    EXPECT_THAT(target.GetPixel(4, 2), LooksLike(RED));
    EXPECT_THAT(target.GetPixel(0, 2), LooksLike(BLUE.WithAlpha(0)));

    // Bytes that are no PNG give nothing; a damaged PNG whose size can still be read shows clear.
    EXPECT_FALSE(Texture::DecodePngWhenNeeded("not a picture"));
    // Cutting the end keeps the start of the file, where a PNG states its size, but loses part of
    // what follows. The failure therefore comes to light only when the pixel is read.
    const Asset<Texture> damaged = Texture::DecodePngWhenNeeded(file.substr(0, file.size() / 2 + 20));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->GetPixel(4, 2), CLEAR);
}

TEST_F(Drawing, PicturesMadeTogetherMatchThoseMadeAlone) {
    std::vector<Asset<Texture>> together, alone;
    for (int i = 0; i < 5; ++i) {
        Texture original(3 + i, 2);
        original.SetPixel(i, 1, RED);
        const std::vector<uint8_t> png = original.EncodePng();
        together.push_back(Texture::DecodePngWhenNeeded({png.begin(), png.end()}));
        alone.push_back(Texture::DecodePngWhenNeeded({png.begin(), png.end()}));
    }
    const Texture made(2, 2);
    std::vector<const Texture*> pictures{&made, nullptr};
    // Each picture is listed twice, beside a null and a plain texture, so MakeTogether must cope
    // with repeats, gaps and pictures that need no decoding.
    for (const Asset<Texture>& picture : together) pictures.insert(pictures.end(), 2, picture.Get());
    Texture::MakeTogether(pictures);
    for (size_t i = 0; i < together.size(); ++i) {
        EXPECT_TRUE(together[i]->IsMade());
        // Must come before Bytes() is asked of the same picture, as reading is what makes it.
        EXPECT_FALSE(alone[i]->IsMade());
        EXPECT_TRUE(std::ranges::equal(together[i]->Bytes(), alone[i]->Bytes())) << i;
        EXPECT_THAT(together[i]->GetPixel(int(i), 1), LooksLike(RED));
    }
}

TEST_F(Drawing, PixelsTravelBothWaysInEveryFormat) {
    Material halve("unlit");
    halve.SetMainColor({0.5f, 0.5f, 0.5f});
    // Minus six lies outside what 8-bit formats hold, so the half-float case also shows that
    // nothing is clamped on the way: it must come back as -3 once halved.
    for (auto [format, value] : {std::pair(TextureFormat::RGBA8, 1.f), std::pair(TextureFormat::R8, 1.f),
                                 std::pair(TextureFormat::RGBAHalf, -6.f)}) {
        Texture first(3, 3, format), second(3, 3, format);
        first.SetPixel(2, 0, {value, 0, 0});
        Graphics::Blit(first, second, halve);
        // An edit on the CPU after the GPU has drawn into the texture. The halved pixel at (2, 0)
        // must be fetched back first, or the next Blit would lose it.
        second.SetPixel(0, 2, {value, 0, 0});
        Graphics::Blit(second, first);
        EXPECT_NEAR(first.Clone()->GetPixel(2, 0).r, value / 2, 0.01f);
        EXPECT_NEAR(first.GetPixel(0, 2).r, value, 0.01f);
        EXPECT_NEAR(first.GetPixel(1, 1).r, 0, 0.01f);
    }
}

// Seen from far away, a card shows the mean of its picture's texels at every size, and again after an edit.
TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsTexels) {
    for (const glm::ivec2& size : {glm::ivec2(64, 64), glm::ivec2(63, 17), glm::ivec2(1, 40)}) {
        const auto picture = MakeAsset<Texture>(size.x, size.y);
        picture->filter = TextureFilter::Mipmaps;
        for (int y = 0; y < size.y; ++y) {
            // Neighbouring texels always differ, so sampling a single texel would show pure red or
            // pure blue instead of the mean. The odd sizes do not halve evenly, and the narrow one
            // can shrink in one direction only.
            for (int x = 0; x < size.x; ++x) picture->SetPixel(x, y, (x + y) % 2 == 0 ? RED : BLUE);
        }
        Ref<MeshRenderer> card = AddCard(WHITE, {0, 0, 30});
        card->OwnMaterial()->SetMainTexture(picture);
        EXPECT_THAT(SeenAt({0, 0, 30}), LooksLike(Color{0.5f, 0, 0.5f})) << size.x << " x " << size.y;
        picture->Fill(GREEN);
        EXPECT_THAT(SeenAt({0, 0, 30}), LooksLike(GREEN)) << size.x << " x " << size.y;
        card->node->Destroy();
        RunFrames();
    }
}

TEST_F(Drawing, APictureLetsGoOfItsBytesOnceDrawnAndKeepsEveryEdit) {
    Texture picture(4, 4), kept(4, 4), target(4, 4);
    // Lets the bytes in main memory go once the GPU has them; the other texture shows that keeping
    // them is the default.
    picture.keepsBytes = false;
    for (Texture* source : {&picture, &kept}) {
        source->SetPixel(1, 2, RED);
        Graphics::Blit(*source, target);
    }
    EXPECT_FALSE(picture.HasBytes());
    EXPECT_TRUE(kept.HasBytes());
    // With its bytes gone, the pixel has to be read back from the GPU, which also gives the
    // picture its bytes again.
    EXPECT_THAT(picture.GetPixel(1, 2), LooksLike(RED));
    // An edit after the bytes came back goes to the GPU with the rest of the picture.
    picture.SetPixel(0, 0, GREEN);
    Graphics::Blit(picture, target);
    EXPECT_FALSE(picture.HasBytes());
    EXPECT_THAT(target.GetPixel(0, 0), LooksLike(GREEN));
    EXPECT_THAT(target.GetPixel(1, 2), LooksLike(RED));
}

TEST_F(Drawing, PastelsStayTrueAndShadowsFallAtAnyScale) {
    constexpr Color PASTEL = Color::Hex(0xA8EDD5);
    Ref<Node> ground = AddModel(kit::Quad({8, 8}).Turned({90, 0, 0}), kit::Matte(PASTEL))->node;
    Ref<Node> ball = AddModel(kit::Sphere(0.5f).Moved({0, 0.8f, 0}), kit::Paint(RED))->node;
    for (float scale : {0.1f, 3.f}) {
        for (Ref<Node> node : {ground, ball}) node->SetLocalScale(Vec3(scale));
        // The camera moves with the scale, so the picture stays the same and only the world's size
        // differs. A shadow offset fit for one size alone would lose the shadow or darken the lit
        // ground.
        camera->node->SetPosition(Vec3(0, 4, -1) * scale);
        camera->node->LookAt({});
        EXPECT_LT(ColorDistance(SeenAt(Vec3(-1, 0, -1) * scale), PASTEL), 0.04f);
        EXPECT_LT(SeenAt(Vec3(0.8f, 0, 0.5f) * scale).g, PASTEL.g - 0.12f);
    }
    // Dims even the pastel ground to black. The setting outlives the test, which is why the
    // fixture resets it.
    Graphics::SetBrightness(-100);
    EXPECT_THAT(SeenAt({}), LooksLike(BLACK));
}

TEST_F(Drawing, ACoarseMeshCastsTheShadowAndShowsWhereTheMeshIsSmall) {
    AddModel(kit::Quad({8, 8}).Turned({90, 0, 0}), kit::Matte(WHITE));
    const Ref<MeshRenderer> ball = AddModel(kit::Sphere(0.5f).Moved({0, 0.8f, 0}), kit::Paint(RED));
    camera->node->SetPosition({0, 4, -1});
    camera->node->LookAt({});
    camera->fieldOfView = 90;
    // The first point lies in the ball's shadow. The second is two units to the left, where the
    // shadow falls once the coarse mesh, moved by -2, casts it.
    const Vec3 underBall(0.8f, 0, 0.5f), aside(-1.2f, 0, 0.5f);
    EXPECT_LT(SeenAt(underBall).g, 0.85f);
    EXPECT_GT(SeenAt(aside).g, 0.95f);

    // Out of place, so that the picture tells which of the two is drawn.
    ball->coarseMesh = kit::Sphere(0.5f).Moved({-2, 0.8f, 0}).ToMesh();
    const Vec3 onBall(0, 0.8f, 0), onCoarse(-2, 0.8f, 0);
    EXPECT_GT(SeenAt(underBall).g, 0.95f);
    EXPECT_LT(SeenAt(aside).g, 0.85f);
    // Low green means the red ball and high green the white ground. The shadow has moved, yet the
    // picture still shows the fine mesh.
    EXPECT_LT(SeenAt(onBall).g, 0.5f);
    EXPECT_GT(SeenAt(onCoarse).g, 0.5f);

    // The camera's picture shows a unit at the ball's middle some 16 pixels tall.
    ball->coarseBelow = 60;
    EXPECT_GT(SeenAt(onBall).g, 0.5f);
    EXPECT_LT(SeenAt(onCoarse).g, 0.5f);
    // Scale alone would turn some 16 pixels into 48, still below 60. The ball's middle also rises
    // from 0.8 to 2.4, closer to the camera at height 4, and that brings the fine mesh back.
    ball->node->SetLocalScale(Vec3(3));
    EXPECT_LT(SeenAt(onBall * 3.f).g, 0.5f);
}

TEST_F(Drawing, FogHidesWhatIsFarOnlyForTheCamerasThatSeeItsLayer) {
    constexpr Color PASTEL = Color::Hex(0xA8EDD5), FOG = Color::Hex(0xFFB5D0);
    // From the camera the near ball is about 4 units away, before the fog starts at 10. The far
    // ball's surface is about 40 away, past its end at 30.
    const Vec3 near{-0.6f, 0, 0}, far{0.6f, 0, 46};
    AddModel(kit::Sphere(0.3f), kit::Matte(PASTEL), near);
    AddModel(kit::Sphere(10), kit::Matte(PASTEL), far);
    const Color clearNear = SeenAt(near), clearFar = SeenAt(far);
    // If the far ball already resembled the fog, the checks below would prove nothing.
    ASSERT_GT(ColorDistance(clearFar, FOG), 0.2f);

    Ref<Fog> fog = Node::Create("Fog")->Add<Fog>();
    fog->color = FOG;
    fog->startDistance = 10;
    fog->endDistance = 30;
    EXPECT_EQ(Fog::Latest(), fog);
    EXPECT_EQ(fog->Amount(5), 0);
    // Halfway between the two distances: (20 - 10) / (30 - 10) = 0.5. Outside them the amount
    // stays at 0 or 1.
    EXPECT_FLOAT_EQ(fog->Amount(20), 0.5f);
    EXPECT_EQ(fog->Amount(40), 1);
    EXPECT_THAT(SeenAt(near), LooksLike(clearNear));
    EXPECT_THAT(SeenAt(far), LooksLike(FOG));

    // The fog's node is now on a layer that this camera leaves out, so the far ball shows its own
    // colour again.
    camera->cullingMask = {Layer::Default};
    fog->node->layer = Layer::UI;
    EXPECT_THAT(SeenAt(far), LooksLike(clearFar));
    fog->SetEnabled(false);
    EXPECT_FALSE(Fog::Latest());
}

TEST_F(Drawing, AMissingShaderIsOneFaultAndTheRestIsDrawn) {
    expectedFaults = 1;
    AddCard(RED, {0, 0, -1})->OwnMaterial()->shader = "no_such_shader";
    AddCard(GREEN);
    // Together with SeenAt below, this draws the broken card in two pictures, yet only one fault
    // may be reported.
    TakePicture();
    EXPECT_THAT(SeenAt({}), LooksLike(GREEN));
}

// Samples that hold only their clear colour are not read to be resolved, until something is drawn into them.
TEST_F(Drawing, AScreenThatIsOnlyClearedShowsItsColourUntilSomethingIsDrawn) {
    camera->backgroundColor = BLUE;
    EXPECT_THAT(SeenAt({}), LooksLike(BLUE));
    // With no camera to clear the screen, it is cleared black before a camera that clears only depth.
    camera->clearMode = ClearMode::Depth;
    Ref<MeshRenderer> card = AddCard(RED);
    EXPECT_THAT(SeenAt({}), LooksLike(RED));
    // Beside the card, black and not the earlier blue: the camera's background colour is not used
    // when it clears only depth.
    EXPECT_THAT(SeenAt({1, 1, 0}), LooksLike(BLACK));
    camera->clearMode = ClearMode::SolidColor;
    // Goes from a drawn screen to one that is only cleared and back, so each change of state is
    // checked.
    card->node->SetActive(false);
    EXPECT_THAT(SeenAt({}), LooksLike(BLUE));
    card->node->SetActive(true);
    EXPECT_THAT(SeenAt({}), LooksLike(RED));
}

// The window is the test's own, a pixel wide, and shows the bottom left corner of the picture.
TEST_F(Drawing, TheWindowShowsThePictureAsItIsBesideItsBarsAndCountsNoDraw) {
    camera->backgroundColor = Color{0.2f, 0.6f, 0.4f};
    const Asset<Texture> picture = TakePicture();
    const auto windowPixel = [](int left) {
        // Places the picture at the given offset with red bars around it. At 0 the window's one
        // pixel shows the picture's corner; at 1 the picture starts beyond it and only the bar is
        // left.
        Gpu::ShowScreen(left, 0, RED);
        std::array<uint8_t, 4> pixel{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return Color{pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f};
    };
    const int64_t draws = Gpu::DrawCount();
    // Half a step of an 8-bit channel, far stricter than LooksLike, so the copy to the window may
    // not alter the colour at all.
    EXPECT_LT(ColorDistance(windowPixel(0), picture->GetPixel(0, 0)), 0.5f / 255);
    EXPECT_LT(ColorDistance(windowPixel(1), RED), 0.5f / 255);
    EXPECT_EQ(Gpu::DrawCount(), draws);
}

}  // namespace
}  // namespace bauble
