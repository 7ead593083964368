/*
 * Takes screenshots of a 200 by 100 picture and checks their size and colours, then scales, saves
 * and deletes textures. The fixture tags an opaque red camera as the main one and keeps a
 * half-transparent blue one switched off, to be drawn only when it is named in a capture.
 */
#include "shell/utilities/nb_shot.h"

#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class NBShotTest : public GameTest {
protected:
    NBShotTest() {
        StartPictures(200, 100);
        camera->node->tag = "MainCamera";
        camera->backgroundColor = Color{1, 0, 0, 1};
        other->backgroundColor = Color{0, 0, 1, 0.5f};
        other->SetEnabled(false);
    }

    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    Ref<Camera> other = Node::Create("Other")->Add<Camera>();
};

TEST_F(NBShotTest, CapturesTakeTheirSizeAndLeaveTheCameraAsItWas) {
    const Asset<Texture> half = NBShot::GetScreenShot(0.5f);
    EXPECT_EQ(std::pair(half->Width(), half->Height()), std::pair(100, 50));
    EXPECT_LT(ColorDistance(half->GetPixel(10, 10), Color{1, 0, 0, 1}), 0.02f);
    // A target left behind would keep the camera drawing into the capture instead of onto the
    // screen.
    EXPECT_FALSE(camera->targetTexture);

    // The argument is not the width in pixels of the result: 384 gives 50 here.
    EXPECT_EQ(NBShot::GetScreenShotWithWidth(384)->Width(), 50);
    // The rectangle is given by two corners, so its size is 30 - 10 by 20 - 10.
    const Asset<Texture> part = NBShot::GetScreenShotWithRectaa({{10, 10}, {30, 20}});
    EXPECT_EQ(std::pair(part->Width(), part->Height()), std::pair(20, 10));
    // The null entry is skipped and the disabled camera still draws. Blue at 0.5 over red leaves
    // half of each.
    const Asset<Texture> both = NBShot::CaptureCameras({{0, 0}, {4, 4}}, {camera, nullptr, other});
    EXPECT_LT(ColorDistance(both->GetPixel(1, 1), Color{0.5f, 0, 0.5f, 1}), 0.02f);
}

TEST_F(NBShotTest, TexturesScaleSmoothlyAndKeepTheirFiles) {
    Texture ramp(2, 1);
    ramp.SetPixel(0, 0, Color{0, 0, 0, 1});
    ramp.SetPixel(1, 0, Color{1, 1, 1, 1});
    const Asset<Texture> wide = NBShot::ScaleTexture(ramp, 4, 1);
    EXPECT_LT(wide->GetPixel(0, 0).r, wide->GetPixel(2, 0).r);

    EXPECT_EQ(NBShot::SaveTexture("shot.png", nullptr), "");
    EXPECT_TRUE(Files::Exists(NBShot::SaveTexture("shot.png", &ramp)));
    NBShot::SaveTextureToPersistentDataPath(ramp, "kept");
    const std::string path = NBShot::GetTexturePersistentDataPath("kept");
    EXPECT_TRUE(Files::Exists(path));
    NBShot::DeleteTextureInPersistentDataPath("kept");
    EXPECT_FALSE(Files::Exists(path));
}

}  // namespace
}  // namespace bauble
