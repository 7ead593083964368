/*
 * Plays the delivery scene for several delivery types and outcomes and checks animator states,
 * cameras, the ring's place and the length of the play. Stage loads the scene and sets the step up
 * without starting it; Play then runs StartStep to its end and hands the elapsed time to a
 * watcher, which looks at the scene while it is still moving. Checks made after Play see what the
 * step leaves behind. Each Stage finds a new step and makes a new ring, while the main camera
 * stays the same within a test.
 */
#include "steps/delivery/delivery_step.h"

#include "content/workpieces/nuts.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class DeliveryStepTest : public GameTest {
protected:
    // Loads the scene anew, with the ring, beside a main camera.
    void Stage(DeliveryType type, bool perfect) {
        // A test may stage several times, so the camera is made only on the first call and kept
        // across the scene loads; without the guard each load would add another camera tagged
        // MainCamera.
        if (!main) {
            main = Node::Create("Main Camera")->Add<Camera>();
            main->node->tag = "MainCamera";
            main->node->KeepAcrossScenes();
        }
        const Asset<SceneLoad> load = Scenes::Load("Scenes/Delivery");
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }, 1));
        step = Scenes::Find<DeliveryStep>();
        ASSERT_TRUE(step);
        ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
        step->SetTarget(ring);
        step->SetDeliveryType(type);
        step->IsPerfect = perfect;
    }

    // Plays it through and gives how long it took.
    double Play(const std::function<void(double)>& watch = {}) {
        const double start = Time::Now();
        bool ended = false;
        // The routine takes the step and the flag as parameters, not captures: the lambda object
        // is gone once this statement ends, while parameters are kept in the coroutine's own
        // frame.
        step->StartRoutine([](Ref<DeliveryStep> playing, bool* done) -> Routine {
            co_await playing->StartRoutine(playing->StartStep());
            *done = true;
        }(step, &ended));
        EXPECT_TRUE(RunUntil(
            [&] {
                // The watcher runs before the flag is read, so it also gets the poll on which the
                // step is found to have ended. The longest version below takes 13.3 seconds,
                // inside the limit of 20.
                if (watch) watch(Time::Now() - start);
                return ended;
            },
            20));
        return Time::Now() - start;
    }

    Ref<Camera> main;
    Ref<DeliveryStep> step;
    Ref<Node> ring;
};

TEST_F(DeliveryStepTest, StartsWithEveryoneOffStageAndTheRingOnTheGirl) {
    Stage(DeliveryType::GirlAndBoy, true);
    RunFrames();
    for (Ref<Animator> each :
         {step->boyAnimator, step->girlAnimator, step->girlAnimator1, step->girlClothAnimator})
        EXPECT_FALSE(each->node->IsShown()) << each->node->name;
    EXPECT_FALSE(step->hand->IsActive());
    EXPECT_FALSE(step->nearCamera->IsEnabled());
    EXPECT_FALSE(step->boyAnimator->IsEnabled());
    EXPECT_EQ(ring->Parent(), step->ringGirlSlot);
    EXPECT_EQ(step->blinkParticle->node->Parent(), ring);
}

// Each version, with the state each of its people is in a little after the start, and its length.
TEST_F(DeliveryStepTest, EachVersionGivesItsTriggersAndLastsItsLength) {
    const struct {
        DeliveryType type;
        bool perfect;
        // Pointers to members, not the animators themselves, since the table is built before this
        // test has a step; each is looked up on the step that the latest Stage found.
        std::vector<std::pair<Ref<Animator> DeliveryStep::*, const char*>> states;
        double seconds;
    } versions[] = {
        {DeliveryType::GirlAndBoy,
         true,
         {{&DeliveryStep::boyAnimator, "propose"}, {&DeliveryStep::girlAnimator, "accept"}},
         13.3},
        {DeliveryType::GirlAndBoy,
         false,
         {{&DeliveryStep::boyAnimator, "downcast"}, {&DeliveryStep::girlAnimator, "refuse"}},
         3.6},
        {DeliveryType::OnlyGirl,
         true,
         {{&DeliveryStep::girlAnimator1, "success"}, {&DeliveryStep::ringAnimator, "show"}},
         5.8},
        {DeliveryType::None,
         true,
         {{&DeliveryStep::girlAnimator1, "success"}, {&DeliveryStep::girlClothAnimator, "show"}},
         5.8},
        {DeliveryType::OnlyGirl,
         false,
         {{&DeliveryStep::girlAnimator1, "fail"},
          {&DeliveryStep::ringAnimator, "fail"},
          {&DeliveryStep::girlClothAnimator, "fail"}},
         5.1},
    };
    for (const auto& version : versions) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(version.type) << " " << version.perfect);
        Stage(version.type, version.perfect);
        bool checked = false;
        const double seconds = Play([&](double elapsed) {
            if (checked || elapsed < DeliveryStep::START_DELAY + 0.2) return;
            checked = true;
            for (const auto& [animator, state] : version.states)
                EXPECT_EQ(((*step).*animator)->CurrentState(), state);
        });
        EXPECT_NEAR(seconds, version.seconds, 2.5 * frameSeconds);
        // Without this, a play that ended before the look would pass with no state compared.
        EXPECT_TRUE(checked);
    }
}

