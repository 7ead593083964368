// The tank's parts one by one: the drops and their bake, the pouring taps, the needle and the dip's timeline.
#include "platform/render/screen.h"
#include "steps/marble/circle_fluids_controller.h"
#include "steps/marble/dipping_controller.h"
#include "steps/marble/marble_painting_controller.h"
#include "steps/marble/pouring_controller.h"
#include "steps/marble/stiring_controller.h"
#include "support/pictures.h"
#include "support/pointer.h"

namespace bauble {
namespace {

constexpr int SIDE = 64;
constexpr Color WATER = Color::Hex(0xBFEAF5, 0.1f);
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

Asset<PouringColorConfig> Solid(Color color) {
    Asset<PouringColorConfig> config = MakeAsset<PouringColorConfig>();
    config->paintColor = color;
    return config;
}

// Puts the tank's controllers on one bare node and drives them by raising the painting
// controller's static events by hand, with no marble step present. The controllers share the
// config objects held here, so a test can read or change a timing in the same object that the
// controllers use.
class MarbleToolsTest : public PointerTest {
protected:
    MarbleToolsTest() {
        tank->resolution = SIDE;
        tank->initialColor = WATER;
        tank->waterSurfaceTexture = MakeAsset<Texture>(SIDE, SIDE);
        pouring->colors = {Solid(RED), Solid(BLUE)};
        // A straight curve makes the spread proportional to time, so that half the spread time
        // leaves a drop partly spread.
        pouring->dropletSpreadAnimation = Curve::Linear({{0, 0}, {1, 1}});

        Ref<Node> root = Node::Create("Tank");
        // The root stays inactive until the configs, renderer and tools are assigned, so that the
        // controllers do not start with empty fields.
        root->SetActive(false);
        Ref<MeshRenderer> water = AddChild(root, "Water")->Add<MeshRenderer>();
        water->materials = {MakeAsset<Material>("marble_rings")};
        rings = root->Add<CircleFluidsController>();
        rings->config = tank;
        rings->pouringConfig = pouring;
        rings->fluidRenderer = water;
        input = root->Add<PouringController>();
        input->config = pouring;
        input->tool = AddChild(root, "Bottle");
        stirring = root->Add<StiringController>();
        stirring->config = needle;
        stirring->tool = AddChild(root, "Needle");
        dipping = root->Add<DippingController>();
        dipping->config = dip;
        root->SetActive(true);
        // Subscribed before any test starts pouring, so the count of 0 announced at the start is
        // recorded as well.
        dropCounts = CircleFluidsController::DropletsDroppedAmountChanged.Subscribe(
            [this](int current, int) { counts.push_back(current); });
    }

    static Ref<Node> AddChild(Ref<Node> parent, std::string name) {
        Ref<Node> child = Node::Create(std::move(name));
        child->SetParent(parent);
        return child;
    }

    void StartPouring() {
        MarblePaintingController::StepStarted.Raise(MarblePaintingSubState::Pouring);
        RunFrames();
    }

    // A tap high on the screen, where it pours.
    void TapWater() { Tap({0.5f * Screen::Width(), 0.6f * Screen::Height()}); }

