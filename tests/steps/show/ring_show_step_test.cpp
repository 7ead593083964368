/*
 * Plays the ending's show step frame by frame and checks where the jewel settles, how it turns,
 * when the sparkle starts and when the show ends, then tries the window that follows. The ring
 * tests enter through StartEnding, and the spin test reads the step back from the level, while the
 * necklace test builds jewel and step by hand so that it can choose the type and start the routine
 * itself. Events land on whole frames, so durations are compared with a tolerance tied to the
 * frame length.
 */
#include "content/shell/sound.h"
#include "platform/base/time.h"
#include "progression/customers/jewel_holder.h"
#include "support/ending_level.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class RingShowStepTest : public EndingTest {
protected:
    RingShowStepTest() {
        SoundFacade();
        RunFrames();
    }
};

// How far the ring has turned about the world's up, in degrees, counted on from `before`.
float TurnedSince(float before, const Quat& rotation) {
    // The turned right axis gives the heading: a quarter turn about up carries it to -z, and the
    // negated z makes that read as +90.
    const Vec3 side = rotation * RIGHT;
    // atan2 only covers -180 to 180, so the loops shift the result by whole turns until it lies
    // within half a turn of `before`. With 170 before and a raw -175, the result is 185. Samples
    // must therefore be less than half a turn apart.
    float angle = glm::degrees(std::atan2(-side.z, side.x));
    while (angle < before - 180) angle += 360;
    while (angle > before + 180) angle -= 360;
    return angle;
}

TEST_F(RingShowStepTest, TheRingGoesToItsPoseSpinsAndSparklesForTheSameTimeAtAnyFrameRate) {
    for (const float fps : {20.f, 144.f}) {
        SCOPED_TRACE(fps);
        // Set before the ending starts, so that glide, spin and timing all run at the one rate.
        frameSeconds = 1 / fps;
        StartEnding(0, 2);
        const Ref<RingShowStep> show = Level()->show;
        const Ref<Node> ring = show->Target();
        EXPECT_FLOAT_EQ(Camera::Main()->node->Position().x, RingShowStep::CAMERA_X);
        EXPECT_EQ(ring->Parent(), show->ringWrap);

        const auto since = [&] { return Time::Now() - Level()->showStart; };
        ASSERT_TRUE(RunUntil([&] { return since() > RingShowStep::SPARKLE_DELAY; }));
        EXPECT_THAT(ring->Position(), IsNear(RingShowStep::RING_POSITION, 1e-4f));
        EXPECT_THAT(ring->LocalScale(), IsNear(RingShowStep::RING_SCALE, 1e-4f));
        EXPECT_TRUE(show->finishRingParticle->IsPlaying());
        EXPECT_THAT(show->finishRingParticle->node->LocalPosition(),
                    IsNear(RingShowStep::RING_SPARKLE, 1e-6f));

        // From here on it only turns about its up, which stays the world's.
        float turned = 0;
        // The condition doubles as a sampler: each call feeds the last angle back in, so full
        // turns add up instead of wrapping.
        ASSERT_TRUE(RunUntil(
            [&] {
                turned = TurnedSince(turned, ring->Rotation());
                EXPECT_THAT(ring->Up(), IsNear(UP, 1e-4f));
                return Level()->showEnded;
            },
            4));
        // The end can be noticed up to a frame late, which is 0.05 s at 20 frames a second; the
        // extra hundredth absorbs rounding.
        EXPECT_NEAR(Level()->showEnd - Level()->showStart, RingShowStep::SHOW_SECONDS, 1.01 * frameSeconds);
        // Spun from the end of the glide to the end of the show.
        const float expected =
            RingShowStep::SPIN_SPEED * (RingShowStep::SHOW_SECONDS - RingShowStep::POSE_SECONDS);
        // Three frames of spin are allowed, 0.15 s worth at 20 frames a second but only about 0.02
        // s at 144.
        EXPECT_NEAR(turned, expected, RingShowStep::SPIN_SPEED * 3 * frameSeconds);
        EXPECT_THAT(ring->Position(), IsNear(RingShowStep::RING_POSITION, 1e-4f));
        EXPECT_FALSE(Tween::IsTweening(ring));
    }
}

