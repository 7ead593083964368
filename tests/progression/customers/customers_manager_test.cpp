/*
 * Checks the line of four customers: who stands at the counter on which day, how she reacts to the
 * jewel, and how the line moves up after a finish or a skip. OpenShop loads a day and makes a
 * fresh CustomersManager, which the tests drive by setting stars and jewel and then calling
 * PlayAnimOnEnd, or by SkipCustomer. Results are read after enough time has passed, from the
 * queue, the animator states, the sounds and the positions on screen. The last test uses the
 * manager that the day's own start creates instead.
 */
#include "progression/customers/customers_manager.h"

#include <set>

#include "content/shell/sound.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "progression/customers/jewel_holder.h"
#include "progression/customers/jewel_pos.h"
#include "progression/customers/necklace_pos.h"
#include "shell/sound/sound_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class CustomersTest : public ProgressionTest {
protected:
    void OpenShop(int level) {
        // The former shop goes first, so that two lines do not stand on the same spots when a test
        // opens several shops.
        if (shop) shop->node->Destroy();
        LoadMain(level);
        if (!SoundManager::Instance) SoundFacade();
        shop = Instantiate(Assets::LoadTemplate(CustomersManager::TEMPLATE_KEY))->Get<CustomersManager>();
        RunFrames(6);
    }

    // From the counter to the back.
    std::vector<std::string> Line() const {
        std::vector<std::string> names;
        // The queue keeps the customer at the counter last, so each name is put in front of those
        // before it: a queue of d, c, b, a gives a, b, c, d.
        for (Ref<Customer> customer : shop->m_customerQueue)
            names.insert(names.begin(), customer->node->name);
        return names;
    }

    void ExpectEveryoneInPlace() const {
        // An ASSERT, since the loop below reads four entries and would run past the end of a
        // shorter queue.
        ASSERT_THAT(shop->m_customerQueue, SizeIs(4));
        EXPECT_TRUE(shop->CurrentCustomer() == shop->m_customerQueue.back());
        for (int i = 0; i < 4; ++i) {
            EXPECT_THAT(shop->m_customerQueue[i]->node->Position(),
                        IsNear(shop->m_pointQueue[i]->Position(), 0.001f));
        }
    }

    std::string CurrentState() const { return shop->CurrentCustomer()->m_animator->CurrentState(); }

    Ref<CustomersManager> shop;
};

TEST_F(CustomersTest, AVipIsAtTheCounterOnVipDaysOnlyWhicheverDayTheGameWasStartedOn) {
    frameSeconds = 0.1f;
    // The starts lie before, on and just after the VIP level 7, so the line has to come out right
    // whether the VIP joins it on the way or stands there from the beginning.
    for (int first : {1, 3, 4, 7, 8}) {
        OpenShop(first);
        for (int level = first; level <= 13; ++level) {
            SCOPED_TRACE(fmt::format("started on {}, now {}", first, level));
            const std::vector<std::string> line = Line();
            ExpectEveryoneInPlace();
            // A set drops repeated names, so a size of 4 means that no customer stands in the line
            // twice.
            EXPECT_THAT(std::set(line.begin(), line.end()), SizeIs(4));
            EXPECT_EQ(line.front().starts_with("vip"), level == 7 || level == 12);
            shop->PlayAnimOnEnd();
            RunSeconds(4.5f);
            // The served customer has left and the one behind her, line[1], is now at the counter.
            EXPECT_EQ(Line().front(), line[1]);
            // The shop is not opened again here: the same line has to carry on into the next day.
            LoadMain(level + 1);
        }
    }
}

