/*
 * Plays feedbacks through their players and watches what they do to a node and to a particle
 * system. A shake moves its target every frame around the place where it rests, and must take back
 * exactly its own part when it stops, ends or changes target. The players sit on nodes of their
 * own, apart from what they shake.
 */
#include "platform/feedback/feedback_player.h"

#include "platform/feedback/particles_feedback.h"
#include "platform/feedback/position_feedback.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class FeedbackTest : public GameTest {
protected:
    FeedbackTest() {
        // Placed before it becomes the target, so that the shake has this position to return to.
        saw->SetLocalPosition(REST);
        shake->SetAnimatedTarget(saw);
        sparks->particles = Node::Create("Sparks", sparks->node)->Add<ParticleSystem>();
        sparks->particles->loop = true;
        sparks->particles->emissionRate = 30;
    }

    // How far the node strays from where it would be without the shake, over some frames.
    float Straying(Ref<Node> node, Vec3 rest, int frames = 20) {
        float furthest = 0;
        // Keeps the largest distance seen, since a single frame may catch the shake near its rest.
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            furthest = std::max(furthest, glm::distance(node->LocalPosition(), rest));
        }
        return furthest;
    }

    const Vec3 REST{0.1f, 0.2f, 0.3f};
    Ref<Node> saw = Node::Create("Saw");
    Ref<FeedbackPlayer> shaker = Node::Create("Shaker")->Add<FeedbackPlayer>();
    Ref<PositionFeedback> shake = shaker->node->Add<PositionFeedback>();
    Ref<FeedbackPlayer> burst = Node::Create("Burst")->Add<FeedbackPlayer>();
    Ref<ParticlesFeedback> sparks = burst->node->Add<ParticlesFeedback>();
};

TEST_F(FeedbackTest, AListPlaysAndStopsTogetherAndTheShakeLeavesNoTrace) {
    const std::vector<Ref<FeedbackPlayer>> players{shaker, burst};
    FeedbackPlayer::PlayAll(players);
    EXPECT_TRUE(shaker->IsPlaying());
    EXPECT_TRUE(sparks->particles->IsEmitting());
    const float straying = Straying(saw, REST);
    EXPECT_GT(straying, 0.001f);
    EXPECT_LE(straying, glm::length(shake->amplitude) + 1e-6f);

    FeedbackPlayer::StopAll(players);
    EXPECT_FALSE(shaker->IsPlaying());
    EXPECT_FALSE(burst->IsPlaying());
    // Checked before another frame runs: stopping itself has to put the node back.
    EXPECT_THAT(saw->LocalPosition(), IsNear(REST, 1e-6f));
    EXPECT_EQ(Straying(saw, REST, 3), 0);

    shaker->node->SetActive(false);
    shaker->PlayFeedbacks();
    EXPECT_FALSE(shaker->IsPlaying());
}

TEST_F(FeedbackTest, ATargetSetWhilePlayingTakesUpTheShakeAndOtherMovesKeepTheirEffect) {
    shaker->PlayFeedbacks();
    RunFrames(5);
    Ref<Node> model = Node::Create("Model");
    shake->SetAnimatedTarget(model);
    // The former target is put back at once, while the new one shakes around its own rest, the
    // origin.
    EXPECT_THAT(saw->LocalPosition(), IsNear(REST, 1e-6f));
    EXPECT_GT(Straying(model, Vec3()), 0.001f);

    // Added to a position that already contains the shake. Stopping must remove only the shake's
    // offset, which leaves RIGHT; restoring a remembered position would lose the move.
    model->SetLocalPosition(model->LocalPosition() + RIGHT);
    RunFrames(3);
    shaker->StopFeedbacks();
    EXPECT_THAT(model->LocalPosition(), IsNear(RIGHT, 1e-6f));
}

TEST_F(FeedbackTest, AShakeWithADurationDiesAwayAndEnds) {
    shake->duration = 0.5f;
    shaker->PlayFeedbacks();
    RunSeconds(0.25f);
    const float early = Straying(saw, REST, 6);
    // This window is twice as long as the first, with more chances to catch a peak, and still has
    // to stay below it.
    const float late = Straying(saw, REST, 12);
    EXPECT_LT(late, early);
    RunSeconds(0.1f);
    EXPECT_FALSE(shaker->IsPlaying());
    EXPECT_THAT(saw->LocalPosition(), IsNear(REST, 1e-6f));
}

}  // namespace
}  // namespace bauble