TEST_F(RingShowStepTest, ANecklaceSnapsOntoItsWrapAndHolderAndSparklesAboveIt) {
    LoadMain(0);
    const Ref<RingShowStep> show =
        Instantiate(Assets::LoadTemplate(RingShowStep::TEMPLATE_KEY))->Get<RingShowStep>();
    show->node->SetActive(true);
    // A necklace on its holder, somewhere askew.
    const Ref<Node> necklace = Node::Create("Necklace");
    // Position, turn and scale all start away from the expected values, so the checks below cannot
    // pass unless the step sets them.
    necklace->SetPosition({0.3f, 0.2f, 0.1f});
    necklace->SetEulerAngles({10, 40, 5});
    necklace->SetLocalScale(Vec3(1.3f));
    const Ref<Node> holderNode = Node::Create("Holder", necklace);
    holderNode->SetEulerAngles({0, 30, 0});
    const Ref<JewelHolder> holder = holderNode->Add<JewelHolder>();
    holder->model = Node::Create("Model", holderNode);
    // Looping over pointers to the holder's fields fills each one with a point of its own.
    for (Ref<Node>* point : {&holder->jewelSlot, &holder->placeJewelConnectionPoint,
                             &holder->endingShowConnectionPoint, &holder->ringPoint, &holder->necklacePoint})
        *point = Node::Create("Point", holderNode);
    // Type and target must both be set before the routine starts.
    show->SetJewelType(FinalObjectiveType::Necklace);
    show->SetTarget(necklace);
    const RoutineHandle routine = show->StartRoutine(show->StartStep());
    const double start = Time::Now();

    RunFrames();
    EXPECT_EQ(necklace->Parent(), show->necklaceWrap);
    EXPECT_THAT(necklace->LocalPosition(), IsNear(Vec3(), 1e-6f));
    EXPECT_THAT(necklace->LocalScale(), IsNear(Vec3(1), 1e-6f));
    EXPECT_EQ(holder->model->Parent(), holder->necklacePoint);
    // The holder carries its own 30 degrees on top of the necklace's tilt, so standing upright and
    // facing forward means that both were undone.
    EXPECT_THAT(holderNode->Up(), IsNear(UP, 1e-5f));
    EXPECT_THAT(holderNode->Forward(), IsNear(FORWARD, 1e-5f));
    // No tween runs right after the start, so the necklace was placed outright and is not still
    // gliding.
    EXPECT_FALSE(Tween::IsTweening(necklace));
    EXPECT_FALSE(show->finishRingParticle->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return Time::Now() - start > RingShowStep::SPARKLE_DELAY; }, 1));
    EXPECT_TRUE(show->finishRingParticle->IsPlaying());
    EXPECT_THAT(show->finishRingParticle->node->LocalPosition(),
                IsNear(RingShowStep::NECKLACE_SPARKLE, 1e-6f));
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 3));
    EXPECT_NEAR(Time::Now() - start, RingShowStep::SHOW_SECONDS, 1.01 * frameSeconds);
    EXPECT_EQ(necklace->Parent(), show->necklaceWrap);
}

TEST_F(RingShowStepTest, TheShowFramesTheRingOnEveryScreen) {
    StartEnding(0, 2);
    float elapsed = 0;
    for (const float at : {0.1f, 0.8f, 2.4f}) {
        // The times count from the start of the show, so only the difference is run: 0.1, then
        // 0.7, then 1.6 seconds.
        RunSeconds(at - elapsed);
        elapsed = at;
        // Only the first pair names its type; the list's element type is deduced from it.
        for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
            StartPictures(width, height);
            TakePicture(fmt::format("show_{:.1f}s_{}x{}", at, width, height));
        }
    }
    // Viewport coordinates run from 0 to 1, so the ring must lie between 0.4 and 0.6 across and
    // between 0.35 and 0.65 up.
    const Vec3 onScreen = Camera::Main()->WorldToViewportPoint(RingShowStep::RING_POSITION);
    EXPECT_NEAR(onScreen.x, 0.5f, 0.1f);
    EXPECT_NEAR(onScreen.y, 0.5f, 0.15f);
}

TEST_F(RingShowStepTest, TheWindowAfterTheShowGoesOnByItselfWhilePackingIsLocked) {
    LoadMain(0);
    const auto open = [&](std::vector<int>& told) {
        Ref<Node> root = Node::Create("ShowRingWindow");
        // The window stays inactive until its buttons and callback are in place, so nothing that
        // runs on activation finds them unset.
        root->SetActive(false);
        const Ref<ShowRingWindow> window = root->Add<ShowRingWindow>();
        window->btn_pack = Node::Create("Pack", root);
        window->btn_skip = Node::Create("Skip", root);
        // The callback keeps a reference to the list, so the list has to outlive the window.
        window->AddCallback([&told](int choice) { told.push_back(choice); });
        root->SetActive(true);
        return window;
    };

    std::vector<int> told;
    const Ref<ShowRingWindow> locked = open(told);
    RunSeconds(ShowRingWindow::SKIP_DELAY + 0.1f);
    EXPECT_FALSE(locked->btn_pack->IsActiveSelf());
    EXPECT_THAT(told, testing::ElementsAre(ShowRingWindow::SKIPPED));

    // The game has no packing yet; its buttons answer all the same.
    told.clear();
    const Ref<ShowRingWindow> offered = open(told);
    offered->OnPack();
    EXPECT_FALSE(offered->node->IsActiveSelf());
    EXPECT_THAT(told, testing::ElementsAre(ShowRingWindow::PACKED));
    offered->Show();
    offered->OnSkip();
    // Waiting past the delay leaves time for a late answer, and the exact list below would show
    // one as an extra entry.
    RunSeconds(ShowRingWindow::PACK_DELAY + 0.1f);
    EXPECT_THAT(told, testing::ElementsAre(ShowRingWindow::PACKED, ShowRingWindow::SKIPPED));
}

}  // namespace
}  // namespace bauble