TEST_F(CustomersTest, TheReactionFollowsTheJewelTheStarsAndTheDay) {
    using enum FinalObjectiveType;
    // Each row gives level, stars, jewel, the animator state and the end of a sound's name. No
    // stars give the angry states; two stars for a necklace give show_necklace_02 on level 5 but
    // show_necklace_01 on level 6. The sound is part of a regular expression, so [1-4] accepts
    // four reactions.
    const struct {
        int level, stars;
        FinalObjectiveType jewel;
        const char *state, *sound;
    } cases[] = {
        {5, 0, Ring, "angry_ring_01", "unhappy"},      {5, 0, Necklace, "angry_necklace_01", "unhappy"},
        {5, 2, Necklace, "show_necklace_02", "[1-4]"}, {6, 2, Necklace, "show_necklace_01", "[1-4]"},
        {6, 1, Ring, "show_ring_01", "[1-4]"},         {5, 3, Earrings, "AcceptBehavior", "[1-4]"}};
    for (const auto& each : cases) {
        OpenShop(each.level);
        std::string heard;
        Audio::Started().Add(shop->node, [&](const Asset<Voice>& voice) { heard = voice->clip->name; });
        // With the environment off the reaction must still start and sound.
        shop->DisableEnvironment();
        shop->SetStars(each.stars);
        shop->SetJewelType(each.jewel);
        shop->PlayAnimOnEnd();
        RunSeconds(0.5f);
        EXPECT_EQ(CurrentState(), each.state);
        EXPECT_THAT(heard, testing::MatchesRegex(std::string("woman_reaction_") + each.sound));
        // The listener added on this node writes to `heard`, which ends with this pass of the
        // loop, so the shop is destroyed while the string still exists.
        shop->node->Destroy();
        RunFrames();
    }
}

TEST_F(CustomersTest, ARingLeavesWithAHappyCustomerOnceSheIsOutOfThePicture) {
    StartPictures(720, 960);
    OpenShop(2);
    Ref<Node> ring = Node::Create("Ring");
    shop->AddJewelForCustomer(ring, FinalObjectiveType::Ring);
    EXPECT_TRUE(ring->Parent()->Get<JewelPos>());
    EXPECT_THAT(ring->LocalScale(), IsNear(Vec3(0.25f), 0.001f));
    shop->SetStars(3);
    shop->PlayAnimOnEnd();

    Ref<Customer> served = shop->CurrentCustomer();
    // Renewed at each poll while she exists, so it ends up holding her last position before she
    // was destroyed. Viewport x is 1 at the right edge, so more than 1.1 means she was well out of
    // the picture.
    float lastSeenAt = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (served) lastSeenAt = shop->Camera()->WorldToViewportPoint(served->node->Position() + UP).x;
            return !served;
        },
        3.5f));
    EXPECT_GT(lastSeenAt, 1.1f);
    // The ring hangs under a node of the customer's and is destroyed with her.
    EXPECT_FALSE(ring);
    RunSeconds(3);
}

