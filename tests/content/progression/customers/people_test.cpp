/*
 * Stands customers and VIPs before the camera and checks their poses, faces and worn jewels in
 * their animation states. Add() gives each new person the next place in a grid, so one test can
 * gather many people and photograph them together at its end. Jewel positions are read from the
 * JewelPos and NecklacePos nodes inside a person, after the animation or the frames that move them
 * have run.
 */
#include "content/progression/customers/people.h"

#include "content/kit/parts.h"
#include "content/workpieces/jewel_pieces.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "progression/customers/jewel_holder.h"
#include "progression/customers/jewel_pos.h"
#include "progression/customers/necklace_pos.h"
#include "steps/glass/polish_jewel_step.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class PeopleTest : public GameTest {
protected:
    // In rows of four that face the camera.
    Ref<Node> Add(std::string_view name) {
        // The sixth person, at count 5, is second in the second row: x = 0.95 * (1 - 1.5) = -0.475
        // and y = -1.9.
        const int row = count / 4;
        const Vec3 place(0.95f * (count % 4 - 1.5f), -1.9f * float(row), 0);
        ++count;
        // Turned half round, as the cameras here stand at negative z.
        return kit::AddCopy(nullptr, people::TemplateKey(name), {place, {0, 180, 0}});
    }

    void Photograph(std::string_view name) {
        StartPictures(1200, 1760);
        kit::AddWith<Camera>(nullptr, "Camera", {{0, -1, -14}})->fieldOfView = 23.5f;
        TakePicture(name);
    }

    // People added so far in this test, which sets the next place in the grid.
    int count = 0;
};

TEST_F(PeopleTest, EveryoneCanWearBothJewelsAndWavesThenRests) {
    std::vector<Ref<Node>> everyone;
    everyone.reserve(people::CUSTOMERS.size() + people::VIPS.size());
    for (std::string_view name : people::CUSTOMERS) everyone.push_back(Add(name));
    for (std::string_view name : people::VIPS) everyone.push_back(Add(name));
    for (Ref<Node> person : everyone) person->Get<Animator>()->Play("hi");
    RunSeconds(0.5f);
    for (Ref<Node> person : everyone) {
        SCOPED_TRACE(person->name);
        // Half a second in, the wave must have lifted the hand above the neckline.
        const Vec3 hand = person->GetInChildren<JewelPos>()->node->Position();
        EXPECT_GT(hand.y, person->GetInChildren<NecklacePos>()->node->Position().y);
    }
    // Nothing asks for Idle: the wave has to end and lead back to it by itself within these two
    // seconds.
    RunSeconds(2);
    for (size_t i = 0; i < everyone.size(); ++i) {
        Ref<Animator> animator = everyone[i]->Get<Animator>();
        EXPECT_EQ(animator->CurrentState(), "Idle");
        // Blends 0 to 3 go by column, so the picture shows the four idle poses side by side.
        animator->SetFloat("IdleBlend", float(i % 4));
    }
    RunSeconds(1);
    Photograph("people");
}

TEST_F(PeopleTest, EachStateHasItsFaceAndKeepsTheRingAboveTheCounter) {
    const struct {
        const char* state;
        const char* face;
        float blend = 0;
    } cases[] = {{"hi", "Delighted"},
                 {"walk", "Content"},
                 {"AcceptBehavior", "Delighted"},
                 {"AcceptBehavior", "Delighted", 1},
                 {"show_ring_01", "Delighted"},
                 {"show_ring_02", "Delighted"},
                 {"show_necklace_01", "Delighted"},
                 {"show_necklace_02", "Delighted"},
                 {"angry_ring_01", "Cross"},
                 {"angry_necklace_01", "Cross"}};
    for (const auto& [state, face, blend] : cases) {
        SCOPED_TRACE(state);
        // The count is read before Add() raises it, so the cases take the customers in turn and
        // start again when the list runs out.
        Ref<Node> person = Add(people::CUSTOMERS[count % people::CUSTOMERS.size()]);
        Ref<Animator> animator = person->Get<Animator>();
        animator->SetFloat("AcceptBlend", blend);
        // Stops here if the state is unknown, as the checks below would then judge some other
        // pose.
        ASSERT_TRUE(animator->Play(state));
        animator->Advance(1.3f);
        EXPECT_TRUE(person->Find(std::string("Figure/Body/Head/") + face)->IsActiveSelf());
        // Goes on for names such as "show_ring_01" and "angry_ring_01"; "hi" and
        // "show_necklace_01" hold no "_ring".
        if (std::string(state).find("_ring") == std::string::npos) continue;
        Ref<Node> ring = person->GetInChildren<JewelPos>()->node;
        // Measured from the person's own feet, since later rows stand 1.9 lower each.
        EXPECT_GT(ring->Position().y - person->Position().y, people::WAIST_HEIGHT);
        // Above 0.8 the ring's up axis is within about 37 degrees of the world's z axis.
        EXPECT_GT((ring->Rotation() * UP).z, 0.8f) << "the stone faces away";
    }
    Photograph("people_states");
}

// A worn necklace reads from across the counter: its chain lies over the chest, in front of the body and
// wider than the neck, and its piece hangs on the chest below the chin.
TEST_F(PeopleTest, EachNecklaceHangsOverTheChestOfWhoeverWearsIt) {
    for (const workpieces::PieceKind& kind : workpieces::PIECES) {
        SCOPED_TRACE(kind.necklace);
        // Kind 3 goes to the first VIP. The others take every second customer, kind 2 wearing on
        // CUSTOMERS[4], so twice the id must stay inside that list.
        Ref<Node> person = Add(kind.id == 3 ? people::VIPS[0] : people::CUSTOMERS[size_t(kind.id) * 2]);
        Ref<JewelHolder> necklace = kit::AddCopy(nullptr, kind.necklace)->Get<JewelHolder>();
        // The node that carries the PolishableJewelPiece is seated, not the whole copy around it.
        const Ref<Node> piece =
            kit::AddCopy(nullptr, kind.piece)->GetInChildren<PolishableJewelPiece>()->node;
        // The piece is seated on the necklace first and the necklace on the person next.
        SeatOn(piece, necklace->JewelSlot());
        SeatOn(necklace->node, person->GetInChildren<NecklacePos>()->node);
        necklace->EnableEndingShowConnectionPoint();
        RunFrames();

        const Bounds chain = necklace->model->Find("Chain")->Get<MeshRenderer>()->WorldBounds();
        EXPECT_GT(chain.Size().x, 0.16f);
        // The piece, on the chest between the waist and the neckline, in front of the body.
        const Vec3 pendant = person->InverseTransformPoint(piece->Position());
        // In the person's own space forward is positive z, whichever way the person is turned.
        EXPECT_GT(pendant.z, 0.1f);
        EXPECT_GT(pendant.y, people::WAIST_HEIGHT);
        EXPECT_LT(pendant.y, 1.05f);
    }
    RunFrames();
    StartPictures(1200, 700);
    kit::AddWith<Camera>(nullptr, "Camera", {{0, 1.05f, -6.5f}})->fieldOfView = 19;
    TakePicture("people_necklaces");
}

}  // namespace
}  // namespace bauble