    Asset<MarblePaintingConfig> tank = MakeAsset<MarblePaintingConfig>();
    Asset<PouringConfig> pouring = MakeAsset<PouringConfig>();
    Asset<StiringConfig> needle = MakeAsset<StiringConfig>();
    Asset<DippingConfig> dip = MakeAsset<DippingConfig>();
    Ref<CircleFluidsController> rings;
    Ref<PouringController> input;
    Ref<StiringController> stirring;
    Ref<DippingController> dipping;
    std::vector<int> counts;
    // Declared after counts and therefore destroyed before it, since the callback writes into that
    // vector.
    Subscription dropCounts;
};

TEST_F(MarbleToolsTest, DropsSpreadAsRingsAndBakeByTheirSquaredDistance) {
    StartPouring();
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_EQ(input->CurrentColor()->paintColor, RED);
    // The interval also runs from the start of pouring, so an earlier tap would be refused.
    RunSeconds(pouring->dropletsMinInterval + 0.1f);
    TapWater();
    RunSeconds(pouring->dropletDelay + pouring->dropletSpreadTime + 0.1f);
    const auto& colors = rings->Colors();
    // One drop fills the first dropletPower rings, counted from the middle, and leaves the next
    // one as water.
    EXPECT_EQ(colors[pouring->dropletPower - 1], RED);
    EXPECT_EQ(colors[pouring->dropletPower], WATER);

    // Finishing the pouring is what writes the rings into the surface texture, so the pixels are
    // read only after it.
    MarblePaintingController::StepFinished.Raise(MarblePaintingSubState::Pouring);
    const Texture& baked = *tank->waterSurfaceTexture;
    EXPECT_LT(ColorDistance(baked.GetPixel(SIDE / 2, SIDE / 2), RED), 0.01f) << "ring 0 in the middle";
    EXPECT_LT(ColorDistance(baked.GetPixel(0, 0), WATER), 0.01f) << "ring 254 in the corner";
    // Ring 16 of 256 lies at a squared distance of 1/16, a quarter of the way to the edge.
    EXPECT_LT(ColorDistance(baked.GetPixel(SIDE / 2 + SIDE / 8 - 2, SIDE / 2), RED), 0.01f);
    // The edge lies 8 pixels from the centre, at 8 / 32 of the half width. Pixel 38 is 6 away, and
    // (6 / 32)² * 256 is about ring 9, inside the drop; pixel 42 is 10 away, about ring 25,
    // outside it.
    EXPECT_LT(ColorDistance(baked.GetPixel(SIDE / 2 + SIDE / 8 + 2, SIDE / 2), WATER), 0.01f);
}

TEST_F(MarbleToolsTest, TapsLowOnTheScreenOrTooSoonPourNothing) {
    StartPouring();
    TapWater();
    EXPECT_EQ(rings->DropletsDropped(), 0) << "within the first interval";
    RunSeconds(pouring->dropletsMinInterval);
    // Just below the limit, and late enough that only the height can refuse it.
    Tap({0.5f * Screen::Width(), 0.29f * Screen::Height()});
    EXPECT_EQ(rings->DropletsDropped(), 0) << "in the lowest 30 %";
    // A refused tap does not restart the interval, so this one pours straight after the low tap.
    TapWater();
    TapWater();
    EXPECT_EQ(rings->DropletsDropped(), 1) << "the second too soon after the first";
    // Refused taps announce nothing: the list holds the starting 0 and the one drop.
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
}

TEST_F(MarbleToolsTest, AColourChangeStopsTheSpreadAndTheNextDropSpreadsAfresh) {
    StartPouring();
    RunSeconds(pouring->dropletsMinInterval + 0.1f);
    TapWater();
    RunSeconds(pouring->dropletDelay + 0.5f * pouring->dropletSpreadTime);
    const int spread = static_cast<int>(std::ranges::count(rings->Colors(), RED));
    // The drop must be caught partly spread, since an unstarted or finished one would also stay
    // unchanged after the colour change.
    ASSERT_GT(spread, 0);
    ASSERT_LT(spread, pouring->dropletPower);
    MarblePaintingController::PouringColorChanged.Raise(pouring->colors[1]);
    RunSeconds(1);
    // A full second later the red has gained no ring, so its spread is frozen and not merely
    // slowed.
    EXPECT_EQ(std::ranges::count(rings->Colors(), RED), spread);
    TapWater();
    RunSeconds(pouring->dropletDelay + pouring->dropletSpreadTime + 0.1f);
    EXPECT_EQ(std::ranges::count(rings->Colors(), BLUE), pouring->dropletPower);
    // The new drop opens in the middle and pushes the older colour outward. With a dropletPower of
    // 16, blue would take rings 0 to 15 and red would begin at ring 16.
    EXPECT_EQ(rings->Colors()[pouring->dropletPower], RED);
}

TEST_F(MarbleToolsTest, TheNeedleFollowsTheFingerWithinItsBoundsAndStirsOnlyWhileDown) {
    MarblePaintingController::StepStarted.Raise(MarblePaintingSubState::Stiring);
    std::vector<Vec2> normalised;
    const Subscription listener = StiringController::StiringNormalizedPositionChanged.Subscribe(
        [&](Vec2 place) { normalised.push_back(place); });
    const float height = Screen::Height();
    const Vec2 start{0.1f * Screen::Width(), 0.5f * height};
    Press(start);
    // Stirring begins only after this delay, so the press alone is not enough.
    RunSeconds(needle->stiringStartDelay + 0.05f);
    EXPECT_TRUE(stirring->IsStiring());
    MoveTo(start + Vec2(0.3f * height, 0), 0.2f);
    // Movement is measured from the place of the press and in screen heights: on a screen 1000
    // high, 300 pixels to the right make 0.3. The needle's position is that value times
    // moveSpeedX, while listeners get the 0.3 itself.
    EXPECT_NEAR(stirring->Position().x, 0.3f * needle->moveSpeedX, 0.01f);
    EXPECT_NEAR(normalised.back().x, 0.3f, 0.01f);
    // Far to the right and up: clamped to the bound, then to the distance.
    MoveTo(start + Vec2(height, height * 0.45f), 0.2f);
    // The distance limit is applied to the clamped position, so the needle ends exactly on that
    // circle and not beyond it.
    EXPECT_NEAR(glm::length(stirring->Position()), needle->moveMaxDistance, 1e-4f);
    EXPECT_LE(stirring->Position().x, needle->moveLimit);

    // The start delay has no counterpart here: a few frames after the release the needle must be
    // up.
    Release();
    RunFrames();
    EXPECT_FALSE(stirring->IsStiring()) << "the needle lifts at once";
}

TEST_F(MarbleToolsTest, ALongFrameAsksForThePictureBeforeTheDipEnds) {
    std::vector<std::string> heard;
    const Subscription apply = DippingController::ApplyRequested.Subscribe([&] { heard.push_back("apply"); });
    const Subscription end = DippingController::DippingFinished.Subscribe([&] { heard.push_back("end"); });
    MarblePaintingController::StepStarted.Raise(MarblePaintingSubState::Dipping);
    // Long frames make it possible for one frame to pass both moments of the timeline.
    frameSeconds = 0.1f;
    RunSeconds(2.9f);
    EXPECT_TRUE(heard.empty());
    // Time is capped at 0.1 s a frame, so step past both by hand.
    dip->applyTime = dip->dippingAnimationTime = 3;
    // From 2.9 s, two frames reach about 3.1 s and pass both times, which are now equal. The
    // request must still come first, or the dip would end before the ring has its picture. The
    // exact list also shows that each event is raised once.
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"apply", "end"}));
    EXPECT_FALSE(dipping->IsDipping());
}

}  // namespace
}  // namespace bauble
