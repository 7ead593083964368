/*
 * Judges the kit's materials by photographing models made of them and measuring pixels. The
 * constructor builds the set and aims the camera, a test adds its models, and the picture is taken
 * after that. Contrast() turns a model's world position into a patch of that picture, where a wide
 * span between dark and bright stands for sharp reflections or facets.
 */
#include "content/kit/materials.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/models.h"
#include "support/pictures.h"

namespace bauble::kit {
namespace {

// A bench top at height 0 before a wall, seen along x.
class KitMaterials : public GameTest {
protected:
    KitMaterials() {
        StartPictures();
        // Centred at -0.02 and 0.04 thick, so its top lies at 0, the height on which the models'
        // positions rely.
        AddModel(RoundedBox({0.7f, 0.04f, 1.2f}, 0.01f), Matte(WOOD), {0, -0.02f, 0});
        AddModel(RoundedBox({0.02f, 1, 1.2f}, 0.005f), Matte(LILAC), {0.25f, 0.4f, 0});
        camera->fieldOfView = 36;
        camera->node->SetPosition({-0.55f, 0.3f, 0});
        camera->node->LookAt({0, 0.04f, 0});
    }

    // From the darkest green to the brightest in a small square about a point.
    float Contrast(const Texture& picture, Vec3 world, int reach) const {
        // The patch is 2 * reach + 1 pixels wide, so a reach of 45 covers 91 by 91. It has to stay
        // on the model, or the background would add to the contrast.
        const Vec3 middle = camera->WorldToScreenPoint(world);
        float darkest = 1, brightest = 0;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const float green = picture.GetPixel(int(middle.x) + x, int(middle.y) + y).g;
                darkest = std::min(darkest, green);
                brightest = std::max(brightest, green);
            }
        }
        return brightest - darkest;
    }

    // The initializer runs before the constructor's body, which already aims this camera.
    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
};

TEST_F(KitMaterials, PolishedMetalGleamsMoreThanRoughOrMatt) {
    const std::vector<Asset<Material>> materials = {Metal(GOLD_METAL),
                                                    Metal(GOLD_METAL, 0.8f),
                                                    Matte(PINK),
                                                    Metal(SILVER_METAL, 0.05f),
                                                    Metal(STEEL_METAL, 0.5f),
                                                    Paint(BERRY),
                                                    Glass(SKY),
                                                    Glass(SKY, 1),
                                                    Glow(GO_GREEN),
                                                    Metal(ROSE_GOLD_METAL),
                                                    Paint(CREAM),
                                                    Unlit(MINT)};
    // Three to a column, the columns receding from the camera. Sphere 4 is in column 1 at the
    // middle, so at (-0.06, 0.025, 0); the height equals the radius, which rests it on the bench.
    const auto place = [](int i) {
        const int column = i / 3;
        return Vec3(float(column) * 0.11f - 0.17f, 0.025f, float(1 - i % 3) * 0.056f);
    };
    for (int i = 0; i < std::ssize(materials); ++i) AddModel(Sphere(0.025f, 40), materials[i], place(i));

    const Asset<Texture> picture = TakePicture("materials");
    const auto contrast = [&](int i) { return Contrast(*picture, place(i), 45); };
    // Sphere 0 is the gold as it comes, 1 the same gold with 0.8, and 2 the matt pink. The others
    // are in the picture but are not measured.
    EXPECT_GT(contrast(0), 0.6f);
    EXPECT_GT(contrast(0), contrast(1) + 0.1f);
    EXPECT_GT(contrast(0), contrast(2) + 0.3f);
}

TEST_F(KitMaterials, GemsHaveDarkAndBrightFacetsAndGlassShowsWhatIsBehind) {
    const Outline band = Moved(RoundedRect({0.007f, 0.018f}, 0.0034f), {0.034f, 0});
    Outline section = band;
    // Repeating the first point closes the section; without it the turned band would lack one of
    // its sides.
    section.push_back(band.front());
    // The ring's height is its outer radius, 0.034 + 0.007 / 2 = 0.0375, so it stands on the
    // bench.
    const Vec3 ring{-0.08f, 0.0375f, 0.04f}, gem{-0.15f, 0.02f, -0.035f}, bottle{0.07f, 0.001f, -0.04f};
    AddModel(Lathe(section, 64).Turned({90, 55, 0}), Metal(GOLD_METAL), ring);
    AddModel(BrilliantCut(0.014f), Gem(WHITE), ring + UP * 0.046f);
    AddModel(BrilliantCut(0.03f).Turned({0, 10, 35}), Gem(BERRY), gem);
    const Outline profile = {{0, 0},          {0.04f, 0},       {0.04f, 0.11f}, {0.014f, 0.15f},
                             {0.014f, 0.19f}, {0.018f, 0.192f}, {0.018f, 0.2f}, {0.011f, 0.2f}};
    AddModel(Lathe(RoundCorners(profile, 0.018f), 48), Glass(Color::Hex(0x3FD6A0)), bottle);

    const Asset<Texture> picture = TakePicture("ring_gem_bottle");
    EXPECT_GT(Contrast(*picture, gem, 40), 0.4f);

    // The black sphere goes 0.08 beyond the bottle's middle as the camera looks, which clears the
    // glass of radius 0.04, and it covers the measured point. The first picture lacks it, so a
    // changed colour there must have come through the glass.
    const Vec3 belly = bottle + UP * 0.07f;
    AddModel(Sphere(0.02f), Unlit(BLACK), belly + camera->node->Forward() * 0.08f);
    const Vec2 uv = camera->WorldToViewportPoint(belly);
    EXPECT_GT(ColorDistance(picture->GetPixelBilinear(uv), TakePicture()->GetPixelBilinear(uv)), 0.15f);
}

}  // namespace
}  // namespace bauble::kit
