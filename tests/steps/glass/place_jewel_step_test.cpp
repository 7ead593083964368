#include "steps/glass/place_jewel_step.h"

#include "content/workpieces/jewel_pieces.h"
#include "steps/glass/glass_test_support.h"
#include "steps/glass/laserable_jewel_piece.h"
#include "steps/glass/polish_jewel_step.h"

namespace bauble {
namespace {

// The necklace comes in before the piece may be dragged; dragged near its slot the piece snaps in once and
// for all, and from then on the step hands on the necklace that carries it.
TEST_F(GlassTest, ThePolishedPieceSnapsOnceIntoTheNecklaceThatTheStepThenHandsOn) {
    const Ref<JewelObjective> glass = Workpiece(0);
    const Asset<NecklaceConfig> necklaces = Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG);
    const NecklaceItem& item = necklaces->NecklaceItems.at(1);
    glass->NecklaceAsset = item.NecklaceModel;
    const Ref<Node> cut = Instantiate(item.JewelPieceModel, glass->node);
    const Ref<Node> piece = cut->GetInChildren<PolishableJewelPiece>()->node;
    const Ref<PlaceJewelStep> step = AddStep<PlaceJewelStep>("PlaceJewelStep");
    const RoutineHandle placing = Run(step, glass->node);
    Watch(step);
    const Ref<JewelHolder> necklace = step->JewelHolder();
    EXPECT_TRUE(step->Target() == necklace->node);

    // Mid-way down, a drag does nothing.
    RunSeconds(0.6f);
    const Vec3 waiting = piece->Position();
    Drag(OnScreen(waiting), OnScreen(necklace->JewelSlot()->Position()));
    RunFrames();
    EXPECT_THAT(piece->Position(), IsNear(waiting, 1e-4f));

    RunSeconds(1);
    ASSERT_TRUE(step->dragMotion->IsEnabled());
    Press(OnScreen(piece->Position()));
    MoveTo(OnScreen(necklace->JewelSlot()->Position()), 0.5f);
    Release();
    ASSERT_TRUE(RunUntil([&] { return step->IsFinished(); }, 2));
    EXPECT_TRUE(piece->Parent() == necklace->JewelSlot());
    EXPECT_THAT(piece->LocalPosition(), IsNear(Vec3(), 1e-4f));

    // It stays in: a drag from it moves nothing.
    Drag(OnScreen(piece->Position()), OnScreen(waiting));
    RunFrames();
    EXPECT_THAT(piece->LocalPosition(), IsNear(Vec3(), 1e-4f));
    ASSERT_TRUE(RunUntil([&] { return !placing.IsRunning(); }, 2));
    EXPECT_TRUE(step->Target() == necklace->node);
}

}  // namespace
}  // namespace bauble