TEST_F(CustomersTest, AnUnhappyCustomerTakesHerNecklaceOff) {
    OpenShop(2);
    Ref<JewelHolder> holder = Node::Create("Necklace")->Add<JewelHolder>();
    holder->model = Node::Create("Model", holder->node);
    holder->endingShowConnectionPoint = Node::Create("Worn", holder->node);
    // The point where the necklace is worn lies one unit above the holder, so the model has to end
    // up one unit up in the neck's own space, not at the neck's origin.
    holder->endingShowConnectionPoint->SetLocalPosition(UP);
    shop->AddJewelForCustomer(holder->node, FinalObjectiveType::Necklace);
    Ref<Node> neck = shop->CurrentCustomer()->node->GetInChildren<NecklacePos>()->node;
    EXPECT_THAT(holder->model->Position(), IsNear(neck->TransformPoint(UP), 0.001f));

    // SetStars is not called, and the default counts as unhappy. The necklace is still on at 1.4 s
    // and gone by 1.6 s.
    shop->PlayAnimOnEnd();
    RunSeconds(1.4f);
    EXPECT_TRUE(holder->node->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(holder->node->IsActive());
}

TEST_F(CustomersTest, AfterAReplayTheSameCustomerWaves) {
    OpenShop(2);
    const std::vector<std::string> line = Line();
    shop->SetIsReplayGame(true);
    shop->PlayAnimOnEnd();
    RunFrames(3);
    EXPECT_EQ(CurrentState(), "hi");
    // Longer than the 4.5 s in which a served customer's place is taken above, so an unchanged
    // line means that nobody moved up.
    RunSeconds(5);
    EXPECT_EQ(Line(), line);
}

TEST_F(CustomersTest, ASkipGoesThroughWhileTheShopIsHidden) {
    OpenShop(7);
    const std::string next = Line()[1];
    shop->SkipCustomer(shop->GetUniqueCustomerName());
    // Hides the shop right after the skip has begun, so the change of customers has to finish
    // while nothing of it is shown.
    shop->DisableEnvironment();
    RunSeconds(2);
    EXPECT_TRUE(shop->m_customerQueue.front()->m_animator->controller);
    shop->EnableEnvironment();
    RunFrames(2);
    EXPECT_EQ(Line().front(), next);
    ExpectEveryoneInPlace();
    // A walk begun while the shop was hidden must not be left running once everyone stands in
    // place.
    for (Ref<Customer> customer : shop->m_customerQueue)
        EXPECT_NE(customer->m_animator->CurrentState(), "walk");
}

TEST_F(CustomersTest, AnUnknownNameLeavesTheLineShorterButTheCounterServed) {
    OpenShop(2);
    const std::string next = Line()[1];
    // No replacement can be made for an unknown name, so the line drops from four to three, but
    // the next customer still comes to the counter.
    shop->SkipCustomer("nobody");
    RunSeconds(2);
    EXPECT_THAT(logLines, Contains(HasSubstr("CustomersGlobalData")));
    EXPECT_THAT(Line(), SizeIs(3));
    EXPECT_EQ(shop->CurrentCustomer()->node->name, next);
}

TEST_F(CustomersTest, EveryFaceOfTheLineIsInViewOnEveryScreen) {
    StartPictures();
    // The line that the day's start puts at the counter, with no other standing on its spots.
    LoadMain(5);
    ASSERT_TRUE(RunUntil([] { return bool(CustomersManager::Instance()); }, 2));
    shop = CustomersManager::Instance();
    RunFrames(6);
    ASSERT_THAT(Scenes::FindAll<CustomersManager>(), SizeIs(1));
    const auto head = [](Ref<Customer> customer) { return customer->node->Position() + 1.4f * UP; };
    for (auto [width, height, name] :
         {std::tuple{540, 1260, "shop_9x21"}, {540, 960, "shop_9x16"}, {720, 960, "shop_3x4"}}) {
        StartPictures(width, height);
        TakePicture(name);
        const Ref<Camera> camera = shop->Camera();
        const Vec2 screen(width, height);
        const auto onScreen = [&](Vec3 point) { return Vec2(camera->WorldToViewportPoint(point)) * screen; };
        // Higher indexes stand nearer the counter, so the inner loop from i + 1 compares a face
        // with those who could stand in front of it.
        for (size_t i = 0; i < shop->m_customerQueue.size(); ++i) {
            const Vec2 face = onScreen(head(shop->m_customerQueue[i]));
            // 0.5 with a tolerance of 0.45 keeps the face between 0.05 and 0.95 of the width,
            // which is 27 to 513 pixels on a screen 540 wide.
            EXPECT_NEAR(face.x / screen.x, 0.5f, 0.45f) << name << " " << i;
            // Nobody nearer the counter has her head over this face.
            for (size_t nearer = i + 1; nearer < shop->m_customerQueue.size(); ++nearer) {
                const Vec3 other = head(shop->m_customerQueue[nearer]);
                // The size of the nearer head on screen: the pixels that 0.3 units cover at that
                // head, so it shrinks with distance from the camera.
                const float radius = glm::distance(onScreen(other), onScreen(other + 0.3f * UP));
                EXPECT_GT(glm::distance(face, onScreen(other)), radius)
                    << name << " " << i << " behind " << nearer;
            }
        }
    }
}

}  // namespace
}  // namespace bauble
