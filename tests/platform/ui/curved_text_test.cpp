/*
 * Checks text bent round a vertical axis, first as plain geometry through Bend and then as pixels
 * in pictures of a world canvas seen by a camera. Add makes the text for both tests, and Inked
 * turns a picture into a count of dark pixels that can be compared by region.
 */
#include "platform/ui/curved_text.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

constexpr Color LILAC = Color::Hex(0xC9B6FF);

class CurvedTextTest : public GameTest {
protected:
    CurvedTextTest() {
        camera->node->SetPosition({0, 0, -1800});
        camera->farClipPlane = 4000;
        // The background has to stay light: its red is 0xC9 / 255, about 0.79, well above the 0.3
        // under which Inked takes a pixel for black text.
        camera->backgroundColor = LILAC;
        canvas->mode = Canvas::Mode::World;
        canvas->GetRect()->SetSize({1080, 1920});
    }

    Ref<CurvedText> Add(Ref<Node> parent, float radius) {
        Ref<UiRect> rect = UiRect::Create("Name", parent);
        rect->SetSize({700, 200});
        Ref<CurvedText> text = rect->node->Add<CurvedText>();
        text->text = "Engraved";
        text->fontSize = 150;
        text->color = BLACK;
        text->wrap = false;
        text->radius = radius;
        return text;
    }

    // How many of the picture's pixels in this band of columns, from 0 to 1 across the screen, are dark.
    static int Inked(const Asset<Texture>& picture, float from, float to) {
        int count = 0;
        // The last column is left out, so the bands 0.2 to 0.5 and 0.5 to 0.8 share no pixels.
        for (int x = int(from * picture->Width()); x < int(to * picture->Width()); ++x) {
            for (int y = 0; y < picture->Height(); ++y) count += picture->GetPixel(x, y).r < 0.3f;
        }
        return count;
    }

    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    Ref<Canvas> canvas = UiRect::Create("Canvas")->node->Add<Canvas>();
};

TEST_F(CurvedTextTest, TextWrapsRoundAnAxisInFrontOfItAndKeepsItsLengths) {
    const Ref<CurvedText> text = Add(canvas->node, 300);
    // The middle of the text stays in place, so bending starts from x 0.
    EXPECT_THAT(text->Bend({0, 20, 0}), IsNear(Vec3(0, 20, 0), 1e-4f));
    // A quarter of the way round, the text faces across; lengths along it stay.
    EXPECT_THAT(text->Bend({300 * PI / 2, 0, 0}), IsNear(Vec3(300, 0, -300), 1e-3f));
    const float arc = glm::distance(text->Bend({100, 0, 0}), text->Bend({101, 0, 0}));
    EXPECT_NEAR(arc, 1, 1e-3f);
    // A radius of 0 means flat text, and points must come back unchanged.
    text->radius = 0;
    EXPECT_THAT(text->Bend({123, 4, 5}), IsNear(Vec3(123, 4, 5), 1e-5f));
}

TEST_F(CurvedTextTest, AMaskBesideAFilledImageRevealsOnlyWhatTheFillCovers) {
    StartPictures();
    Ref<UiRect> maskRect = UiRect::Create("Mask", canvas->node);
    maskRect->SetSize({800, 400});
    Ref<Image> fill = maskRect->node->Add<Image>();
    // The image itself draws nothing visible, and its filled half still gives the mask its shape.
    fill->color = CLEAR;
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.5f;
    maskRect->node->Add<Mask>();
    Add(maskRect->node, 600);
    const Asset<Texture> half = TakePicture("curved_text_half");
    EXPECT_GT(Inked(half, 0.2f, 0.5f), 200);
    EXPECT_EQ(Inked(half, 0.5f, 0.8f), 0);

    // Without the mask the right half shows ink, which proves that the 0 above came from masking
    // and not from text too short to reach there.
    maskRect->node->Get<Mask>()->SetEnabled(false);
    const Asset<Texture> whole = TakePicture("curved_text_whole");
    EXPECT_GT(Inked(whole, 0.5f, 0.8f), 200);
}

}  // namespace
}  // namespace bauble
