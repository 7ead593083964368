/*
 * Checks that a camera's picture is shown again without a draw while nothing in it has changed,
 * and is drawn anew once something has. The fixture builds a small scene, and the tests take
 * pictures of it, reading the count of draw calls after a picture and comparing the bytes of two.
 * Both are needed: the count tells whether a picture was drawn, the bytes whether it is the right
 * one.
 */
#include "platform/render/picture_key.h"

#include <functional>

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/models.h"
#include "support/pictures.h"

namespace bauble {
namespace {

// Exact to the byte, with no tolerance, and false as well when the lengths differ.
bool Same(const Texture& a, const Texture& b) { return std::ranges::equal(a.Bytes(), b.Bytes()); }

// A lit box that throws its shadow on a textured floor, seen by a camera that wipes the screen, under an
// interface camera that wipes only the depth.
class ShowingAgain : public GameTest {
protected:
    // The members declared further down are set before this body runs; box alone is still empty
    // then and is filled here.
    ShowingAgain() {
        StartPictures(96, 128);
        camera->node->SetPosition({0, 2, -4});
        camera->node->SetEulerAngles({25, 0, 0});
        floorPicture->Fill(Color::Hex(0xF0E0C0));
        floorMaterial->SetMainTexture(floorPicture);
        AddModel(kit::Quad({6, 6}).Turned({90, 0, 0}), floorMaterial);
        box = AddModel(kit::RoundedBox(Vec3(0.8f), 0.1f), boxMaterial);
        box->node->SetPosition({0, 0.5f, 0});
        box->castsShadow = true;
        Ref<Camera> ui = Node::Create("Interface")->Add<Camera>();
        ui->node->layer = Layer::UI;
        ui->orthographic = true;
        ui->cullingMask = {Layer::UI};
        ui->clearMode = ClearMode::Depth;
        ui->depth = 1;
    }

    // Draws until the picture is shown again, which costs no draw of the scene.
    Asset<Texture> Settled() {
        const Asset<Texture> drawn = TakePicture();
        // Kept now because the next picture replaces the count; it serves only the failure
        // message.
        const int drawnCalls = Graphics::DrawCalls();
        // This picture may still cost draws, so its count isn't checked; only the third is held to
        // zero.
        TakePicture();
        Asset<Texture> shown = TakePicture();
        EXPECT_EQ(Graphics::DrawCalls(), 0) << "of " << drawnCalls;
        // No draws alone would also fit a stale or blank picture.
        EXPECT_TRUE(Same(*drawn, *shown));
        return shown;
    }

    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    Asset<Material> floorMaterial = kit::Matte();
    Asset<Texture> floorPicture = MakeAsset<Texture>(4, 4);
    Asset<Material> boxMaterial = kit::Paint(Color::Hex(0xA0B0F0), 0.4f);
    Ref<MeshRenderer> box;
};

// The changes pile up, since none is undone: each starts from the scene the one before it left.
// Hiding the box therefore has to come last, or the changes to the box after it would show
// nothing.
TEST_F(ShowingAgain, AnyChangeToWhatTheCameraDrawsIsDrawn) {
    Ref<Lighting> lighting = Node::Create("Light")->Add<Lighting>();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a model moves",
         [&] {
             box->node->SetPosition({0.3f, 0.5f, 0});
         }},
        {"a material's value", [&] { boxMaterial->SetMainColor(Color::Hex(0xF0A0B0)); }},
        {"a material's state", [&] { boxMaterial->cull = Cull::Front; }},
        {"a mesh is edited",
         [&] {
             for (Vec3& vertex : box->mesh->Edit().vertices) vertex *= 1.3f;
         }},
        {"a texture is edited", [&] { floorPicture->Fill(Color::Hex(0x80C0F0)); }},
        {"a texture is drawn into",
         [&] { Graphics::Blit(*floorPicture, *kit::Unlit(Color::Hex(0x60F080))); }},
        {"the light turns",
         [&] {
             lighting->toLight = {0.6f, 0.7f, -0.2f};
         }},
        {"the shadows weaken", [&] { lighting->shadowStrength = 0.3f; }},
        {"the brightness", [&] { Graphics::SetBrightness(40); }},
        {"the camera moves",
         [&] {
             camera->node->SetPosition({0.2f, 2, -4});
         }},
        {"the camera's colour", [&] { camera->backgroundColor = Color::Hex(0x203040); }},
        {"a model is hidden", [&] { box->node->SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Without settling first, draws left over from the last change could pass for draws caused
        // by this one.
        const Asset<Texture> before = Settled();
        make();
        const Asset<Texture> after = TakePicture();
        EXPECT_GT(Graphics::DrawCalls(), 0);
        EXPECT_FALSE(Same(*before, *after));
    }
    // The brightness is set on Graphics and not on this test's scene, so it is put back by hand.
    Graphics::SetBrightness(0);
}

// The shadows of what stands still are drawn once, into a layer of their own, and what moves over a copy of
// it: the picture is the same whichever way a caster came to stand where it does.
TEST_F(ShowingAgain, ShadowsOfWhatStandsStillAreDrawnOnceAndStayTrue) {
    Ref<MeshRenderer> other = AddModel(kit::Sphere(0.4f), boxMaterial);
    other->castsShadow = true;
    // Places both casters, then takes one picture, so a caster given the same x as in the last
    // call has stood still for this one.
    const auto frame = [&](float boxX, float otherX) {
        box->node->SetPosition({boxX, 0.5f, 0});
        other->node->SetPosition({otherX, 0.5f, 1});
        return TakePicture();
    };
    frame(0, -1.2f);
    frame(0.1f, -1.2f);
    // The sphere stands at -1.2 in all three pictures while the box moves. This second picture is
    // the first to find the sphere still and pays for its layer; the third only reuses it and so
    // costs less.
    const int firstStill = Graphics::DrawCalls();
    const Asset<Texture> before = frame(0.2f, -1.2f);
    const int stillCalls = Graphics::DrawCalls();
    EXPECT_LT(stillCalls, firstStill);

    // Both casters jump at once here. Below, the same two places are reached with the sphere long
    // at rest, and then with both moving again, from 0.4 and 1.4.
    const Asset<Texture> justMoved = frame(0.5f, 1.2f);
    frame(0.3f, 1.2f);
    frame(0.4f, 1.2f);
    const Asset<Texture> settled = frame(0.5f, 1.2f);
    EXPECT_EQ(Graphics::DrawCalls(), stillCalls);
    frame(0.4f, 1.4f);
    const Asset<Texture> bothMoving = frame(0.5f, 1.2f);

    // Shows that the shadows and models did move, without which the two equalities would prove
    // little.
    EXPECT_FALSE(Same(*before, *justMoved));
    EXPECT_TRUE(Same(*justMoved, *settled));
    EXPECT_TRUE(Same(*settled, *bothMoving));
}

TEST_F(ShowingAgain, ACameraAfterWhichTheDepthIsKeptDrawsEveryFrame) {
    Ref<Camera> over = Node::Create("Over")->Add<Camera>();
    over->clearMode = ClearMode::Nothing;
    over->cullingMask = {Layer::UI};
    over->depth = 2;
    // Three pictures are as many as Settled() takes, by which time an unchanged scene without this
    // camera costs no draw.
    for (int frame = 0; frame < 3; ++frame) {
        TakePicture();
        EXPECT_GT(Graphics::DrawCalls(), 0) << frame;
    }
}

}  // namespace
}  // namespace bauble
