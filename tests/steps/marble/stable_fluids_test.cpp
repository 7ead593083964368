#include "steps/marble/stable_fluids.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/render/graphics.h"
#include "steps/marble/marble_painting_controller.h"
#include "steps/marble/stiring_controller.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using StableFluids::Fluid;

constexpr int SIDE = 64;
constexpr float FRAME = 1.f / 60;
constexpr Color WATER = Color::Hex(0x9FD8F0, 0.2f);
constexpr Color RED{1, 0, 0, 1};

// A square tank on a square screen, so that the cells are as wide as the buffer's texels, with a red stripe
// down its middle.
class Flowing : public GameTest {
protected:
    Flowing() {
        StartPictures(SIDE * 4, SIDE * 4);
        config->resolution = SIDE;
        config->waterSurfaceTexture = MakeAsset<Texture>(SIDE, SIDE);
        std::vector<Color> water(size_t(SIDE) * SIDE, WATER);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = SIDE / 2 - 3; x < SIDE / 2 + 3; ++x) water[size_t(y) * SIDE + x] = RED;
        }
        config->waterSurfaceTexture->SetPixels(water);
        fluid->config = config;
        fluid->node->SetActive(true);
        MarblePaintingController::RequestSimulationStart.Raise();
    }

    // Stirs along the needle's way, with the needle down, one frame for each place.
    void Stir(const std::vector<Vec2>& way, float seconds = FRAME) {
        StiringController::StiringStarted.Raise();
        for (const Vec2& place : way) {
            StiringController::StiringNormalizedPositionChanged.Raise(place);
            fluid->Simulate(seconds);
        }
    }

    static std::vector<Vec4> Values(const Texture& texture) {
        std::vector<Vec4> values;
        for (const Color color : texture.GetPixels()) values.push_back(color.ToVec4());
        return values;
    }

    // The mean size of the divergence that the solver sees (forward differences), in cells, away from the
    // walls.
    static float MeanDivergence(const Texture& velocity) {
        const std::vector<Vec4> v = Values(velocity);
        const auto at = [&](int x, int y) { return v[size_t(y) * SIDE + x]; };
        double sum = 0;
        for (int y = 2; y < SIDE - 2; ++y) {
            for (int x = 2; x < SIDE - 2; ++x) {
                sum += std::abs(at(x + 1, y).x - at(x, y).x + at(x, y + 1).y - at(x, y).y);
            }
        }
        return static_cast<float>(sum / ((SIDE - 4) * (SIDE - 4)));
    }

    // The mean x of the red, from -0.5 to 0.5 across the tank.
    float RedCentre() const {
        const std::vector<Color> colors = config->waterSurfaceTexture->GetPixels();
        double weight = 0, sum = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const Color c = colors[size_t(y) * SIDE + x];
                const float red = std::max(c.r - c.b, 0.f);
                weight += red;
                sum += red * ((x + 0.5) / SIDE - 0.5);
            }
        }
        return static_cast<float>(sum / weight);
    }

    Asset<MarblePaintingConfig> config = MakeAsset<MarblePaintingConfig>();
    Ref<Fluid> fluid = [] {
        Ref<Node> tank = Node::Create("Tank");
        tank->SetActive(false);
        return tank->Add<Fluid>();
    }();
};

TEST_F(Flowing, SizesItsDispatchesByTheScreen) {
    StartPictures(1080, 2340);
    config->resolution = 256;
    EXPECT_EQ(fluid->ThreadCountX(), 32);
    EXPECT_EQ(fluid->ThreadCountY(), 70);
    EXPECT_EQ(fluid->ResolutionY(), 560);
    // The square buffers hold the first 256 of those rows, and no kernel runs beyond them.
    EXPECT_EQ(fluid->DispatchCountY(), 32);
}

TEST_F(Flowing, ProjectionLowersTheDivergenceOfThePush) {
    // From rest, one stroke of the needle across the middle.
    Stir({{0.06f, 0.02f}});
    // V3 holds the pushed velocity before the projection, V1 the projected one.
    const float pushed = MeanDivergence(*Fluid::VFB::V3);
    const float projected = MeanDivergence(*Fluid::VFB::V1);
    EXPECT_GT(pushed, 0);
    EXPECT_LT(projected, 0.6f * pushed) << "pushed " << pushed;
}

TEST_F(Flowing, StillWaterKeepsItsPicture) {
    const std::vector<Color> before = config->waterSurfaceTexture->GetPixels();
    // The needle moves but is not down, and so pushes nothing.
    for (int i = 0; i < 30; ++i) {
        StiringController::StiringNormalizedPositionChanged.Raise({0.01f * i, 0});
        fluid->Simulate(FRAME);
    }
    EXPECT_EQ(fluid->LastForce(), Vec2(0));
    const std::vector<Color> after = config->waterSurfaceTexture->GetPixels();
    float largest = 0;
    for (size_t i = 0; i < before.size(); ++i)
        largest = std::max(largest, ColorDistance(before[i], after[i]));
    EXPECT_LE(largest, 1.5f / 255);
}

TEST_F(Flowing, ColourFollowsTheNeedle) {
    struct Case {
        float from, to;
    };
    for (const Case way : {Case{-0.15f, 0.15f}, Case{0.15f, -0.15f}}) {
        MarblePaintingController::RequestSimulationStart.Raise();
        const float before = RedCentre();
        std::vector<Vec2> places;
        for (int i = 0; i <= 20; ++i) places.push_back({glm::mix(way.from, way.to, i / 20.f), 0});
        Stir(places);
        for (int i = 0; i < 10; ++i) fluid->Simulate(FRAME);
        const float moved = RedCentre() - before;
        EXPECT_GT(moved * (way.to - way.from), 0) << "moved " << moved;
        EXPECT_GT(std::abs(moved), 0.5f / SIDE);
    }
}

TEST_F(Flowing, LongWildStirStaysFinite) {
    RandomStream random(7);
    std::vector<Vec2> way;
    way.reserve(400);
    for (int i = 0; i < 400; ++i) way.push_back({random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)});
    // Frames of every length, a still one among them.
    Stir(way, 0.1f);
    Stir(way, 0.001f);
    Stir(way, 0);
    for (const Asset<Texture>& buffer : {Fluid::VFB::V1, Fluid::VFB::P1, fluid->Colors()}) {
        for (const Vec4& value : Values(*buffer)) {
            ASSERT_TRUE(std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
                        std::isfinite(value.w));
        }
    }
}

TEST_F(Flowing, KeepsTheLastColoursWhenStopped) {
    Stir({{-0.1f, 0}, {0, 0}, {0.1f, 0}});
    MarblePaintingController::RequestSimulationStop.Raise();
    const std::vector<Color> stopped = config->waterSurfaceTexture->GetPixels();
    RunFrames(3);
    EXPECT_FALSE(fluid->IsSimulating());
    EXPECT_EQ(config->waterSurfaceTexture->GetPixels(), stopped);
}

}  // namespace
}  // namespace bauble
