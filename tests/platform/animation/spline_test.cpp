/*
 * Checks a smooth path through given points and a component that keeps a node on it. Positions
 * along the path are shares of its length, from 0 to 1, and results come out in world space, so
 * moving or scaling the path's node changes them. The follower is placed at once by SetPosition
 * and again as frames run, which is how it takes up changes to the path.
 */
#include "platform/animation/spline.h"

#include "support/game_test.h"

namespace bauble {
namespace {

class SplineTest : public GameTest {
protected:
    Ref<Node> path = Node::Create("Path");
    Ref<Spline> spline = path->Add<Spline>();
};

TEST_F(SplineTest, ThePathPassesItsPointsAndEqualStepsCoverEqualLengths) {
    spline->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_NEAR(glm::distance(spline->Evaluate(0), Vec3(0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(spline->Evaluate(1), Vec3(0, 1, 0)), 0, 1e-5f);
    // Halfway up the right side, which bulges a little between its corners.
    EXPECT_NEAR(spline->Evaluate(0.5f).y, 0.5f, 1e-4f);
    EXPECT_NEAR(spline->Evaluate(0.5f).x, 1.1f, 0.05f);
    // Each step is 0.05 of the path, so its straight distance must be about that share of the
    // length, on the sides as well as round the corners.
    for (float t = 0.1f; t < 0.95f; t += 0.1f) {
        EXPECT_NEAR(glm::distance(spline->Evaluate(t - 0.05f), spline->Evaluate(t)) / spline->Length(), 0.05f,
                    0.002f);
    }

    spline->closed = true;
    EXPECT_NEAR(glm::distance(spline->Evaluate(1), Vec3(0)), 0, 1e-5f);
    // Closing adds the fourth side, so a quarter of the way is now the second point rather than a
    // place on the first side.
    EXPECT_NEAR(glm::distance(spline->Evaluate(0.25f), Vec3(1, 0, 0)), 0, 0.01f);
    // Heading up the right side of the square.
    EXPECT_GT(glm::dot(spline->Tangent(0.375f), UP), 0.99f);

    path->SetLocalScale(Vec3(2));
    path->SetPosition({0, 0, 3});
    EXPECT_NEAR(glm::distance(spline->Evaluate(0.25f), Vec3(2, 0, 3)), 0, 0.02f);
    // Scaled by 2, the square's straight sides add up to 8. The bulges make the path longer,
    // though by less than a tenth.
    EXPECT_GT(spline->Length(), 2 * 4.f);
    EXPECT_LT(spline->Length(), 2 * 4.f * 1.1f);
}

TEST_F(SplineTest, AFollowerKeepsToItsPathAsTheyMoveAndACopyFollowsItsOwn) {
    spline->points = {{0, 0, 0}, {0, 0, 4}};
    const Ref<Node> rider = Node::Create("Rider", path);
    const Ref<SplineFollower> follower = rider->Add<SplineFollower>();
    follower->spline = spline;
    follower->SetPosition(0.25f);
    EXPECT_NEAR(glm::distance(rider->Position(), Vec3(0, 0, 1)), 0, 1e-4f);
    follower->SetPosition(2);
    EXPECT_EQ(follower->GetPosition(), 1);

    spline->points = {{0, 0, 0}, {4, 0, 0}};
    RunFrames(1);
    EXPECT_NEAR(glm::distance(rider->Position(), Vec3(4, 0, 0)), 0, 1e-4f);
    EXPECT_GT(glm::dot(rider->TransformDirection(FORWARD), RIGHT), 0.999f);

    // The rider is a child of the path and is copied with it. Its follower must then refer to the
    // copied spline, or it would land at height 0 instead of 10.
    const Ref<Node> copy = Instantiate(path);
    copy->SetPosition({0, 10, 0});
    RunFrames(1);
    EXPECT_NEAR(glm::distance(copy->Find("Rider")->Position(), Vec3(4, 10, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(rider->Position(), Vec3(4, 0, 0)), 0, 1e-4f);

    // A follower whose spline is gone leaves its node where it was.
    path->Get<Spline>()->DestroyComponent();
    RunFrames(1);
    EXPECT_NEAR(glm::distance(rider->Position(), Vec3(4, 0, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace bauble
