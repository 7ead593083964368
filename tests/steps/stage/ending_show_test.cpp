/*
 * Loads the "Scenes/EndingShow" scene and checks how the show takes over a customer and a jewel,
 * how it drives its animators and star particle over time, and that a rehearsal leaves no scene
 * behind. The fixture loads the scene before each test and keeps the show's instance in a member
 * that the tests read. A test hands over the customer and the ring, sets the result and the index,
 * and only then starts Play. Frames are advanced by hand, so durations are measured on the game's
 * clock.
 */
#include "steps/stage/ending_show.h"

#include "content/progression/customers/people.h"
#include "content/workpieces/nuts.h"
#include "platform/base/time.h"
#include "progression/customers/customer.h"
#include "steps/stage/ending_show_rehearsal.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class EndingShowTest : public GameTest {
protected:
    void SetUp() override { Load(); }

    // Called again within a test for each case, and it replaces show, so anything taken from the
    // earlier show has to be fetched anew afterwards.
    void Load() {
        const Asset<SceneLoad> load = Scenes::Load("Scenes/EndingShow");
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }, 1));
        show = EndingShow::Instance();
        ASSERT_TRUE(show);
    }

    // A customer in line, as the shop has her.
    static Ref<Node> CustomerInLine() {
        Ref<Node> customer = Instantiate(Assets::LoadTemplate(people::TemplateKey("hazel")));
        // She needs a shop to start in.
        customer->Add<Customer>()->SetEnabled(false);
        return customer;
    }

    Ref<EndingShow> show;
};

TEST_F(EndingShowTest, TakesACopyOfTheCustomerOutOfLineAndTheJewelItself) {
    EXPECT_EQ(show->virtualCamera->node->Parent(), show->cameraWrap);
    EXPECT_THAT(show->virtualCamera->node->LocalPosition(), IsNear(Vec3(), 1e-6f));
    EXPECT_EQ(show->virtualCamera->lookAt, show->cameraLookAt);

    const Ref<Node> inLine = CustomerInLine();
    show->SetCustomer(inLine);
    const Ref<Node> copy = show->Customer();
    ASSERT_NE(copy, inLine);
    EXPECT_TRUE(inLine->Get<Customer>());
    EXPECT_EQ(copy->Parent(), show->customerSlot);
    EXPECT_THAT(copy->LocalPosition(), IsNear(Vec3(), 1e-6f));
    EXPECT_EQ(show->CustomerAnimator()->controller, show->customerAnimatorController);
    // A frame passes before the check on the copy, which leaves room for a component that goes at
    // the end of a frame rather than at once.
    RunFrames();
    EXPECT_FALSE(copy->Get<Customer>());

    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
    // Any scale other than ONE would do: it makes the check below prove that SetTarget resets the
    // scale.
    ring->SetLocalScale(Vec3(3));
    show->SetTarget(ring);
    EXPECT_EQ(show->Target(), ring);
    EXPECT_EQ(ring->Parent(), show->ringSlot);
    EXPECT_THAT(ring->LocalScale(), IsNear(ONE, 1e-6f));
}

// Every animator is told the same, and picks its variant of the same name.
TEST_F(EndingShowTest, PlaysTheVariantItIsToldOnEveryAnimatorForSixAndAHalfSeconds) {
    // The parameter is the index divided by 3: index 2 gives 0.6666667 and index 1 gives
    // 0.33333334. The reaction's name ends in the same index.
    const struct {
        bool win;
        int index;
        float parameter;
        const char* reaction;
    } cases[] = {{false, 2, 0.6666667f, "react_0_lose_2"}, {true, 1, 0.33333334f, "react_0_win_1"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reaction);
        Load();
        show->SetCustomer(CustomerInLine());
        show->SetTarget(Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING)));
        show->SetIsWin(each.win);
        show->SetAnimationIndex(each.index);
        const double start = Time::Now();
        bool ended = false;
        // The lambda takes its values as parameters because a coroutine keeps those in its own
        // frame, while captures would be gone with the temporary lambda once this statement ends.
        show->StartRoutine([](Ref<EndingShow> shown, bool* done) -> Routine {
            co_await shown->StartRoutine(shown->Play());
            *done = true;
        }(show, &ended));
        const std::vector<Ref<Animator>> animators{show->cameraAnimator, show->ringAnimator,
                                                   show->CustomerAnimator()};
        RunFrames();
        for (const Ref<Animator>& animator : animators) {
            EXPECT_EQ(animator->GetInteger(EndingShow::TYPE_PARAMETER), 0);
            EXPECT_EQ(animator->GetFloat(EndingShow::WIN_PARAMETER), each.win ? 1 : 0);
            EXPECT_FLOAT_EQ(animator->GetFloat(EndingShow::ANIMATION_INDEX_PARAMETER), each.parameter);
        }
        // The extra 0.1 s puts the checks past the pick: by then the type has gone from 0 to
        // NO_TYPE and the animators are in the chosen state.
        RunSeconds(EndingShow::PICK_SECONDS + 0.1f);
        for (const Ref<Animator>& animator : animators) {
            EXPECT_EQ(animator->GetInteger(EndingShow::TYPE_PARAMETER), EndingShow::NO_TYPE);
            EXPECT_EQ(animator->CurrentState(), each.reaction) << animator->node->name;
        }
        EXPECT_FALSE(show->starParticle->IsPlaying());
        ASSERT_TRUE(RunUntil([&] { return show->starParticle->IsPlaying(); }, 5));
        // The tolerance of 0.05 s is three frames of 1/60 s, since a wait can only end on a frame.
        EXPECT_NEAR(Time::Now() - start, EndingShow::PICK_SECONDS + EndingShow::REACTION_SECONDS, 0.05);
        ASSERT_TRUE(RunUntil([&] { return ended; }, 3));
        EXPECT_NEAR(Time::Now() - start, EndingShow::SHOW_SECONDS, 0.05);
    }
}

using EndingShowRehearsalTest = GameTest;

TEST_F(EndingShowRehearsalTest, HandsOverTwiceHappyThenNot) {
    Ref<EndingShowRehearsal> rehearsal = Node::Create("Rehearsal")->Add<EndingShowRehearsal>();
    rehearsal->customerKey = people::TemplateKey("luna");
    rehearsal->jewelKey = workpieces::FINAL_RING;
    std::vector<std::string> seen;
    // Polled once before the first frame and then after each one. A name is recorded only when it
    // differs from the last one recorded, so a show counts once however many frames it lasts.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!rehearsal->Playing().empty() && (seen.empty() || seen.back() != rehearsal->Playing()))
                seen.push_back(rehearsal->Playing());
            return rehearsal->IsOver();
        },
        20));
    EXPECT_THAT(seen, testing::ElementsAre("happy ending show", "unhappy ending show"));
    EXPECT_FALSE(Scenes::IsLoaded("Scenes/EndingShow"));
}

}  // namespace
}  // namespace bauble