TEST_F(DeliveryStepTest, TheAcceptedProposalSwingsRoundShowsTheRingOnTheHandAndEndsInAKiss) {
    StartPictures(270, 480);
    Stage(DeliveryType::GirlAndBoy, true);
    const Ref<OrbitalFollow> orbit = step->nearCamera->node->Get<OrbitalFollow>();
    // Read before the play, because the turn changes the offset: x and y must come through as they
    // were and only z goes to TURN_FOLLOW_Z.
    const Vec3 offset = orbit->followOffset;
    std::vector<std::string> seen;
    Play([&](double elapsed) {
        // True just once for each name, at the first poll at or after its time. The name goes into
        // seen, which both stops a repeat and records the order for the last check.
        const auto at = [&](double when, const char* name) {
            if (elapsed < when || std::ranges::find(seen, name) != seen.end()) return false;
            seen.push_back(name);
            TakePicture(std::string("delivery-") + name);
            return true;
        };
        if (at(DeliveryStep::START_DELAY + DeliveryStep::TURN_SECONDS + 0.1, "turned")) {
            EXPECT_NEAR(orbit->headingBias, DeliveryStep::TURN_HEADING_BIAS, 1e-4f);
            EXPECT_THAT(orbit->followOffset,
                        IsNear(Vec3(offset.x, offset.y, DeliveryStep::TURN_FOLLOW_Z), 1e-4f));
            EXPECT_EQ(ring->Parent(), step->ringBoySlot);
        }
        if (at(DeliveryStep::START_DELAY + DeliveryStep::PROPOSAL_SECONDS + 0.9, "hand")) {
            EXPECT_TRUE(step->hand->IsActive());
            EXPECT_FALSE(step->girlAnimator->node->IsActive());
            EXPECT_EQ(ring->Parent(), step->ringHandSlot);
            EXPECT_NEAR(ring->LocalPosition().x, 0, 1e-4f);
            EXPECT_TRUE(step->ringCamera->IsLive());
        }
        if (at(DeliveryStep::START_DELAY + DeliveryStep::PROPOSAL_SECONDS + 3, "kiss")) {
            EXPECT_FALSE(step->hand->IsActive());
            EXPECT_EQ(ring->Parent(), step->ringGirlSlot);
            EXPECT_EQ(step->girlAnimator->CurrentState(), "kiss");
            EXPECT_TRUE(step->kissCamera1->IsLive());
        }
        // Counted from the start of the play, without the delay and proposal constants: about 0.8
        // seconds before the end of a 13.3 second play.
        if (at(12.5, "hearts")) {
            EXPECT_TRUE(step->kissParticle->IsPlaying());
        }
    });
    // The checks above sit inside branches, so a moment never reached would go unnoticed without
    // this list.
    EXPECT_THAT(seen, testing::ElementsAre("turned", "hand", "kiss", "hearts"));
}

TEST_F(DeliveryStepTest, TheGirlAloneRecoloursTheSkyAndFogAndHerFailureGoesOnMovingAfterTheEnd) {
    StartPictures(270, 480);
    Stage(DeliveryType::OnlyGirl, false);
    Play();
    TakePicture("delivery-scorned");
    EXPECT_EQ(main->backgroundColor.ToVec4(), DeliveryStep::SHOW_FOG.ToVec4());
    EXPECT_EQ(Fog::Latest()->color.ToVec4(), DeliveryStep::SHOW_FOG.ToVec4());
    const float atEnd = step->girlAnimator1->GetFloat(DeliveryStep::SHOW_RING_MOTION);
    EXPECT_NEAR(atEnd, 5 / 9.f, 0.02f);
    // The camera is left where it is.
    EXPECT_EQ(step->cameraAnimator->GetFloat(DeliveryStep::SHOW_RING_MOTION), 0);
    // The girl's motion is at about 0.56 when StartStep is done, and the ring's must be at exactly
    // 1 after 4.2 more seconds, so the motion cannot depend on that routine still running.
    RunSeconds(4.2f);
    EXPECT_EQ(step->ringAnimator->GetFloat(DeliveryStep::SHOW_RING_MOTION), 1);

    // A new scene, step and ring, but the same main camera, last seen with SHOW_FOG as its
    // background.
    Stage(DeliveryType::OnlyGirl, true);
    Play();
    TakePicture("delivery-loved");
    EXPECT_EQ(main->backgroundColor.ToVec4(), DeliveryStep::SUCCESS_BACKGROUND.ToVec4());
    EXPECT_EQ(step->cameraAnimator->GetFloat(DeliveryStep::SHOW_RING_MOTION), 1);
    EXPECT_EQ(ring->Parent(), step->ringHandSlot1);
}

}  // namespace
}  // namespace bauble
